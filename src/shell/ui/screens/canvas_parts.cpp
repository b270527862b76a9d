/*
 * Small components that adjust a canvas or an area once, mostly as the scene starts, and otherwise
 * act only when called.
 */
#include "shell/ui/screens/canvas_parts.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "shell/app/device_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CanvasResizer);
REGISTER_COMPONENT(UISceneCanvas);
REGISTER_COMPONENT(ViewportUpdater);
REGISTER_COMPONENT(iPhoneXRegion);
REGISTER_COMPONENT(UIUncoverMask);
REGISTER_COMPONENT(BaseGameCanvas);
REGISTER_COMPONENT(FloatyTextCanvas);
REGISTER_COMPONENT(MenuPanelCanvas);
REGISTER_COMPONENT(StatusViewCanvas);
REGISTER_COMPONENT(AttentionBadge);

void CanvasResizer::Start() {
    ResizeCanvas(DeviceManager::ScreenSafeArea());
}

void CanvasResizer::ResizeCanvas(const Rect& area) {
    const Vec2 screen = Screen::Size();
    // Anchors are fractions of the screen: on 1000 by 2000 pixels, an area from (0, 100) to (1000,
    // 1900) gives (0, 0.05) and (1, 0.95).
    GetNode().SetAnchors(area.Min / screen, area.Max / screen);
}

void UISceneCanvas::Awake() {
    const Ref<Canvas> canvas = GetNode().GetComponent<Canvas>();
    // Without a layer name the canvas keeps the one it has.
    if (canvas && !UISceneCanvasSortingLayer.empty()) canvas->SetSortingLayer(UISceneCanvasSortingLayer);
}

void ViewportUpdater::Awake() {
    // The search starts at the parent because "Content" is not below this node.
    if (const Ref<Node> parent = GetNode().Parent()) _viewportToMimic = parent->FindInDepth("Content");
}

void ViewportUpdater::SetPosition() {
    // Copies the position once per call, so it must be called again after "Content" moves.
    if (_viewportToMimic) GetNode().SetPosition(_viewportToMimic->Position());
}

void iPhoneXRegion::Start() {
    if (!DeviceManager::IsiPhoneX()) GetNode().SetActive(false);
}

void UIUncoverMask::Awake() {
    _mask = GetNode().GetComponent<Mask>();
    Log::Info("{0}: mask {1}", GetNode().Path(), _mask ? "found" : "missing");
}

void UIUncoverMask::OnPointerDown(PointerEvent& event) {
    Log::Info("Mouse down");
}

}  // namespace Purrlane
