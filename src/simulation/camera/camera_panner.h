#pragma once

#include "engine/render/camera.h"
#include "foundation/lib/prelude.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Engine {
class Image;
}

namespace Purrlane {

class CameraController;

/// The touch area behind the world's entities: a drag on empty floor pans the camera, so that the world follows the
/// finger. It also takes over drags that an entity or a card hands on.
class CameraPanner : public InteractableBehaviour {
public:
    void SetCameraController(Ref<CameraController> controller) { _cameraController = controller; }

    void OnTapStart(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    /// The rest of this drag pans the camera, from where the finger is now.
    void GrabInProgressDrag(PointerEvent& event);

private:
    Inject<Camera> _mainCamera;
    Ref<CameraController> _cameraController;
    Vec2 _cameraDragLastPoint{0};
};

/// A picture whose fill shows how far a drag has gone towards a switch.
class DragTransitionFeedback : public Component {
public:
    void Fields(Archive& archive) override;
    void SetActiveAmount(float amount);

private:
    void Start() override { SetActiveAmount(0); }

    Ref<Image> EffectImage;
};

}  // namespace Purrlane
