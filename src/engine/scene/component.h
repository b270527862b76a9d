#pragma once

#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/container.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime_type.h"

namespace Engine {

class Node;
class Stage;

/// The methods that a scene file may bind to a button or another `SceneEvent`.
class ActionList {
public:
    template <class Owner, class Handler>
    void operator()(std::string_view name, Owner* owner, Handler handler) {
        Actions[std::string(name)] = Callback<>(owner, std::move(handler));
    }

    OrderedMap<std::string, Callback<>> Actions;
};

/// A piece of behaviour on a `Node`. Its life: the fields are read from the scene file, `OnInjected`, `Awake` (when the
/// node is first active), `OnEnable`, `Start` (before its first frame), the updates, `OnDisable`, `OnDestroy`.
/// Its routines end when the node is deactivated. Put `REGISTER_COMPONENT(Class)` in its source file.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _isOn; }

    /// What a scene file can set: plain values, `Ref`s to nodes and components, and `SceneEvent`s.
    virtual void Fields(Archive& archive) {}
    virtual void Actions(ActionList& actions) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool isPaused) {}
    virtual void OnApplicationQuit() {}
    /// A direct child was added, removed, moved among its siblings, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// The node or one of its ancestors got a new parent.
    virtual void OnParentChanged() {}

    bool CanStartRoutines() const override;

private:
    friend class Node;
    friend class Lifecycle;
    friend class SceneBuilder;
    friend class Stage;
    enum UpdateKind { Fixed, Normal, Late, UpdateKinds };

    // Override these like the hooks above. They are private because the defaults take the component off the list.
    virtual void FixedUpdate() { _wantsUpdate[Fixed] = false; }
    virtual void Update() { _wantsUpdate[Normal] = false; }
    virtual void LateUpdate() { _wantsUpdate[Late] = false; }
    /// How the engine's own components come to be drawn or touched.
    virtual void EnterStage(Stage& stage) {}

    Node* _node = nullptr;  // The owner.
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isOn = false;
    bool _isStarted = false;
    bool _isEnded = false;
    bool _wantsUpdate[UpdateKinds] = {true, true, true};
    bool _isListed[UpdateKinds] = {};
};

/// Takes effect at the end of the frame, or of the frame in which the delay runs out. An empty handle is ignored.
/// Destroying a node destroys its components and its children.
void Destroy(Ref<Node> node, float delaySeconds = 0);
void Destroy(Ref<Component> component, float delaySeconds = 0);

/// The component classes that scene files can name.
class ComponentRegistry {
public:
    using Maker = std::unique_ptr<Component> (*)();

    template <class T>
    static bool Register(std::string_view name) {
        RuntimeType::Of<T>();
        return Add(name, typeid(T), []() -> std::unique_ptr<Component> { return Container::Construct<T>(); });
    }
    /// Both throw for a class that is not registered.
    static std::unique_ptr<Component> Make(std::string_view name);
    static std::unique_ptr<Component> MakeAnother(const Component& component);

private:
    static bool Add(std::string_view name, const std::type_info& type, Maker maker);
};

/// Turns the references of a scene file into objects. Components only meet it through the two `Transfer`s below.
class SceneLinks {
public:
    using Accepts = bool (*)(Object&);
    virtual ~SceneLinks() = default;
    /// The node that the reference names if that is accepted, else its first accepted component. Throws `JsonError`.
    virtual Object* Find(const Json& reference, Accepts accepts, std::string_view typeName) = 0;
    virtual Json Remember(Object& target) = 0;
    virtual Callback<> FindAction(const std::string& binding) = 0;
    virtual Object& Reader() = 0;
};

/// In a scene file a reference is a node's path: "." is the component's own node, ".." its parent, and "Panel/Title"
/// the child "Title" of the nearest node named "Panel" (searched below the own node, then below each ancestor).
template <class T>
void Transfer(Archive& archive, Ref<T>& ref) {
    if (!archive.IsReading()) {
        if (const auto target = ref.template As<Object>()) archive.Target() = archive.Links().Remember(*target);
        return;
    }
    const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    ref = Ref<Object>(archive.Links().Find(archive.Source(), accepts, TypeName<T>())).template As<T>();
}

/// An event that a scene file can bind to actions: "Close" is the nearest action of that name on the own node or an
/// ancestor, "Album:Close" the one on the node "Album". A list binds several.
class SceneEvent : public Event<> {
    friend void Transfer(Archive& archive, SceneEvent& event);
    std::vector<std::string> _bindings;
};

}  // namespace Engine

#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool is##Class##Registered = ::Engine::ComponentRegistry::Register<Class>(#Class)
