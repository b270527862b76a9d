#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// Whether a row is part of the game yet.
NAMED_ENUM(ActiveStatus, Disabled, Active, ComingSoon);

}  // namespace Purrlane
