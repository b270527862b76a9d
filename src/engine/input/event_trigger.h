/*
 * Turns the pointer interfaces into data: each override passes its event with the matching kind to
 * `Raise`, which finds that kind's entry in one array. An entry holds an action bound in the scene
 * file and the listeners added through `On`. While enabled, the component counts as a handler for
 * presses, clicks and drags even if nothing is bound, so those events climb no further than its
 * node. It has no scroll handler, so a scroll passes it by.
 */
#pragma once

#include "engine/input/pointer_event.h"

namespace Engine {

NAMED_ENUM(TriggerKind, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag,
           Select, Deselect);

/// Takes every pointer event that reaches its node, and raises it for whoever has subscribed.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    /// A scene file binds actions by the kind's name: `"PointerClick": "Close"`.
    void Fields(Archive& archive) override;
    Event<PointerEvent&>& On(TriggerKind kind) { return _entries[static_cast<int>(kind)].Listeners; }

private:
    struct Entry {
        SceneEvent Bound;
        Event<PointerEvent&> Listeners;
    };

    void OnPointerEnter(PointerEvent& event) override { Raise(TriggerKind::PointerEnter, event); }
    void OnPointerExit(PointerEvent& event) override { Raise(TriggerKind::PointerExit, event); }
    void OnPointerDown(PointerEvent& event) override { Raise(TriggerKind::PointerDown, event); }
    void OnPointerUp(PointerEvent& event) override { Raise(TriggerKind::PointerUp, event); }
    void OnPointerClick(PointerEvent& event) override { Raise(TriggerKind::PointerClick, event); }
    void OnBeginDrag(PointerEvent& event) override { Raise(TriggerKind::BeginDrag, event); }
    void OnDrag(PointerEvent& event) override { Raise(TriggerKind::Drag, event); }
    void OnEndDrag(PointerEvent& event) override { Raise(TriggerKind::EndDrag, event); }
    void OnSelect(PointerEvent& event) override { Raise(TriggerKind::Select, event); }
    void OnDeselect(PointerEvent& event) override { Raise(TriggerKind::Deselect, event); }
    void Raise(TriggerKind kind, PointerEvent& event);

    // Indexed by the number of the kind and sized by the last of them, so a kind added after
    // `Deselect` would lie outside it.
    std::array<Entry, static_cast<int>(TriggerKind::Deselect) + 1> _entries;
};

}  // namespace Engine
