#pragma once

#include "simulation/entities/map_id.h"
#include "simulation/navigation/world_bounds.h"

namespace Purrlane {

/// The part of a map that the camera may show: its node's rectangle, centred on the node. The camera keeps its whole
/// view inside with `GetClosestInBoundsPoint`, given the view's half size.
class CameraBounds : public WorldBounds {
public:
    void Fields(Archive& archive) override { archive("MapContext", MapContext); }

    MapID MapContext = MapID::Cafe;
};

}  // namespace Purrlane
