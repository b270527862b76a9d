#pragma once

#include "engine/core/enum.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The last answer to a permission request. `PermanentlyDenied` comes only from a system that can tell it.
NAMED_ENUM(PurrlanePermissionStatus, Granted, Denied, PermanentlyDenied, Unknown);

}  // namespace Purrlane
