#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// What a customer's mind is doing. `Unsure` asks it to decide again on its next tick.
NAMED_ENUM(CustomerAction, Unsure, Wait, WaitForService, MoveToWaitingArea, MoveToPoint, InteractWithCat, WaitForReward,
           Enter, Leave, ReactToPlayfulCat);

}  // namespace Purrlane
