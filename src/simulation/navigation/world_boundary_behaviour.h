#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {

class CameraController;
class ExpansionManager;

/// One side wall of a map, which keeps just outside the open area as the map grows.
class WorldBoundaryBehaviour : public Component, public IGameStartable {
public:
    void Fields(Archive& archive) override;
    void GameStarted() override;
    /// With one café expansion open the walls stand just outside the view, either side of the area's centre; once
    /// the café has grown, the camera's margin outside the area's edges.
    void SetVisibleArea(const Rect& area);

    bool IsLeftWall = false;
    Purrlane::MapID MapID = MapID::Cafe;

private:
    void Awake() override;
    void Start() override;
    void HandleUpdateWorldArea(const Rect& area, Purrlane::MapID map);

    Inject<ExpansionManager> _expansionManager;
    Inject<StartableManager> _startableManager;
    Inject<Camera> _mainCamera;
    Ref<CameraController> _cameraController;
};

}  // namespace Purrlane
