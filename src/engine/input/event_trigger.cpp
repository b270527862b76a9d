/*
 * Binds actions to kinds by name, and raises the scene's action for a kind before the listeners
 * that code has added.
 */
#include "engine/input/event_trigger.h"

namespace Engine {

REGISTER_COMPONENT(EventTrigger);

void EventTrigger::Fields(Archive& archive) {
    for (const auto& [name, value] : EnumTable::Of<TriggerKind>().Entries) archive(name, _entries[value].Bound);
}

void EventTrigger::Raise(TriggerKind kind, PointerEvent& event) {
    _entries[static_cast<int>(kind)].Bound.Raise();
    On(kind).Raise(event);
}

}  // namespace Engine
