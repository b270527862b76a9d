#pragma once

#include <utility>

#include "engine/input/pointer_event.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/lib/prelude.h"
#include "minigames/snapshots/snapshot_camera_size.h"

namespace Purrlane {

class SnapshotUIBehaviour;

/// The camera frame of snapshot mode: a rectangle over the café that the player drags about, kept whole on the
/// screen. Choosing `Large` takes a panorama at once and the frame then returns to the size it had before.
class SnapshotWidget : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static constexpr float MaskScale = 0.75f;
    static constexpr float MoveSeconds = 0.075f;

    void SetupWithManager(SnapshotUIBehaviour& manager);
    void SetToCameraSize(SnapshotCameraSize size);
    /// The shutter: raises `OnSnapshotTaken`.
    void SnapshotTaken();
    void HandleSnapshotReady();
    void HandleSnapshotComplete(bool fullCafe);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    /// The world point nearest the target at which the whole frame stays on the screen.
    Vec2 GetNearestValidPosition(Vec2 worldTarget) const;
    /// The frame's corners in the world, bottom left and top right.
    Rect WorldRect() const;
    /// Canvas units to screen pixels.
    float ScaleFactor() const;

    SnapshotCameraSize CurrentSize = SnapshotCameraSize::Medium;
    SnapshotCameraSize PreviousSize = SnapshotCameraSize::Medium;
    std::pair<float, float> LargeDimensions{720, 1280};
    std::pair<float, float> MediumDimensions{403, 309};
    std::pair<float, float> SmallDimensions{290, 209};
    bool IsDragging = false;

    Ref<Node> RootCanvas;
    Ref<Node> ParentCanvas;
    Ref<Node> Mask;
    Ref<Node> Corners;
    Ref<Node> Guidance;

    Event<Ref<SnapshotWidget>> OnSnapshotTaken;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleOwnSnapshotTaken(Ref<SnapshotWidget>) {}
    void MoveTo(Vec2 worldPoint);
    Ref<Camera> MainCamera() const;

    Ref<SnapshotUIBehaviour> _manager;
    Tween _move;
};

}  // namespace Purrlane
