#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// Decides a piece's area, layer and tab. `Wall` hangs on the wall; the `World` kinds are the room's own surfaces.
NAMED_ENUM(FurnitureType, Normal, Rug, Wall, FloorObject, WorldFloor, WorldWall, WorldDivider, WorldEntranceFloor,
           WorldDoor, WorldWindow, Undefined, FloorChair, InteractiveFurniture);

/// Where a kind of furniture comes from.
NAMED_ENUM(FurnitureObtainMethod, None, Standard, ShopRotation, Event, Lounge);

/// What a cat or a customer can do at a piece.
NAMED_ENUM(FurnitureInteractionType, None, CatScratch, CatSleep_Default, CustomerSit, CustomerSit_Short,
           CustomerSit_Tall, CatSleep_Offset, CatInteract, CustomerSit_Double);

/// Which cells the placement grid shows.
NAMED_ENUM(FurnitureArea, Undefined, All, Wall, Floor);

}  // namespace Purrlane
