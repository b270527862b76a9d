#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;

enum class Include { Active, Inactive };
/// What stays as it is when a node gets a new parent.
enum class Keep { Local, World };

/// What the engine's tools and copies leave out of a node; each node has its own.
enum class HideFlags : unsigned char {
    None = 0,
    /// Not listed where the tree is shown to the developer, as in the playtest's `tree`.
    HideInHierarchy = 1,
    /// Left out of copies of its ancestors (`Node::Clone`), with its subtree.
    DontSave = 2,
    HideAndDontSave = HideInHierarchy | DontSave,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(HideFlags flags, HideFlags flag) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

/// Where a node stands in its parent. Every node has a rectangle; that of a world object simply has no size, which
/// makes its anchored position its local position.
struct Placement {
    /// Fractions of the parent's rectangle. Where they differ, the node stretches with its parent.
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    /// The fraction of the own rectangle that is the node's origin.
    Vec2 Pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition;
    /// The size beyond that which the anchors span.
    Vec2 SizeDelta;
    Vec2 Scale{1.0f};
    /// Degrees anticlockwise.
    float Rotation = 0;
    /// Degrees about the y axis, drawn as a narrowing.
    float Turn = 0;

    bool operator==(const Placement&) const = default;
};

/// An object of the scene tree: a name, a placement, components and children.
class Node final : public Object {
public:
    /// An empty node under the parent, or else at the top of the active scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    /// A copy of the subtree as its components' `Fields` describe it, injected and awake. Descendants marked
    /// `HideFlags::DontSave` are left out, and references to them lead to the originals.
    Ref<Node> Clone(Ref<Node> parent);

    std::string Name;
    std::string Tag;
    /// The names from the top of the scene down, joined by slashes.
    std::string Path() const;
    Scene& GetScene() const;

    HideFlags GetHideFlags() const { return _hideFlags; }
    void SetHideFlags(HideFlags flags) { _hideFlags = flags; }

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    // The tree.
    Ref<Node> Parent() const { return _parent; }
    /// Without a parent the node goes to the top of its scene.
    void SetParent(Ref<Node> parent, Keep keep = Keep::Local);
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// A copy, so the tree may change during the walk.
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    /// By a path of child names, "Panel/Title". Inactive nodes are found too; empty when there is none.
    Ref<Node> Find(std::string_view path);
    /// The first descendant of that name, depth first.
    Ref<Node> FindInDepth(std::string_view name, Include include = Include::Inactive);
    /// Walks this node and its descendants, depth first, until `visit` answers true; gives that node. `visit` must not
    /// change the tree. With `Include::Active`, inactive descendants are skipped.
    Ref<Node> Search(Include include, const std::function<bool(Node&)>& visit);

    // Components. `T` may be a base class or an interface; lookups give an empty handle when there is none.
    template <class T>
    Ref<T> AddComponent() {
        return Attach(Container::Construct<T>()).template As<T>();
    }
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return {found, component->Id()};
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> all;
        AppendComponents(all);
        return all;
    }
    /// These three look at the node itself first.
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) {
        Ref<T> found;
        Search(include, [&found](Node& node) { return static_cast<bool>(found = node.GetComponent<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) {
        std::vector<Ref<T>> all;
        Search(include, [&all](Node& node) { return node.AppendComponents(all), false; });
        return all;
    }
    template <class T>
    Ref<T> GetComponentInParent(Include include = Include::Inactive) const {
        for (const Node* node = this; node; node = node->_parent) {
            if (include == Include::Active && !node->_isActiveInHierarchy) continue;
            if (const Ref<T> found = node->GetComponent<T>()) return found;
        }
        return {};
    }

    // Placement.
    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);
    Vec2 AnchoredPosition() const { return _placement.AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Set(_placement.AnchoredPosition, position); }
    Vec2 SizeDelta() const { return _placement.SizeDelta; }
    void SetSizeDelta(Vec2 size) { Set(_placement.SizeDelta, size); }
    Vec2 Pivot() const { return _placement.Pivot; }
    void SetPivot(Vec2 pivot) { Set(_placement.Pivot, pivot); }
    Vec2 AnchorMin() const { return _placement.AnchorMin; }
    Vec2 AnchorMax() const { return _placement.AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Scale() const { return _placement.Scale; }
    void SetScale(Vec2 scale) { Set(_placement.Scale, scale); }
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    float Rotation() const { return _placement.Rotation; }
    void SetRotation(float degrees) { Set(_placement.Rotation, degrees); }
    float Turn() const { return _placement.Turn; }
    void SetTurn(float degrees) { Set(_placement.Turn, degrees); }

    /// The rectangle around the node's origin, in its own units.
    Rect LocalRect() const { return Resolved()._rect; }
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    /// The distances of the lower left and upper right corners from their anchors.
    Rect Offsets() const;
    void SetOffsets(const Rect& offsets);
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    /// From the parent's origin, in the parent's units.
    Vec2 LocalPosition() const { return AnchorPoint() + _placement.AnchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    /// In the world.
    Vec2 Position() const { return LocalToWorld().Origin; }
    void SetPosition(Vec2 position);
    Vec2 WorldScale() const;
    const Affine& LocalToWorld() const { return Resolved()._world; }
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneBuilder;

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& all) const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, component->Id());
        }
    }
    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    const Node& Resolved() const {
        if (_isStale) Resolve();
        return *this;
    }

    Ref<Component> Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    void ChildrenChanged();
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void Invalidate();
    void Resolve() const;

    // The owner: a parent, or for a node at the top its scene.
    Node* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    Placement _placement;
    mutable Rect _rect;
    mutable Affine _world;
    mutable bool _isStale = true;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    HideFlags _hideFlags = HideFlags::None;
    // While it is being built or destroyed, nothing in the subtree may wake.
    bool _isDormant = false;
};

/// A parameter that takes a node or any component of it.
class NodeRef : public Ref<Node> {
public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    NodeRef(Node& node) : Ref<Node>(node) {}
    NodeRef(const Component& component) : Ref<Node>(component.GetNode()) {}
    template <class T>
    NodeRef(T* target) : NodeRef(target ? NodeRef(*target) : NodeRef()) {}
    template <class T>
    NodeRef(const Ref<T>& target) : NodeRef(target.Get()) {}
};

}  // namespace Engine
