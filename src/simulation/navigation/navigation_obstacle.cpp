/*
 * Turns a footprint counted in cells into a box in world units and hands that box, centred on the
 * object or on a given point, to the navigation manager to mark, clear or test. The box must be
 * sized before it is used, and the node's id goes with each request as the owner.
 */
#include "simulation/navigation/navigation_obstacle.h"

#include "simulation/navigation/navigation_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(NavigationObstacle);
REGISTER_COMPONENT(SnapToGrid);

void NavigationObstacle::SetupHitboxInfo(int sizeX, int sizeY, bool cellBoost) {
    const float cellSize = _navigationManager->GetCellSize();
    // Margin and boost are added once per axis, so half falls on either side. With cells of 0.5, a
    // 2 by 1 piece measures 1.1 by 0.6, or 1.35 by 0.85 boosted.
    const float boost = cellBoost ? cellSize / 2 : 0;
    _hitboxSize = {cellSize * static_cast<float>(sizeX) + _gridMargin + boost,
                   cellSize * static_cast<float>(sizeY) + _gridMargin + boost};
}

void NavigationObstacle::SetObstacleActive(bool active) {
    SetObstacleActiveForLocation(GetNode().Position(), active);
}

void NavigationObstacle::SetObstacleActiveForLocation(Vec2 point, bool active) {
    _navigationManager->SetObstacleForBounds(Rect::FromCenter(point, _hitboxSize), active, GetNode().Id());
}

bool NavigationObstacle::CanCreateActiveObstacleAtCurrentLocation(FurnitureType type) {
    const Rect box = Rect::FromCenter(GetNode().Position(), _hitboxSize);
    return _navigationManager->AreBoundCellsWithinUnlockedExpansionBounds(box, false) &&
           _navigationManager->AreBoundsClearForObstacle(box, GetNode().Id(), type);
}

void SnapToGrid::Snap() {
    GetNode().SetPosition(_navigationManager->SnapPointToGrid(GetNode().Position()));
}

void SnapToGrid::Snap(int sizeX, int sizeY) {
    GetNode().SetPosition(_navigationManager->SnapObjectToGrid(GetNode().Position(), sizeX, sizeY));
}

}  // namespace Purrlane
