/*
 * Turns finger movement into pan steps for the camera controller, and shows drag progress as an
 * image's fill. A tap start or a grab has to set the last point before the first drag step reads
 * it.
 */
#include "simulation/camera/camera_panner.h"

#include "engine/ui/image.h"
#include "simulation/camera/camera_controller.h"

namespace Purrlane {

REGISTER_COMPONENT(CameraPanner);
REGISTER_COMPONENT(DragTransitionFeedback);

void CameraPanner::OnTapStart(PointerEvent& event) {
    _cameraDragLastPoint = event.Position;
}

void CameraPanner::OnDrag(PointerEvent& event) {
    if (!_cameraController) return;
    // Old point minus new: a finger moving right gives a negative x, so the camera moves left.
    const Vec2 delta = _mainCamera->ScreenToWorld(_cameraDragLastPoint) - _mainCamera->ScreenToWorld(event.Position);
    _cameraController->PanByVector(delta);
    _cameraDragLastPoint = event.Position;
}

void CameraPanner::OnEndDrag(PointerEvent& event) {
    if (_cameraController) _cameraController->Release();
}

void CameraPanner::GrabInProgressDrag(PointerEvent& event) {
    OnTapStart(event);
    event.DragTarget = GetNode();
}

void DragTransitionFeedback::Fields(Archive& archive) {
    archive("EffectImage", EffectImage);
}

void DragTransitionFeedback::SetActiveAmount(float amount) {
    if (EffectImage) EffectImage->SetFillAmount(amount);
}

}  // namespace Purrlane
