#pragma once

#include <algorithm>

#include "engine/input/event_trigger.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "foundation/lib/list_extensions.h"

namespace Quillmoor {

/// Finding and clearing the parts of a scene object.
namespace SceneObjectExtension {

/// A child by name or path, or when `recursive` the first descendant of that name, depth first.
inline Ref<Node> SearchForNamedChild(NodeRef node, std::string_view name, bool recursive = false) {
    return recursive ? node->FindInDepth(name) : node->Find(name);
}

template <class T>
Ref<T> SearchForNamedChild(NodeRef node, std::string_view name, bool recursive = false) {
    const Ref<Node> child = SearchForNamedChild(node, name, recursive);
    return child ? child->GetComponent<T>() : Ref<T>();
}

/// The component on the child at a name or path below `root`; none when the root or the child is missing.
template <class T>
Ref<T> ComponentAt(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root ? root->Find(path) : Ref<Node>();
    return node ? node->GetComponent<T>() : Ref<T>();
}

template <class T>
Ref<T> GetOrAddComponent(NodeRef node) {
    const Ref<T> component = node->GetComponent<T>();
    return component ? component : node->AddComponent<T>();
}

inline Ref<Node> DestroyAllChildren(NodeRef node) {
    for (const Ref<Node>& child : node->Children()) Destroy(child);
    return node;
}

/// Gives the node and every node below it the same hide flags.
inline void SetHierarchyHideFlags(NodeRef node, HideFlags flags) {
    node->Search(Include::Inactive, [flags](Node& each) { return each.SetHideFlags(flags), false; });
}

}  // namespace SceneObjectExtension

namespace SceneExtensions {

template <class T>
Ref<T> FindObjectOfTypeInRoot(const Scene& scene) {
    for (const Ref<Node>& root : scene.Roots()) {
        if (const Ref<T> found = root->GetComponent<T>()) return found;
    }
    return {};
}

}  // namespace SceneExtensions

namespace TriggerSystemExtensions {

template <class Owner, class Handler>
void AddTrigger(EventTrigger& trigger, TriggerKind kind, Owner* owner, Handler handler) {
    trigger.On(kind).Subscribe(owner, std::move(handler));
}

}  // namespace TriggerSystemExtensions

class ISortableSceneObject {
public:
    virtual ~ISortableSceneObject() = default;
    virtual int SortOrder() const = 0;
    virtual Ref<Node> transform() const = 0;
};

/// Orders nodes among their siblings. Items of one order stay as they were given.
template <std::derived_from<ISortableSceneObject> T>
struct SceneObjectSorter {
    static void Sort(std::vector<Ref<T>> items) {
        for (int index = 0; const Ref<T> item = GetMinItem(items); ++index) item->transform()->SetSiblingIndex(index);
    }

    /// Takes it out of the list.
    static Ref<T> GetMinItem(std::vector<Ref<T>>& items) {
        const auto least = std::ranges::min_element(items, {}, [](const Ref<T>& item) { return item->SortOrder(); });
        return items.empty() ? Ref<T>() : ListExtensions::Pop(items, least - items.begin());
    }
};

}  // namespace Quillmoor
