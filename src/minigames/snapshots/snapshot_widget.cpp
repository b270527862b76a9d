/*
 * Moves and resizes the camera frame of snapshot mode and announces when a picture is to be taken.
 * A drag turns the pointer into a world point, and a small or medium size gives the frame new
 * dimensions; both then pass through `GetNearestValidPosition` and `MoveTo`, which slides the
 * frame by a short tween. `SetupWithManager` links the frame to the behaviour whose events hide
 * the corners and guidance for the picture and bring them back afterwards. `CurrentSize` decides
 * whether a drag has an effect, and `PreviousSize` is what a large picture returns to.
 */
#include "minigames/snapshots/snapshot_widget.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "minigames/snapshots/snapshot_ui_behaviour.h"

namespace Purrlane {
namespace {

constexpr const char* RootCanvasName = "SnapshotCanvas";
constexpr const char* ParentCanvasName = "ResizableCanvas";

Vec2 ToVec(std::pair<float, float> dimensions) {
    return {dimensions.first, dimensions.second};
}

/// The viewport coordinate that keeps a half extent on the screen; the upper edge wins when both are crossed.
float ClampViewport(float v, float half) {
    // With half = 0.25, v = 0.9 gives 0.75 and v = 0.1 gives 0.25. A frame larger than the screen,
    // half = 0.6 at v = 0.5, gives 0.4.
    if (half + v > 1) return 1 - half;
    if (v - half < 0) return half;
    return v;
}

}  // namespace

REGISTER_COMPONENT(SnapshotWidget);

void SnapshotWidget::Awake() {
    for (Ref<Node> node = &GetNode(); node; node = node->Parent()) {
        if (node->Name == RootCanvasName) RootCanvas = node;
    }
    if (RootCanvas) ParentCanvas = RootCanvas->FindInDepth(ParentCanvasName);
    Mask = GetNode().Find("Mask");
    Corners = GetNode().Find("Corners");
    Guidance = GetNode().Find("Guidance");
    // The event always has a listener.
    OnSnapshotTaken.Subscribe(this, &SnapshotWidget::HandleOwnSnapshotTaken);
}

void SnapshotWidget::Start() {
    SetToCameraSize(SnapshotCameraSize::Medium);
}

void SnapshotWidget::OnDestroy() {
    if (_manager) {
        _manager->OnSnapshotReady.Unsubscribe(this);
        _manager->OnSnapshotComplete.Unsubscribe(this);
    }
}

void SnapshotWidget::SetupWithManager(SnapshotUIBehaviour& manager) {
    _manager = &manager;
    manager.OnSnapshotReady.Subscribe(this, &SnapshotWidget::HandleSnapshotReady);
    manager.OnSnapshotComplete.Subscribe(this, &SnapshotWidget::HandleSnapshotComplete);
}

void SnapshotWidget::SetToCameraSize(SnapshotCameraSize size) {
    // Noted before `CurrentSize` is overwritten, since `HandleSnapshotComplete` goes back to this
    // size.
    if (size == SnapshotCameraSize::Large) PreviousSize = CurrentSize;
    CurrentSize = size;
    if (size == SnapshotCameraSize::Large) {
        const Vec2 screen = Screen::Size();
        LargeDimensions = {screen.x, screen.y};
        SnapshotTaken();
        // A large picture leaves the node's size, mask and position as they were.
        return;
    }
    const Vec2 dimensions = ToVec(size == SnapshotCameraSize::Small ? SmallDimensions : MediumDimensions);
    GetNode().SetSize(dimensions);
    if (Mask) Mask->SetScale(dimensions * MaskScale);
    // The size must be set first, because the clamping reads it from the node. A frame that grows
    // near an edge is pushed inwards here.
    MoveTo(GetNearestValidPosition(GetNode().Position()));
}

void SnapshotWidget::SnapshotTaken() {
    OnSnapshotTaken.Raise(this);
    Log::Info("SNAP!");
}

void SnapshotWidget::HandleSnapshotReady() {
    if (Corners) Corners->SetActive(false);
    if (Guidance) Guidance->SetActive(false);
}

void SnapshotWidget::HandleSnapshotComplete(bool fullCafe) {
    if (Corners) Corners->SetActive(true);
    if (Guidance) Guidance->SetActive(true);
    if (CurrentSize == SnapshotCameraSize::Large) SetToCameraSize(PreviousSize);
}

void SnapshotWidget::OnBeginDrag(PointerEvent&) {
    IsDragging = true;
}

void SnapshotWidget::OnDrag(PointerEvent& event) {
    if (!IsDragging || CurrentSize == SnapshotCameraSize::Large) return;
    const Ref<Camera> camera = MainCamera();
    if (!camera) return;
    MoveTo(GetNearestValidPosition(camera->ScreenToWorld(event.Position)));
}

void SnapshotWidget::OnEndDrag(PointerEvent&) {
    IsDragging = false;
}

float SnapshotWidget::ScaleFactor() const {
    const Ref<Node> canvas = ParentCanvas ? ParentCanvas : RootCanvas;
    const float canvasScale = canvas ? canvas->WorldScale().x : 1;
    // With a canvas scale of 1, a screen 1280 pixels high and a view 640 units high, one canvas
    // unit is 2 pixels.
    return canvasScale * Screen::Size().y / Screen::View().Size().y;
}

Vec2 SnapshotWidget::GetNearestValidPosition(Vec2 worldTarget) const {
    const Ref<Camera> camera = MainCamera();
    if (!camera) return worldTarget;
    const Vec2 screen = Screen::Size();
    // Half the frame becomes a fraction of the screen, the unit that `ClampViewport` works in. A
    // frame 400 wide at factor 2 has a half of 400 pixels, which is 0.25 of a screen 1600 wide.
    const Vec2 halfPixels = GetNode().Size() * 0.5f * ScaleFactor();
    const Vec2 half = halfPixels / screen;
    const Vec2 viewport = camera->WorldToViewport(worldTarget);
    return camera->ViewportToWorld({ClampViewport(viewport.x, half.x), ClampViewport(viewport.y, half.y)});
}

Rect SnapshotWidget::WorldRect() const {
    const Rect local = GetNode().LocalRect();
    return {GetNode().ToWorld(local.Min), GetNode().ToWorld(local.Max)};
}

void SnapshotWidget::MoveTo(Vec2 worldPoint) {
    // Each drag event starts a new tween, so the old one is ended first; otherwise both would pull
    // the node towards different points.
    _move.Kill();
    _move = Tween::Move(GetNode(), worldPoint, MoveSeconds);
}

Ref<Camera> SnapshotWidget::MainCamera() const {
    return Camera::Main();
}

}  // namespace Purrlane
