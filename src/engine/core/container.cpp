/*
 * Makes bound objects on demand and fills their inject slots. Slots report to the innermost
 * `SlotCollector` as they are constructed; later `Provide` finds a binding here or in a parent,
 * makes its object if needed, and has `InjectInto` fill that object's slots, which leads back to
 * `Provide`. `Start` begins this for the eager bindings, and then adds the tickables.
 */
#include "engine/core/container.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/unbound_optionals.h"

namespace Engine {

InjectSlot::InjectSlot(std::string_view type, BindingKey key, bool isOptional)
    : _type(type), _key(std::move(key)), _isOptional(isOptional) {
    if (auto* collector = Container::SlotCollector::Innermost) collector->Slots.push_back(this);
}

// Lets a slot be used before its turn in `InjectInto`, by filling it now. Once the target has died
// the answer is null.
void* InjectSlot::FindEarly() const {
    if (_pendingFrom) _pendingFrom->Fill(*this);
    return _lifetime.IsAlive() ? _target : nullptr;
}

TickList::TickList() {
    Runtime::On(Phase::Tick).Subscribe(this, &TickList::Tick);
}

void TickList::Remove(Ref<ITickable> tickable) {
    // Blanked, not erased, since `Tick` may be walking the list by index. The blanks go at the end
    // of a tick.
    std::ranges::replace(_entries, tickable, Ref<ITickable>());
}

void TickList::Tick() {
    if (IsPaused) return;
    // The count is taken beforehand, so an entry added during a tick waits for the next one.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        if (ITickable* entry = _entries[i].Get()) Guard([entry] { entry->Tick(); });
    }
    std::erase(_entries, nullptr);
}

Container::SlotCollector::SlotCollector() : Outer(std::exchange(Innermost, this)) {}

Container::SlotCollector::~SlotCollector() {
    Innermost = Outer;
}

Container::Container(Ref<Container> parent) : _parent(parent) {
    Binding& self = Add(TypeName<Container>(), {});
    self._target = this;
    self._object = this;
    // The container has no slots to fill, and this makes `InjectInto` return at once when the
    // container itself is provided.
    _isInjected = true;
    Bind<TickList>();
}

Container::~Container() {
    // Every `OnDestroy` runs while all the singles still exist. Only then are they destroyed, the
    // newest first.
    Dispose();
    while (!_singles.empty()) {
        const std::unique_ptr<Object> single = std::move(_singles.back());
        _singles.pop_back();
    }
}

void Container::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    for (std::size_t i = _singles.size(); i-- > 0;) Guard([&] { _singles[i]->OnDestroy(); });
}

Container::Binding& Container::Add(std::string_view type, const BindingKey& key) {
    const auto [entry, isNew] = _bindings.try_emplace({type, key.Text});
    if (!isNew) throw std::logic_error(Format("{0} is bound twice", type));
    _bindingOrder.emplace_back(type, key);
    return entry->second;
}

void Container::Start() {
    // The list is moved out, so a binding is started once and may add others meanwhile.
    for (const auto& binding : std::exchange(_bindingOrder, {})) {
        const auto& [type, key] = binding;
        if (_bindings.at({type, key.Text})._isEager) Guard([&] { Provide(binding.first, binding.second, false); });
    }
    for (const auto& resolve : std::exchange(_tickEntries, {})) Guard([&] { Resolve<TickList>()->Add(resolve()); });
}

const Container::Binding* Container::Provide(std::string_view type, const BindingKey& key, bool isOptional) {
    const auto entry = _bindings.find({type, key.Text});
    if (entry == _bindings.end()) {
        // The parent makes and fills the object from its own bindings, so it does not see those of
        // the asking child.
        if (_parent) return _parent->Provide(type, key, isOptional);
        if (isOptional) {
            const std::string name = key.Text.empty() ? std::string(type) : Format("{0} as \"{1}\"", type, key.Text);
            auto& unbound = UnboundOptionals();
            if (std::ranges::find(unbound, name) == unbound.end()) unbound.push_back(name);
            return nullptr;
        }
        throw std::logic_error(
            Format(key.Text.empty() ? "{0} is not bound" : "{0} is not bound as \"{1}\"", type, key.Text));
    }
    Binding& binding = entry->second;
    // The instance is on record before its own members are filled, which is what lets circles close.
    if (!binding._target) binding._make(binding);
    if (binding._object) InjectInto(*binding._object);
    return &binding;
}

std::vector<std::string>& UnboundOptionals() {
    static std::vector<std::string> unbound;
    return unbound;
}

void Container::Fill(const InjectSlot& slot) {
    if (const Binding* binding = Provide(slot._type, slot._key, slot._isOptional)) {
        slot._target = binding->_target;
        slot._lifetime = binding->_object.Id();
    }
    slot._pendingFrom = nullptr;
}

void Container::InjectInto(Object& object) {
    // The flag is set before any slot is filled. If A needs B and B needs A, filling A injects B,
    // whose slot gets the recorded A, and the call for A ends here. B's `OnInjected` then runs
    // before A's.
    if (std::exchange(object._isInjected, true)) return;
    const auto slots = std::exchange(object._injectSlots, {});
    // All slots are marked before the first is filled, so `FindEarly` works for each of them; the
    // second loop skips those it has filled.
    for (const InjectSlot* slot : slots) slot->_pendingFrom = this;
    for (const InjectSlot* slot : slots) {
        if (slot->_pendingFrom) Fill(*slot);
    }
    object.OnInjected();
}

}  // namespace Engine
