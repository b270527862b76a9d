#pragma once

#include "engine/render/camera.h"
#include "simulation/camera/camera_bounds.h"

namespace Purrlane {

class CameraPanner;
class DeviceManager;
class MapBoundsManager;

/// Moves the one camera towards a target with damping, and keeps the whole view inside the current map's camera
/// bounds. The panner turns drags into pan steps.
class CameraController : public Component {
public:
    void Fields(Archive& archive) override;

    /// The target, kept inside the bounds.
    void PanToPoint(Vec2 point);
    void PanByVector(Vec2 delta);
    /// The end of a drag: a stretched target springs back inside.
    void Release();
    /// Half the view's width and height, in world units.
    Vec2 GetCameraSize() const { return _cameraSize; }
    void HandleOnCameraBoundsUpdated();
    /// Glides into the new area from where the camera stands.
    void SetCameraBounds(Ref<CameraBounds> bounds);
    Vec2 TargetPoint() const { return _targetPoint; }

    /// The smooth time, in seconds, of the approach to the target.
    float Damping = 0.05f;
    float DefaultCameraSize = 5;
    float TallCameraSize = 5.8f;
    /// How far a stretchy camera may be dragged past its bounds.
    float EdgeStretchDistance = 2;
    bool LockCamera = false;
    bool CameraStretchy = false;

private:
    void OnInjected() override;
    void Awake() override;
    void Update() override;
    Vec2 Clamped(Vec2 point) const;

    Inject<DeviceManager> _deviceManager;
    Inject<Camera> _mainCamera;
    /// Bound once the café scene has its maps' bounds.
    Inject<MapBoundsManager> _mapBoundsManager{IfBound};
    Ref<CameraPanner> _cameraPanner;
    Ref<CameraBounds> _currentCameraBounds;
    Vec2 _cameraSize{0};
    Vec2 _targetPoint{0};
    Vec2 _currentPoint{0};
    Vec2 _currentVelocity{0};
    bool _onlyHorizontal = true;
};

}  // namespace Purrlane
