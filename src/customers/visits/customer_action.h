#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// What a customer's mind is doing. `Unsure` asks it to decide again on its next tick. The kitten actions, `MoveToCat`,
/// `Excited` and `FarewellKittens` keep their numbers but are never chosen.
NAMED_ENUM(CustomerAction, Unsure, Wait, WaitForService, WaitForKitten, MoveToKittenBox, MoveToWaitingArea, MoveToPoint,
           MoveToCat, InteractWithCat, InteractWithKitten, WaitForReward, Enter, Leave, Excited, FarewellKittens,
           ReactToPlayfulCat);

}  // namespace Purrlane
