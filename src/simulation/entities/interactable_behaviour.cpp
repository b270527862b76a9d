/*
 * Start binds five delegates of this object to the node's EventTrigger, and each delegate forwards
 * to the virtual handler that a subclass overrides, so a subclass changes what a touch does
 * without wiring anything itself.
 */
#include "simulation/entities/interactable_behaviour.h"

#include "foundation/lib/scene_object_extension.h"

namespace Purrlane {

REGISTER_COMPONENT(CleanupBehaviour);

void InteractableBehaviour::Start() {
    _eventTrigger = GetNode().GetComponent<EventTrigger>();
    if (!_eventTrigger) _eventTrigger = GetNode().AddComponent<EventTrigger>();
    using TriggerSystemExtensions::AddTrigger;
    // Nothing here filters a press that turned into a drag: whatever the trigger reports as
    // PointerDown or PointerUp goes straight to OnTapStart or OnTapEnd.
    AddTrigger(*_eventTrigger, TriggerKind::PointerDown, this, &InteractableBehaviour::OnPointerDownDelegate);
    AddTrigger(*_eventTrigger, TriggerKind::PointerUp, this, &InteractableBehaviour::OnPointerUpDelegate);
    AddTrigger(*_eventTrigger, TriggerKind::Drag, this, &InteractableBehaviour::OnPointerDragDelegate);
    AddTrigger(*_eventTrigger, TriggerKind::BeginDrag, this, &InteractableBehaviour::OnPointerBeginDragDelegate);
    AddTrigger(*_eventTrigger, TriggerKind::EndDrag, this, &InteractableBehaviour::OnPointerEndDragDelegate);
}

}  // namespace Purrlane
