#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_type.h"

namespace Purrlane {

class NavigationManager;

/// The footprint of something that stands on the floor, such as a piece of furniture or a station, which walkers go
/// round and which nothing else may be placed on.
class NavigationObstacle : public Component {
public:
    /// A footprint of that many cells, reaching a little into its neighbours so that it touches a ring round it; with
    /// `cellBoost`, half a cell larger each way.
    void SetupHitboxInfo(int sizeX, int sizeY, bool cellBoost);
    void SetHitboxSize(Vec2 size) { _hitboxSize = size; }
    Vec2 GetHitboxSize() const { return _hitboxSize; }
    void SetObstacleActive(bool active);
    void SetObstacleActiveForLocation(Vec2 point, bool active);
    /// The footprint where the object stands lies in the open part of the map and is clear for a piece of that kind.
    bool CanCreateActiveObstacleAtCurrentLocation(FurnitureType type);

private:
    static constexpr float _gridMargin = 0.1f;

    Inject<NavigationManager> _navigationManager;
    Vec2 _hitboxSize;
};

/// Puts its object on the grid: on a cell's centre, or a footprint of cells over whole cells.
class SnapToGrid : public Component {
public:
    void Snap();
    void Snap(int sizeX, int sizeY);

private:
    Inject<NavigationManager> _navigationManager;
};

}  // namespace Purrlane
