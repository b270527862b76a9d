/*
 * Implements the scene tree and the placement of its nodes. A node is owned by its parent's list
 * of children or, at the top, by its scene's list of roots, and Siblings picks the right one.
 * Moves take the node out with Detach, insert it again and then tell the parent's components. A
 * change of placement only marks the subtree stale; Resolve works out rectangle and transform when
 * they are next read, asking the parent first.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_builder.h"

namespace Engine {

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& node = SceneBuilder::AddNode(parent ? parent->GetScene() : Scenes::Active(), parent.Get());
    node.Name = std::move(name);
    SceneBuilder::Wake(node);
    return node;
}

Ref<Node> Node::Clone(Ref<Node> parent) {
    Node& copy = SceneBuilder::Copy(*this, parent ? parent->GetScene() : GetScene(), parent.Get());
    // The container comes from the original's scene, even if the copy goes under a parent in
    // another.
    SceneBuilder::Launch(copy, GetScene().GetContainer());
    return copy;
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + Name : Name;
}

Scene& Node::GetScene() const {
    return _parent ? _parent->GetScene() : *_scene;
}

void Node::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) == isActive) return;
    Lifecycle::Refresh(*this);
    if (_parent) _parent->ChildrenChanged();
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    if (parent.Get() == _parent) return;
    if (parent && parent->IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    // Measured before the move, because these values depend on the old parent.
    const Affine world = LocalToWorld();
    const Vec2 worldScale = WorldScale();
    const Vec2 size = Size();
    const Ref<Node> oldParent = _parent;

    // Stored while the old parent can still be asked: without a new parent, Siblings finds the
    // roots through this pointer.
    _scene = &GetScene();
    std::unique_ptr<Node> self = Detach();
    _parent = parent.Get();
    Siblings().push_back(std::move(self));
    Invalidate();
    if (keep == Keep::World) {
        const Vec2 parentScale = _parent ? _parent->WorldScale() : Vec2(1);
        // A world scale of 2 under a parent of 4 becomes 0.5. Under a parent with a zero scale the
        // local scale is kept, as nothing could restore it.
        if (parentScale.x != 0 && parentScale.y != 0) SetScale(worldScale / parentScale);
        // Adds the old ancestors' rotations and then takes off the new ones': 10 degrees, moved
        // from a parent at 30 to one at 15, becomes 25.
        for (const Node* node = oldParent.Get(); node; node = node->_parent) SetRotation(Rotation() + node->Rotation());
        for (const Node* node = _parent; node; node = node->_parent) SetRotation(Rotation() - node->Rotation());
        SetSize(size);
        SetPosition(world.Origin);
    }

    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Include::Inactive)) {
        if (component->_isAwake) Guard([&] { component->OnParentChanged(); });
    }
    // The new parent may differ in being active, so hooks for that follow the move.
    Lifecycle::Refresh(*this);
    if (oldParent) oldParent->ChildrenChanged();
    if (_parent) _parent->ChildrenChanged();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this, &std::unique_ptr<Node>::get) - Siblings().begin());
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = Siblings().begin() + SiblingIndex();
    // Moved out first, since erasing a filled pointer would destroy the node. The parent pointer
    // stays as it was, and a caller that drops the result frees the node.
    std::unique_ptr<Node> self = std::move(*place);
    Siblings().erase(place);
    return self;
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    // The index counts without this node: in A, B, C, moving A to 1 gives B, A, C. Larger values
    // are clamped to the end.
    Siblings().insert(Siblings().begin() + Math::Clamp<int>(index, 0, Siblings().size()), std::move(self));
    if (_parent) _parent->ChildrenChanged();
}

void Node::ChildrenChanged() {
    // By index, because a hook may add components and reallocate the vector.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._isAwake && !component._isEnded) Guard([&] { component.OnChildrenChanged(); });
    }
}

Ref<Node> Node::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->Name != path.substr(0, slash)) continue;
        // A child that matches but lacks the rest of the path does not end the search; a later
        // sibling of the same name is tried too.
        if (const Ref<Node> found = slash == path.npos ? Ref<Node>(*child) : child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return {};
}

Ref<Node> Node::FindInDepth(std::string_view name, Include include) {
    return Search(include, [&](Node& node) { return &node != this && node.Name == name; });
}

Ref<Node> Node::Search(Include include, const std::function<bool(Node&)>& visit) {
    if (visit(*this)) return this;
    for (const auto& child : _children) {
        // Only children are tested, by their own flag, so an inactive starting node is still
        // searched.
        if (include == Include::Active && !child->_isActive) continue;
        if (const Ref<Node> found = child->Search(include, visit)) return found;
    }
    return {};
}

Ref<Component> Node::Attach(std::unique_ptr<Component> owned) {
    Component& component = *_components.emplace_back(std::move(owned));
    component._node = this;
    // Injection comes before Awake, which may use what was injected. On an inactive node the two
    // calls below do nothing, and a later Refresh makes up for them.
    GetScene().GetContainer().InjectInto(component);
    Lifecycle::Wake(component);
    Lifecycle::Switch(component);
    return component;
}

void Node::SetPlacement(const Placement& placement) {
    Set(_placement, placement);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Set(_placement.AnchorMin, min);
    Set(_placement.AnchorMax, max);
}

void Node::SetSize(Vec2 size) {
    // Across a parent 200 wide with anchors 0 and 1, a size of 180 is stored as -20.
    SetSizeDelta(size - AnchorSpan());
}

Rect Node::Offsets() const {
    // With a position of 10, a size delta of 100 and a pivot of 0.5, the offsets run from -40 to
    // 60.
    const Vec2 min = AnchoredPosition() - SizeDelta() * Pivot();
    return {min, min + SizeDelta()};
}

void Node::SetOffsets(const Rect& offsets) {
    SetSizeDelta(offsets.Size());
    SetAnchoredPosition(offsets.PointAt(Pivot()));
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Vec2 Node::WorldScale() const {
    // Multiplied axis by axis; rotation and Turn are left out.
    return _parent ? _parent->WorldScale() * Scale() : Scale();
}

Vec2 Node::AnchorPoint() const {
    // The pivot also picks the point between the anchors: in a parent from -100 to 100 with
    // anchors 0 and 1, a pivot of 0.25 gives -50.
    return _parent ? _parent->LocalRect().PointAt(AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot()) : Vec2();
}

Vec2 Node::AnchorSpan() const {
    return _parent ? _parent->Size() * (AnchorMax() - AnchorMin()) : Vec2();
}

// A stale node has only stale descendants, because resolving a node resolves its ancestors.
void Node::Invalidate() {
    if (std::exchange(_isStale, true)) return;
    for (const auto& child : _children) child->Invalidate();
}

void Node::Resolve() const {
    // Uses only the placement and the parent's values: reading the node's own Size or LocalToWorld
    // while it is stale would call Resolve again without end.
    const Vec2 size = AnchorSpan() + SizeDelta();
    _rect = {-size * Pivot(), size * (1.0f - Pivot())};
    Vec2 scale = Scale();
    // A turn of 60 degrees halves the width, and one beyond 90 mirrors it.
    if (Turn() != 0) scale.x *= std::cos(Turn() * Math::DegreesToRadians);
    const Affine local = Affine::From(LocalPosition(), Rotation(), scale);
    _world = _parent ? _parent->LocalToWorld() * local : local;
    _isStale = false;
}

}  // namespace Engine
