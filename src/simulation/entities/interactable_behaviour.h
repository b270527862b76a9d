#pragma once

#include "engine/input/event_trigger.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// Turns the touches on one scene object into five calls: tap start and end, drag start, drag and drag end. They come
/// through the node's `EventTrigger`, after whatever the scene binds to it there; a node without one is given one.
/// A subclass that has a start of its own calls this one first.
class InteractableBehaviour : public Component {
public:
    virtual void OnTapStart(PointerEvent& event) {}
    virtual void OnTapEnd(PointerEvent& event) {}
    virtual void OnDrag(PointerEvent& event) {}
    virtual void OnBeginDrag(PointerEvent& event) {}
    virtual void OnEndDrag(PointerEvent& event) {}

    // For wiring in code or in a scene.
    void OnPointerDownDelegate(PointerEvent& event) { OnTapStart(event); }
    void OnPointerUpDelegate(PointerEvent& event) { OnTapEnd(event); }
    void OnPointerDragDelegate(PointerEvent& event) { OnDrag(event); }
    void OnPointerBeginDragDelegate(PointerEvent& event) { OnBeginDrag(event); }
    void OnPointerEndDragDelegate(PointerEvent& event) { OnEndDrag(event); }

protected:
    void Start() override;

    Ref<EventTrigger> _eventTrigger;
};

/// Something to touch that does nothing when touched: it keeps a tap from reaching what lies behind it.
class CleanupBehaviour : public InteractableBehaviour {
public:
    void OnTapStart(PointerEvent& event) override {}
};

}  // namespace Purrlane
