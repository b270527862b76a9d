/*
 * Converts positions between world, screen and canvas units, and lays rectangles out against their
 * parents. A world point becomes screen pixels, then a fraction of the screen, and is then shifted
 * by half and scaled by the canvas size, which puts zero at the canvas centre. Layout helpers pass
 * through Stretch, which replaces scale, anchors and offsets together, and they return the node so
 * that calls can be chained.
 */
#include "foundation/lib/ui_rect_extensions.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Quillmoor {
namespace {

Ref<Node> Stretch(NodeRef rect, Vec2 anchorMin, Vec2 anchorMax, const Rect& offsets) {
    rect->SetScale(1);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsets(offsets);
    return rect;
}

// On a 1920 by 1080 screen, pixel (960, 540) gives (0.5, 0.5). Points off the screen fall outside
// 0 to 1.
Vec2 ToViewport(Vec2 worldPoint) {
    return Screen::FromWorld(worldPoint) / Screen::Size();
}

}  // namespace

Vec2 UIRectExtensions::CanvaslessLossyScale(NodeRef rect) {
    Vec2 scale = rect->Scale();
    // Stops before the nearest Canvas, whose own scale is left out. With no canvas above, the
    // product runs up to the topmost parent.
    for (Ref<Node> above = rect->Parent(); above && !above->GetComponent<Canvas>(); above = above->Parent()) {
        scale *= above->Scale();
    }
    return scale;
}

void UIRectExtensions::Resize(NodeRef rect, const Rect& screenArea) {
    // Sets the anchors as fractions of the screen and leaves the offsets alone.
    rect->SetAnchors(screenArea.Min / Screen::Size(), screenArea.Max / Screen::Size());
}

Rect UIRectExtensions::ToScreenSpaceRect(NodeRef rect) {
    // Takes the node's position as the middle of the rectangle.
    return Rect::FromCenter(rect->Position(), rect->Size() * rect->WorldScale());
}

Vec2 UIRectExtensions::TransformAnchoredPositionOnSameCanvas(NodeRef to, NodeRef from) {
    return to->AnchoredPosition() + to->ToLocal(from->Position());
}

Vec2 UIRectExtensions::GetPositionOnOtherCanvas(NodeRef rect, NodeRef canvas, NodeRef targetCanvas) {
    // Scales in proportion: x = 100 on a canvas 800 wide becomes 50 on one 400 wide. The source
    // canvas must not have a zero size.
    return canvas->ToLocal(rect->WorldRect().Center()) * targetCanvas->SizeDelta() / canvas->SizeDelta();
}

Vec2 UIRectExtensions::TransformPositionToOtherCanvas(NodeRef rect, NodeRef, NodeRef) {
    return rect->Position();
}

Ref<Node> UIRectExtensions::FindOrBuildPanel(NodeRef parent, const std::string& name) {
    // Looks the name up first, so a repeated call reuses the panel.
    const Ref<Node> panel = parent->Find(name);
    return panel ? panel : Node::Create(name, parent);
}

Ref<Node> UIRectPositionExtensions::SetPivot(NodeRef rect, float x, float y) {
    rect->SetAnchoredPosition({x, y});
    return rect;
}

Ref<Node> UIRectPositionExtensions::ExpandRectFull(NodeRef rect, float bottom, float left, float top, float right) {
    return Stretch(rect, {0, 0}, {1, 1}, {{left, bottom}, {right, -top}});
}

Ref<Node> UIRectPositionExtensions::ExpandRectTop(NodeRef rect, float left, float top, float right, float height) {
    // Both offsets count down from the parent's top edge: top 10 and height 50 give y from -60 to
    // -10.
    return Stretch(rect, {0, 1}, {1, 1}, {{left, -top - height}, {right, -top}});
}

Ref<Node> UIRectPositionExtensions::ExpandRectBottom(NodeRef rect, float left, float height, float right) {
    return ExpandRectTop(rect, left, 0, right, height);
}

Ref<Node> UIRectPositionExtensions::ExpandRectMiddle(NodeRef rect, float left, float right) {
    // Read before Stretch overwrites them, since the vertical offsets are to be kept.
    const Rect offsets = rect->Offsets();
    return Stretch(rect, {0, 0.5f}, {1, 0.5f}, {{left, offsets.Min.y}, {right, offsets.Max.y}});
}

Vec2 CanvasExtensions::WorldPointToCanvasPoint(NodeRef canvas, Vec2 worldPoint, NodeRef canvasRect) {
    // A viewport point of (0.75, 0.5) on an 800 by 600 canvas gives (200, 0). Without canvasRect,
    // the canvas supplies the size.
    return (ToViewport(worldPoint) - 0.5f) * (canvasRect ? canvasRect : canvas)->SizeDelta();
}

Vec2 TransformExtension::GetPositionOnCanvas(NodeRef node, NodeRef canvasRect, bool clamped) {
    const Vec2 point = ToViewport(node->Position());
    // Clamping holds an off-screen node at the edge: 1.2 becomes 1, which is x = 400 on a canvas
    // 800 wide.
    return ((clamped ? glm::clamp(point, 0.0f, 1.0f) : point) - 0.5f) * canvasRect->SizeDelta();
}

}  // namespace Quillmoor
