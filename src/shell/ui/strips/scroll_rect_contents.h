#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_event.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class ScrollRectContainer;

/// Pointer positions for the card strips: the main camera's world point, in canvas units.
Vec2 CanvasPointOf(const PointerEvent& event);

/// The sliding part of a card strip, the parent of its cards: it follows the finger sideways, coasts when let go and
/// springs back from beyond its ends.
class ScrollRectContents : public Component {
public:
    static constexpr float RestingY = -100;

    void Fields(Archive& archive) override;

    void OnPointerDown(PointerEvent& event) { GetPress(event); }
    /// Stops any coasting or springing, and takes the press point.
    void GetPress(const PointerEvent& event);
    void OnDrag(PointerEvent& event);
    void OnEndDrag(PointerEvent& event);
    /// Coasts to a stop, then watches the ends until it has sprung back from one or is pressed again.
    Routine CheckBounds();
    void ResetInertia() { _inertia = 0; }

    Vec2 startPos;
    Ref<ScrollRectContainer> ParentScrollRect;
    Vec2 currentPos;
    /// The leftmost x that the content may take; 0 when the cards fit.
    float MaxScrollWidth = 0;
    bool IsMovingOrDragging = false;
    /// Raised on every drag that moves the content.
    Event<> OnDragEvent;

private:
    Routine UseInertia();
    float X() const { return GetNode().LocalPosition().x; }
    void SetX(float x) { GetNode().SetLocalPosition({x, GetNode().LocalPosition().y}); }

    /// The last step of the finger, in canvas units a frame.
    float _inertia = 0;
    /// Canvas units a second.
    float _elasticSpeed = 2500;
};

}  // namespace Purrlane
