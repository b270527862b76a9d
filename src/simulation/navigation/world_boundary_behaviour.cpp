/*
 * Places a side wall from the open area: once when the game starts, then whenever the expansion
 * manager reports a new area for the wall's own map.
 */
#include "simulation/navigation/world_boundary_behaviour.h"

#include "engine/core/archive.h"
#include "layout/rooms/expansion_manager.h"
#include "simulation/camera/camera_controller.h"

namespace Purrlane {

REGISTER_COMPONENT(WorldBoundaryBehaviour);

void WorldBoundaryBehaviour::Fields(Archive& archive) {
    archive("IsLeftWall", IsLeftWall);
    archive("MapID", MapID);
}

void WorldBoundaryBehaviour::Awake() {
    _cameraController = _mainCamera->GetNode().GetComponent<CameraController>();
}

void WorldBoundaryBehaviour::Start() {
    _startableManager->RegisterForStartup(this);
    _expansionManager->OnUpdateWorldArea.Subscribe(this, &WorldBoundaryBehaviour::HandleUpdateWorldArea);
}

void WorldBoundaryBehaviour::GameStarted() {
    // Walls of other maps get no position here and wait for their first area update.
    if (MapID == MapID::Cafe) SetVisibleArea(_expansionManager->TotalUnlockedArea());
}

void WorldBoundaryBehaviour::HandleUpdateWorldArea(const Rect& area, Purrlane::MapID map) {
    if (map == MapID) SetVisibleArea(area);
}

void WorldBoundaryBehaviour::SetVisibleArea(const Rect& area) {
    const float margin = _expansionManager->CameraMargin;
    float x = 0;
    if (_expansionManager->GetNumberOfUnlockedExpansions() <= 1) {
        // Without a camera controller the half width comes from the camera itself: a half height
        // of 5 at an aspect of 1.6 gives 8.
        const float halfWidth = _cameraController ? _cameraController->GetCameraSize().x
                                                  : _mainCamera->HalfHeight() * _mainCamera->Aspect();
        const float side = margin / 2 + halfWidth + area.Center().x;
        x = IsLeftWall ? -side : side;
    } else {
        // An area from -6 to 10 with a margin of 2 puts the walls at -8 and 12.
        x = IsLeftWall ? area.Min.x - margin : area.Max.x + margin;
    }
    GetNode().SetPosition({x, 0});
}

}  // namespace Purrlane
