/*
 * Holds a target point and lets the camera's node glide towards it. Panning, releasing and new
 * bounds change only the target, and Update alone moves the node. Clamping uses the current bounds
 * together with the half view size that Awake works out; without bounds a point passes unchanged.
 * A stretchy camera's target may lie outside the bounds until Release.
 */
#include "simulation/camera/camera_controller.h"

#include "engine/core/runtime.h"
#include "engine/tween/ease.h"
#include "shell/app/device_manager.h"
#include "simulation/camera/camera_panner.h"
#include "simulation/navigation/map_bounds_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CameraController);

void CameraController::Fields(Archive& archive) {
    archive("Damping", Damping);
    archive("DefaultCameraSize", DefaultCameraSize);
    archive("TallCameraSize", TallCameraSize);
    archive("EdgeStretchDistance", EdgeStretchDistance);
    archive("LockCamera", LockCamera);
    archive("CameraStretchy", CameraStretchy);
}

void CameraController::OnInjected() {
    _targetPoint = _currentPoint = GetNode().LocalPosition();
    if (!_mapBoundsManager) return;
    _mapBoundsManager->OnCameraBoundsUpdated.Subscribe(this, &CameraController::HandleOnCameraBoundsUpdated);
    _currentCameraBounds = _mapBoundsManager->GetCurrentCameraBounds();
}

void CameraController::Awake() {
    const float size = _deviceManager->IsTallScreen() ? TallCameraSize : DefaultCameraSize;
    _mainCamera->SetHalfHeight(size);
    // Half extents: a size of 5 at an aspect of 0.5 gives 2.5 by 5.
    _cameraSize = {size * _mainCamera->Aspect(), size};
    _cameraPanner = GetNode().GetComponentInChildren<CameraPanner>(Include::Inactive);
    if (_cameraPanner) _cameraPanner->SetCameraController(this);
}

Vec2 CameraController::Clamped(Vec2 point) const {
    return _currentCameraBounds ? _currentCameraBounds->GetClosestInBoundsPoint(point, _cameraSize) : point;
}

void CameraController::PanToPoint(Vec2 point) {
    _targetPoint = Clamped(point);
}

void CameraController::PanByVector(Vec2 delta) {
    if (!CameraStretchy) {
        _targetPoint = Clamped(_targetPoint + delta);
        return;
    }
    const Vec2 wanted = _targetPoint + Vec2(delta.x, _onlyHorizontal ? 0 : delta.y);
    const Vec2 clamped = Clamped(wanted);
    if (glm::distance(clamped, wanted) <= EdgeStretchDistance) {
        _targetPoint = wanted;
    } else {
        // If the bounds stop x at 10 and the stretch is 2, a wanted x of 11.5 is kept as it is,
        // while 13 becomes 10 + 2 = 12. The sign picks the side that was overrun.
        _targetPoint = clamped + Vec2(wanted.x < clamped.x ? -EdgeStretchDistance : EdgeStretchDistance, 0);
    }
}

void CameraController::Release() {
    _targetPoint = Clamped(_targetPoint);
}

void CameraController::HandleOnCameraBoundsUpdated() {
    if (_mapBoundsManager) _currentCameraBounds = _mapBoundsManager->GetCurrentCameraBounds();
    PanToPoint(GetNode().LocalPosition());
}

void CameraController::SetCameraBounds(Ref<CameraBounds> bounds) {
    _currentCameraBounds = bounds;
    PanToPoint(GetNode().LocalPosition());
}

void CameraController::Update() {
    // The target can still change while locked, so the camera glides to it once unlocked.
    if (LockCamera) return;
    _currentPoint = GetNode().LocalPosition();
    Vec2 next = SmoothDamp(_currentPoint, _targetPoint, _currentVelocity, Damping, Time::Delta());
    // A stretchy camera skips this clamp, or it could never be seen past the edge.
    if (!CameraStretchy) next = Clamped(next);
    GetNode().SetLocalPosition(next);
}

}  // namespace Purrlane
