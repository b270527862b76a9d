#pragma once

#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {

/// The part of a map that the camera may show: its node's rectangle, centred on the node.
// TODO(WorldBounds): derive from WorldBounds, whose GetClosestInBoundsPoint takes the place of the one here
class CameraBounds : public Component {
public:
    void Fields(Archive& archive) override { archive("MapContext", MapContext); }

    Rect Bounds() const { return Rect::FromCenter(GetNode().Position(), GetNode().Size()); }
    /// Per axis, the point kept so far inside that an object of this half size lies within; the centre on an axis
    /// where the object is the larger.
    Vec2 GetClosestInBoundsPoint(Vec2 target, Vec2 size = {}) const;

    MapID MapContext = MapID::Cafe;
};

}  // namespace Purrlane
