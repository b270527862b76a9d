#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The two rooms, side by side in the main scene.
NAMED_ENUM(MapID, Cafe, Lounge);

}  // namespace Purrlane
