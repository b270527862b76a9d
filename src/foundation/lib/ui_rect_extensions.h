#pragma once

#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {

/// Measuring layout rectangles, and carrying positions between them.
namespace UIRectExtensions {

/// The node's scale within its canvas.
Vec2 CanvaslessLossyScale(NodeRef rect);
/// Anchors the node to an area of the screen, in pixels.
void Resize(NodeRef rect, const Rect& screenArea);
/// Its scaled size around its world position, wherever the pivot is.
Rect ToScreenSpaceRect(NodeRef rect);
/// The anchored position that puts `to` where `from` is.
Vec2 TransformAnchoredPositionOnSameCanvas(NodeRef to, NodeRef from);
Vec2 GetPositionOnOtherCanvas(NodeRef rect, NodeRef canvas, NodeRef targetCanvas);
/// All canvases share the camera's world space, so the position holds on the target as it is.
Vec2 TransformPositionToOtherCanvas(NodeRef rect, NodeRef canvas, NodeRef targetCanvas);
Ref<Node> FindOrBuildPanel(NodeRef parent, const std::string& name);

}  // namespace UIRectExtensions

/// Stretching a node across its parent. `right` is an offset, so a margin on that side is negative.
namespace UIRectPositionExtensions {

/// Despite the name, sets the anchored position.
Ref<Node> SetPivot(NodeRef rect, float x, float y);
Ref<Node> ExpandRectFull(NodeRef rect, float bottom = 0, float left = 0, float top = 0, float right = 0);
Ref<Node> ExpandRectTop(NodeRef rect, float left, float top, float right, float height);
/// Despite the name, hangs from the top edge.
Ref<Node> ExpandRectBottom(NodeRef rect, float left, float height, float right);
Ref<Node> ExpandRectMiddle(NodeRef rect, float left, float right);

}  // namespace UIRectPositionExtensions

namespace CanvasExtensions {
/// In canvas units from the canvas's centre.
Vec2 WorldPointToCanvasPoint(NodeRef canvas, Vec2 worldPoint, NodeRef canvasRect = {});
}  // namespace CanvasExtensions

namespace TransformExtension {
/// The same for a node; `clamped` keeps the point on the screen.
Vec2 GetPositionOnCanvas(NodeRef node, NodeRef canvasRect, bool clamped = false);
}  // namespace TransformExtension

}  // namespace Quillmoor
