#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// What a goal asks of the player.
NAMED_ENUM(GoalType, Assign, AssignCat, AssignTrait, Earn, LevelUpCats, OpenBaskets, EarnBasket, StartBasket,
           TapCollectable, CheckBio, Minigame, CheckHeartsPanel, LevelUpPlayer, BuyFurniture, Photo, AdoptCat,
           PlaceFurniture, AllComplete, GoToMap, UseLuckyCat, UpgradeStation, AssignToStation, Reenergize);

}  // namespace Purrlane
