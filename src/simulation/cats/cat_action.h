#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// What a cat is doing. `Unsure` means that its mind decides again at the next tick; several values belong to the
/// customers' list and no cat takes them.
NAMED_ENUM(CatAction, Unsure, Feed, Sleep, Wait, MoveToPoint, MoveToCustomer, InteractWithCustomer, Pay, Leave,
           Disabled, UpOnSurface, ScratchPost, Retreat, SleepOnFurniture, WaitForMinigame, WaitForMiniInteraction,
           ActPlayful, ActGoofy, InteractWithFurniture, InteractWithStation);

}  // namespace Purrlane
