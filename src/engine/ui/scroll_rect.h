#pragma once

#include "engine/input/pointer_event.h"

namespace Engine {

/// Moves a larger content about inside its node by dragging and by the mouse wheel. It coasts, and springs back from
/// beyond the ends. Give the node a `Mask`, and a graphic (clear will do) to catch drags between the content's items.
class ScrollRect : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    void Fields(Archive& archive) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    /// From 0 (the content's left or bottom end shows) to 1.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float fraction) { SetNormalized(0, fraction); }
    void SetVerticalPosition(float fraction) { SetNormalized(1, fraction); }
    /// Scrolls no further than is needed to show that descendant.
    void Reveal(NodeRef item);
    void StopMovement() { Velocity = {}; }

    Ref<Node> Content;
    bool IsHorizontal = false;
    bool IsVertical = true;
    Vec2 Velocity;
    Event<Vec2> OnValueChanged;

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEvent& event) override { StopMovement(); }
    void OnScroll(PointerEvent& event) override;

    const Node& Viewport() const { return *Content->Parent(); }
    Vec2 Axes() const { return Vec2(IsHorizontal, IsVertical); }
    /// The local positions between which the content leaves no gap.
    Rect Limits() const;
    Vec2 Limited(Vec2 position) const { return glm::clamp(position, Limits().Min, Limits().Max); }
    void MoveTo(Vec2 position);
    void SetNormalized(int axis, float fraction);
    void ShowBar();

    /// Spans the shown share of its parent; hidden when all is shown.
    Ref<Node> _barHandle;
    Vec2 _grip;
    Vec2 _lastPosition;
    bool _isDragging = false;
};

}  // namespace Engine
