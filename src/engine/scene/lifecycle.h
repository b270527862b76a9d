#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace Engine {

/// Calls the components' hooks at the right moments. Only the engine uses it.
class Lifecycle : public Object {
public:
    Lifecycle();

    /// Brings a subtree in line with its active flags: all `Awake`s first, then the `OnEnable`s and `OnDisable`s.
    static void Refresh(Node& node);
    static void Wake(Component& component);
    static void Switch(Component& component);
    /// Tells the subtrees `OnDisable` and then `OnDestroy`, but frees nothing.
    static void End(const std::vector<Ref<Node>>& nodes);

    void DestroyAt(Ref<Object> target, double time) { _doomed.push_back({target, time}); }

private:
    struct Doomed {
        Ref<Object> Target;
        double Time;
    };

    static void Propagate(Node& node, std::vector<Ref<Component>>& changed);
    static void End(Component& component);
    static void Free(Node& node);
    static void Free(Component& component);
    void List(Component& component);
    void RunStarts();
    void RunUpdates(Component::UpdateKind kind, void (Component::*update)());
    void RunDestruction();

    std::vector<Ref<Component>> _starting;
    std::array<std::vector<Ref<Component>>, Component::UpdateKinds> _updating;
    std::vector<Doomed> _doomed;
};

}  // namespace Engine
