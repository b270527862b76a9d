#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The minigames.
NAMED_ENUM(MinigameType, Brush, CleanPawPrints, Coffee, ScrubHairball, OpenCompartments, MakeSalad, MakeSundae,
           MakeSmoothie, MakeWaffles, GiveCatTreat, CatToy, ThrowCatTreat);

}  // namespace Purrlane
