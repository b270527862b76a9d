/*
 * Turns changes in the node tree and the phases of a frame into calls of component hooks. The
 * static methods act at once: they settle which nodes are active, then wake, switch or end the
 * components. A component that comes on waits in the starting list until its Start, and then joins
 * the update lists it still wants. Destruction is only noted when asked for, and carried out in
 * its own phase.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

template <class Tell>
void TellActiveComponents(Tell tell) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        if (component) Guard([&] { tell(*component); });
    }
}

}  // namespace

void Destroy(Ref<Node> node, float delaySeconds) {
    Runtime::Get<Lifecycle>().DestroyAt(node, Time::Now() + delaySeconds);
}

void Destroy(Ref<Component> component, float delaySeconds) {
    Runtime::Get<Lifecycle>().DestroyAt(component, Time::Now() + delaySeconds);
}

Lifecycle::Lifecycle() {
    const auto updateOn = [this](Phase phase, Component::UpdateKind kind, void (Component::*update)()) {
        Runtime::On(phase).Subscribe(this, [=, this] { RunUpdates(kind, update); });
    };
    updateOn(Phase::FixedUpdate, Component::Fixed, &Component::FixedUpdate);
    updateOn(Phase::Update, Component::Normal, &Component::Update);
    updateOn(Phase::LateUpdate, Component::Late, &Component::LateUpdate);
    Runtime::On(Phase::Start).Subscribe(this, &Lifecycle::RunStarts);
    Runtime::On(Phase::Destruction).Subscribe(this, &Lifecycle::RunDestruction);
    Runtime::Current().OnPause.Subscribe(this, [](bool isPaused) {
        TellActiveComponents([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
    });
    Runtime::Current().OnQuit.Subscribe(
        this, [] { TellActiveComponents([](Component& component) { component.OnApplicationQuit(); }); });
}

void Lifecycle::Refresh(Node& node) {
    std::vector<Ref<Component>> changed;
    // The flags of the whole subtree are settled before the first hook runs, so a hook sees the
    // final state of the other nodes.
    Propagate(node, changed);
    for (const auto& component : changed) Wake(*component);
    for (const auto& component : changed) Switch(*component);
}

void Lifecycle::Propagate(Node& node, std::vector<Ref<Component>>& changed) {
    const bool isActive = node._isActive && !node._isDormant && (!node._parent || node._parent->_isActiveInHierarchy);
    // Descendants build on this value, so when it stays the same the walk can stop. Activating a
    // child of an inactive parent ends here.
    if (std::exchange(node._isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : node._components) {
        // Routines end with the node and not in Switch, so disabling a component leaves them
        // running.
        if (!isActive) component->StopAllRoutines();
        changed.emplace_back(*component);
    }
    for (const auto& child : node._children) Propagate(*child, changed);
}

void Lifecycle::Wake(Component& component) {
    if (component._isAwake || component._isEnded || !component._node->_isActiveInHierarchy) return;
    // Set before the hook, so that a Refresh from within Awake cannot call it again.
    component._isAwake = true;
    Guard([&] { component.Awake(); });
}

void Lifecycle::Switch(Component& component) {
    const bool isOn =
        component._isAwake && !component._isEnded && component._isEnabled && component._node->_isActiveInHierarchy;
    // Hooks follow only a real change. If Awake disables its own component, the state stays off
    // and OnEnable is not called.
    if (std::exchange(component._isOn, isOn) == isOn) return;
    if (isOn) Runtime::Get<Lifecycle>().List(component);
    Guard([&] { isOn ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::List(Component& component) {
    // Switching off and on before Start can list a component twice; RunStarts skips the second
    // entry.
    if (!component._isStarted) return _starting.emplace_back(component), void();
    for (int kind = 0; kind < Component::UpdateKinds; ++kind) {
        if (component._wantsUpdate[kind] && !std::exchange(component._isListed[kind], true)) {
            _updating[kind].emplace_back(component);
        }
    }
}

void Lifecycle::RunStarts() {
    // A Start may switch on more components. They land in the emptied list and the loop repeats,
    // so they start in this phase too.
    while (!_starting.empty()) {
        for (const Ref<Component>& component : std::exchange(_starting, {})) {
            if (!component || !component->_isOn || std::exchange(component->_isStarted, true)) continue;
            List(*component);
            Guard([&] { component->Start(); });
        }
    }
}

void Lifecycle::RunUpdates(Component::UpdateKind kind, void (Component::*update)()) {
    auto& list = _updating[kind];
    // The count is fixed and the walk goes by index, because an update may append to the list;
    // what it appends waits for the next walk.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i].Get(); component && component->_isOn) {
            Guard([&] { (component->*update)(); });
        }
    }
    std::erase_if(list, [kind](const Ref<Component>& component) {
        // The assignment also clears the listed mark of what is dropped, which lets List add the
        // component again when it comes back on.
        return !component || !(component->_isListed[kind] = component->_isOn && component->_wantsUpdate[kind]);
    });
}

void Lifecycle::RunDestruction() {
    // Destroying one thing may doom another, so the list grows during the walk.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        // A copy, because a hook that calls Destroy may reallocate the list.
        const Doomed doomed = _doomed[i];
        // The margin counts an entry as due up to 0.1 ms early: at 2.0 s, one set for 2.00005 s
        // goes now.
        if (doomed.Time > Time::Now() + 1e-4) continue;
        if (const auto node = doomed.Target.As<Node>()) Free(*node);
        if (const auto component = doomed.Target.As<Component>()) Free(*component);
    }
    // Handles of freed objects are empty by now, so entries still waiting for their time remain.
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.Target; });
}

void Lifecycle::End(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        // Dormant outweighs the active flag, so a hook cannot wake the subtree again with
        // SetActive. All the nodes are switched off before the first OnDestroy.
        node->_isDormant = true;
        Refresh(*node);
    }
    for (const Ref<Node>& node : nodes) {
        for (const auto& component : node->GetComponentsInChildren<Component>(Include::Inactive)) End(*component);
    }
}

void Lifecycle::End(Component& component) {
    if (std::exchange(component._isEnded, true)) return;
    // With the ended mark set this can only switch off, which gives OnDisable to a component
    // destroyed on its own.
    Switch(component);
    if (component._isAwake) Guard([&] { component.OnDestroy(); });
}

void Lifecycle::Free(Node& node) {
    End({node});
    const Ref<Node> parent = node.Parent();
    // The returned owner is dropped, which frees the subtree; the parent had to be read before.
    node.Detach();
    if (parent) parent->ChildrenChanged();
}

void Lifecycle::Free(Component& component) {
    End(component);
    std::erase_if(component._node->_components, [&](const auto& owned) { return owned.get() == &component; });
}

}  // namespace Engine
