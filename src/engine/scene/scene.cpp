/*
 * Keeps the loaded scenes, the persistent scene and the project container, and changes them mostly
 * through a queue. Load, Unload and RestartProject in `Scenes` queue a function that RunRequests
 * runs in the SceneLoading phase; StartProject and LoadNow act at once. A load builds the nodes,
 * lets installers bind, injects, starts the scene's own container and then wakes the top nodes, in
 * that order. Replacing the loaded scenes also voids the requests that still wait.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_files.h"

namespace Engine {

REGISTER_TYPE(Installer);

/// What stands behind `Scenes`.
class SceneSystem : public Object {
public:
    SceneSystem() {
        Runtime::On(Phase::SceneLoading).Subscribe(this, &SceneSystem::RunRequests);
        ResetProject();
    }

    static SceneSystem& Get() { return Runtime::Get<SceneSystem>(); }

    void StartProject() {
        ResetProject();
        if (Install) Install(*Project);
        Project->Start();
        Load(FirstScene, LoadMode::Single);
    }

    // The returned copy shares its state with the queued one, so the caller sees progress and can
    // hold the load back.
    SceneOperation Request(std::string fileToRead, std::function<void()> run) {
        return _requests.emplace_back(std::move(fileToRead), std::move(run)).Operation;
    }

    Scene& Load(const std::string& name, LoadMode mode) {
        // Read before anything is ended, so a file that throws here leaves the old scenes running.
        const auto description = SceneFiles::Get(name);
        if (mode == LoadMode::Single) {
            EndLoadedScenes();
            Guard([this] { OnActiveSceneChanged.Raise(); });
        }
        // Active() is evaluated before the new scene joins the list. With A loaded, an additive B
        // borrows A's container; when a Single load has emptied the list, the persistent scene's
        // container is used.
        Scene& scene = *Loaded.emplace_back(std::make_unique<Scene>(name, Active().GetContainer()));
        try {
            Build(scene, *description);
        } catch (...) {
            End({scene});
            throw;
        }
        for (const Ref<Node>& root : scene.Roots()) SceneBuilder::Wake(*root);
        Guard([&] { OnLoaded.Raise(scene); });
        return scene;
    }

    // Everybody is told before anything is freed, so that goodbyes can still use their collaborators.
    void End(const std::vector<Ref<Scene>>& scenes) {
        for (const auto& scene : scenes) Lifecycle::End(scene->Roots());
        for (const auto& scene : scenes) {
            Guard([&] { OnUnloaded.Raise(*scene); });
            if (scene->_ownContainer) scene->_ownContainer->Dispose();
        }
        for (const auto& scene : scenes) {
            // Roots are read again, so top nodes added by the handlers or disposals above are
            // ended too.
            Lifecycle::End(scene->Roots());
            // The list is emptied before its nodes are destroyed, so their destructors meet no
            // half-destroyed entries in `_roots`.
            std::exchange(scene->_roots, {});
        }
        Runtime::Current().FreeDeleted();
        for (const auto& scene : scenes) {
            std::erase_if(Loaded, [&](const auto& loaded) { return loaded.get() == scene.Get(); });
        }
    }

    // The oldest loaded scene is the active one: with A and then an additive B, it stays A until a
    // Single load empties the list.
    Scene& Active() { return Loaded.empty() ? *Persistent : *Loaded.front(); }

    std::function<void(Container&)> Install;
    std::string FirstScene;
    std::unique_ptr<Container> Project;
    std::unique_ptr<Scene> Persistent;
    std::vector<std::unique_ptr<Scene>> Loaded;
    Event<Scene&> OnLoaded;
    Event<Scene&> OnUnloaded;
    Event<> OnActiveSceneChanged;

private:
    struct PendingRequest {
        std::string FileToRead;
        std::function<void()> Run;
        SceneOperation Operation;
    };

    void OnDestroy() override { ResetProject(); }

    // The first call, from the constructor, finds no project and just creates an empty one. Later
    // calls end the loaded scenes first, since their containers may rest on the project's.
    void ResetProject() {
        if (Project) {
            EndLoadedScenes();
            Lifecycle::End(Persistent->Roots());
            Project->Dispose();
            Persistent->_roots.clear();
            Runtime::Current().FreeDeleted();
        }
        Project.reset();
        Project = std::make_unique<Container>();
        Persistent = std::make_unique<Scene>("Persistent", *Project);
    }

    // Loading order A, B, C gives C, B, A: an additive scene's container may be layered on the
    // active scene's and so is disposed first.
    void EndLoadedScenes() {
        std::vector<Ref<Scene>> newestFirst;
        for (const auto& scene : Loaded) newestFirst.insert(newestFirst.begin(), *scene);
        End(newestFirst);
        // What the old scenes still asked for is void.
        for (const PendingRequest& request : std::exchange(_requests, {})) request.Operation._state->IsDone = true;
    }

    // Installers share one container, created when the first is found and layered on the one the
    // scene was given. Bindings must be complete before the injection below, which resolves from
    // them.
    static void Build(Scene& scene, const Json& description) {
        SceneBuilder::Build(scene.Name, description, scene, nullptr);
        for (const Ref<Node>& root : scene.Roots()) {
            for (const auto& installer : root->GetComponentsInChildren<Installer>(Include::Inactive)) {
                if (!scene._ownContainer) {
                    scene._ownContainer = std::make_unique<Container>(scene._container);
                    scene._container = *scene._ownContainer;
                }
                installer->InstallBindings(*scene._ownContainer);
            }
        }
        for (const Ref<Node>& root : scene.Roots()) SceneBuilder::Inject(*root, scene.GetContainer());
        if (scene._ownContainer) scene._ownContainer->Start();
    }

    // A request that is made by one of these waits for the next frame.
    void RunRequests() {
        // Holds states, not positions, because a request that runs can empty or extend
        // `_requests`.
        std::vector<std::shared_ptr<SceneOperation::State>> due;
        due.reserve(_requests.size());
        for (const PendingRequest& request : _requests) due.push_back(request.Operation._state);
        for (const auto& state : due) {
            // A Single load of A voids a waiting load of B: B is then done and no longer in
            // `_requests`, so the search below would find nothing.
            if (state->IsDone) continue;
            const auto place = std::ranges::find_if(_requests, [&](auto& r) { return r.Operation._state == state; });
            const bool isReadable = place->FileToRead.empty() || Guard([&] { SceneFiles::Get(place->FileToRead); });
            state->IsRead = true;
            // A held request stays queued for the next round, while those behind it go on. One
            // whose file failed to read is not held, but removed and marked done.
            if (isReadable && !state->IsAllowed) continue;
            // Moved out and erased first, since running it may change `_requests` and invalidate
            // `place`.
            const std::function<void()> run = std::move(place->Run);
            _requests.erase(place);
            if (isReadable) Guard(run);
            state->IsDone = true;
        }
    }

    std::vector<PendingRequest> _requests;
};

std::vector<Ref<Node>> Scene::Roots() const {
    std::vector<Ref<Node>> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.emplace_back(*root);
    return roots;
}

namespace Scenes {

void StartProject(std::function<void(Container&)> install, std::string firstScene) {
    SceneSystem& system = SceneSystem::Get();
    system.Install = std::move(install);
    system.FirstScene = std::move(firstScene);
    system.StartProject();
}

void RestartProject() {
    SceneSystem::Get().Request("", [] { SceneSystem::Get().StartProject(); });
}

Container& ProjectContainer() {
    return *SceneSystem::Get().Project;
}

SceneOperation Load(std::string name, LoadMode mode) {
    return SceneSystem::Get().Request(name, [name, mode] { LoadNow(name, mode); });
}

// The name is looked up when the request runs, so a scene loaded by an earlier request is found.
// An unknown name ends nothing, and the operation is still done.
SceneOperation Unload(std::string name) {
    return SceneSystem::Get().Request("", [name] {
        const Ref<Scene> scene = Find(name);
        if (scene.Get() == &Active()) throw std::logic_error("The active scene can only be replaced: " + name);
        if (scene) SceneSystem::Get().End({scene});
    });
}

Scene& LoadNow(const std::string& name, LoadMode mode) {
    return SceneSystem::Get().Load(name, mode);
}

Scene& Active() {
    return SceneSystem::Get().Active();
}

Scene& Persistent() {
    return *SceneSystem::Get().Persistent;
}

Ref<Node> CreatePersistentNode(std::string name) {
    Node& node = SceneBuilder::AddNode(Persistent(), nullptr);
    node.Name = std::move(name);
    SceneBuilder::Wake(node);
    return node;
}

Ref<Scene> Find(std::string_view name) {
    for (const auto& scene : SceneSystem::Get().Loaded) {
        if (scene->Name == name) return *scene;
    }
    return {};
}

std::vector<Ref<Node>> AllRoots() {
    std::vector<Ref<Node>> all = Persistent().Roots();
    for (const auto& scene : SceneSystem::Get().Loaded) std::ranges::copy(scene->Roots(), std::back_inserter(all));
    return all;
}

Ref<Node> Search(const std::function<bool(Node&)>& visit) {
    for (const Ref<Node>& root : AllRoots()) {
        if (!root->IsActive()) continue;
        if (const Ref<Node> found = root->Search(Include::Active, visit)) return found;
    }
    return {};
}

// For "Menu/Play" the visitor takes a node named Menu and follows Play from it. If that leads
// nowhere or to an inactive node, the search goes on to the next Menu.
Ref<Node> FindNode(std::string_view path) {
    const std::size_t slash = path.find('/');
    Ref<Node> found;
    const Ref<Node> start = Search([&](Node& node) {
        if (node.Name != path.substr(0, slash)) return false;
        found = slash == path.npos ? Ref<Node>(node) : node.Find(path.substr(slash + 1));
        return found && found->IsActiveInHierarchy();
    });
    // `found` may still hold an inactive node from a rejected attempt, so the search result
    // decides.
    return start ? found : Ref<Node>();
}

Ref<Node> FindWithTag(std::string_view tag) {
    return Search([tag](Node& node) { return node.Tag == tag; });
}

Event<Scene&>& OnLoaded() {
    return SceneSystem::Get().OnLoaded;
}

Event<Scene&>& OnUnloaded() {
    return SceneSystem::Get().OnUnloaded;
}

Event<>& OnActiveSceneChanged() {
    return SceneSystem::Get().OnActiveSceneChanged;
}

}  // namespace Scenes
}  // namespace Engine
