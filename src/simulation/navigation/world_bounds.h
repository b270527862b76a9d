#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"
#include "simulation/animation/renderer_interface.h"

namespace Purrlane {

/// A rectangle of the world, the size of the node's rectangle and centred on the node: where entities may walk, where
/// customers wait, what the camera may show, or where furniture of some kinds may stand. The edges count as inside.
class WorldBounds : public Component {
public:
    Rect Bounds() const;
    bool IsPointInBounds(Vec2 point) const { return Bounds().Contains(point); }
    /// The target moved inside by as much as the object's size on each axis; the centre on an axis that is too narrow.
    Vec2 GetClosestInBoundsPoint(Vec2 target, Vec2 objectSize = {}) const;
    Vec2 GetRandomPointInBounds() const;
    /// Touching counts.
    bool DoBoundsOverlap(const Rect& box) const;
    /// `count` points evenly spaced from edge to edge, each scattered up or down by at most `yScatter`.
    std::vector<Vec2> GetHorizontalDistributedPoints(int count, float yScatter = 0) const;
    /// Points a quarter of the width apart from the left edge, moved right by `xBump`: where waiting customers line up.
    std::vector<Vec2> GetLeftHorizontalDistributedPoints(int count, float yScatter, float xBump) const;
};

/// Where customers wait to be served.
class WaitingAreaBounds : public WorldBounds {};

/// Marks the parent of the scene's walkers.
class NavigationEntitiesRoot : public Component {};

/// What entity code sees of a side wall: a wall is drawn by the scene alone.
class WorldBoundaryRenderer : public Component, public UnsupportedRenderer {};

}  // namespace Purrlane
