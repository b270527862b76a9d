#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Engine {

/// A component that makes bindings. A scene that has any gets a container of its own, which ends with the scene.
class Installer : public Component {
public:
    /// Runs once the scene's fields are read, before anything in it is injected.
    virtual void InstallBindings(Container& container) = 0;
};

/// A loaded scene file: the owner of its top nodes.
class Scene final : public Object {
public:
    Scene(std::string name, Ref<Container> container) : Name(std::move(name)), _container(container) {}

    const std::string Name;
    std::vector<Ref<Node>> Roots() const;
    /// Its own, or else that of the active scene (for an additive scene) or of the project.
    Container& GetContainer() const { return *_container; }

private:
    friend class Node;
    friend class SceneBuilder;
    friend class SceneSystem;

    Ref<Container> _container;
    std::unique_ptr<Container> _ownContainer;
    std::vector<std::unique_ptr<Node>> _roots;
};

enum class LoadMode {
    /// Ends every loaded scene, and becomes the active one.
    Single,
    Additive,
};

/// A load or unload that has been asked for. A routine can await it.
class SceneOperation {
public:
    bool IsDone() const { return _state->IsDone; }
    /// 0.9 once the file is read, 1 when done.
    float Progress() const { return IsDone() ? 1.0f : _state->IsRead ? 0.9f : 0.0f; }
    /// While false, the load stops at 0.9.
    void AllowActivation(bool isAllowed) const { _state->IsAllowed = isAllowed; }

private:
    friend class SceneSystem;
    struct State {
        bool IsRead = false;
        bool IsAllowed = true;
        bool IsDone = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// The loaded scenes and the project container. Scenes and templates are named by their file's name alone, whatever
/// folder of `content/scenes` it lies in. Loads and unloads happen at the start of a later frame, in the order asked.
namespace Scenes {

/// Builds the project container and loads the first scene, at once.
void StartProject(std::function<void(Container&)> install, std::string firstScene);
/// At the start of the next frame, ends every scene and the project container and starts the project again.
void RestartProject();
Container& ProjectContainer();

/// A file that cannot be loaded logs an exception, with its name and the node's path, and the operation is done.
SceneOperation Load(std::string name, LoadMode mode = LoadMode::Single);
SceneOperation Unload(std::string name);
/// For tests and tools, between frames. Throws `JsonError`.
Scene& LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);

/// Before any scene is loaded, the persistent one.
Scene& Active();
/// Lasts as long as the project container, whose bindings it uses.
Scene& Persistent();
/// A new node in the persistent scene.
Ref<Node> CreatePersistentNode(std::string name);
Ref<Scene> Find(std::string_view name);
/// The top nodes of the persistent scene and then of the others, in loading order.
std::vector<Ref<Node>> AllRoots();

/// The first active node that `visit` accepts, in any scene.
Ref<Node> Search(const std::function<bool(Node&)>& visit);
/// By name, or by a name followed by a path of children. Only active nodes are found.
Ref<Node> FindNode(std::string_view path);
Ref<Node> FindWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents(Include include = Include::Active) {
    std::vector<Ref<T>> all;
    for (const Ref<Node>& root : AllRoots()) {
        if (include == Include::Active && !root->IsActive()) continue;
        const auto found = root->GetComponentsInChildren<T>(include);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}
template <class T>
Ref<T> FindComponent(Include include = Include::Active) {
    const auto all = FindComponents<T>(include);
    return all.empty() ? Ref<T>() : all.front();
}

/// Raised when the new scene is awake.
Event<Scene&>& OnLoaded();
/// Raised for each scene that ends, once its components have been told.
Event<Scene&>& OnUnloaded();
/// Raised between the end of the old scenes and the building of the new one.
Event<>& OnActiveSceneChanged();

}  // namespace Scenes
}  // namespace Engine
