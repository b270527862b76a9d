#pragma once

#include "engine/scene/node.h"

namespace Engine {

/// The state of the one finger, as handlers get it. Positions are screen pixels from the lower left.
struct PointerEvent {
    Vec2 Position;
    Vec2 PressPosition;
    /// Since the last frame.
    Vec2 Delta;
    /// Notches of the mouse wheel; up is positive.
    Vec2 Scroll;
    /// What is under the finger now.
    Ref<Node> Hit;
    /// Gets the release.
    Ref<Node> PressTarget;
    /// Gets the rest of the drag. A handler hands a live drag over by changing this.
    Ref<Node> DragTarget;
    bool IsDragging = false;
    bool MayClick = false;

    Vec2 WorldPosition() const;
};

/// An event goes to the enabled components that implement its interface: on the node that was hit, or else on its
/// nearest ancestor that has any.
// NOLINTBEGIN(bugprone-macro-parentheses): both arguments are names.
#define ENGINE_POINTER_HANDLER(Interface, Method)     \
    class Interface {                                 \
    public:                                           \
        virtual ~Interface() = default;               \
        virtual void Method(PointerEvent& event) = 0; \
    }
// NOLINTEND(bugprone-macro-parentheses)

ENGINE_POINTER_HANDLER(IPointerDownHandler, OnPointerDown);
/// Also when a drag that belongs to another node takes over from the press.
ENGINE_POINTER_HANDLER(IPointerUpHandler, OnPointerUp);
ENGINE_POINTER_HANDLER(IPointerClickHandler, OnPointerClick);
/// These two reach every ancestor. A finger does not hover: it enters by a press and exits by the release.
ENGINE_POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter);
ENGINE_POINTER_HANDLER(IPointerExitHandler, OnPointerExit);
/// A drag belongs to the nearest node with an `IDragHandler`.
ENGINE_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag);
ENGINE_POINTER_HANDLER(IDragHandler, OnDrag);
ENGINE_POINTER_HANDLER(IEndDragHandler, OnEndDrag);
ENGINE_POINTER_HANDLER(IScrollHandler, OnScroll);
/// See `Input::Select`.
ENGINE_POINTER_HANDLER(ISelectHandler, OnSelect);
ENGINE_POINTER_HANDLER(IDeselectHandler, OnDeselect);

#undef ENGINE_POINTER_HANDLER

}  // namespace Engine
