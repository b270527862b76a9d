/*
 * Turns JSON descriptions into nodes and components, and copies live subtrees through the same
 * reading code. Build works in two passes: Describe creates the nodes and components and notes
 * where their values are, then the values are read, with Links turning paths into objects. Copy
 * also creates everything first, then writes each component's values to JSON and reads them into
 * its copy, with numbers in place of paths. New top nodes stay dormant until Wake, and Inject
 * belongs in between.
 */
#include "engine/scene/scene_builder.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

// Anchors are fractions with y pointing up, so "top" is y = 1. Equal minimum and maximum on an
// axis make a point, different ones a stretch: "fill-top" spans x from 0 to 1 at y = 1. An unknown
// name throws.
Rect NamedAnchors(const std::string& name) {
    static const OrderedMap<std::string, Rect> anchors = {
        {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"top", {{0.5, 1}, {0.5, 1}}},
        {"bottom", {{0.5, 0}, {0.5, 0}}},     {"left", {{0, 0.5}, {0, 0.5}}},
        {"right", {{1, 0.5}, {1, 0.5}}},      {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},   {"fill", {{0, 0}, {1, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},       {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},      {"fill-right", {{1, 0}, {1, 1}}},
        {"fill-width", {{0, 0.5}, {1, 0.5}}}, {"fill-height", {{0.5, 0}, {0.5, 1}}},
    };
    if (!anchors.contains(name)) throw JsonError(Format("there is no anchor \"{0}\"", name));
    return anchors.at(name);
}

/// A name, a point or a rectangle.
struct AnchorField {
    Rect Anchors = NamedAnchors("center");
};

// "top" is looked up, [0.5, 1] becomes a point with both corners equal, and an array of another
// length is read as a whole rectangle.
void Transfer(Archive& archive, AnchorField& field) {
    const Json& source = archive.Source();
    if (source.IsString()) {
        field.Anchors = NamedAnchors(source.AsString());
    } else if (source.AsArray().size() == 2) {
        archive.Value(field.Anchors.Min);
        field.Anchors.Max = field.Anchors.Min;
    } else {
        archive.Value(field.Anchors);
    }
}

/// Takes a member that is read by other means.
struct Skipped {};
void Transfer(Archive&, Skipped&) {}

struct NodeFields {
    std::string Name;
    std::string Tag;
    bool IsActive = true;
    Placement Place;

    void Fields(Archive& archive) {
        AnchorField anchor, pivot;
        Skipped skipped;
        archive("name", Name);
        archive("tag", Tag);
        archive("active", IsActive);
        archive("anchor", anchor);
        archive("pivot", pivot);
        archive("position", Place.AnchoredPosition);
        archive("size", Place.SizeDelta);
        archive("scale", Place.Scale);
        archive("rotation", Place.Rotation);
        archive("turn", Place.Turn);
        for (const char* name : {"margin", "components", "children", "note"}) archive(name, skipped);
        Place.AnchorMin = anchor.Anchors.Min;
        Place.AnchorMax = anchor.Anchors.Max;
        Place.Pivot = pivot.Anchors.Center();
        // Comes last, because it needs the final anchors and pivot and overwrites size and
        // position on stretched axes.
        if (const Json* margin = archive.Source().Find("margin")) ApplyMargin(*margin, archive.Source().Find("anchor"));
    }

    // Insets the node from its anchors along the axes on which it stretches.
    void ApplyMargin(const Json& margin, bool hasAnchor) {
        std::array<float, 4> sides{};
        margin.IsNumber() ? sides.fill(margin.AsFloat()) : FromJson(margin, sides);
        const auto [left, top, right, bottom] = sides;
        // Offsets run from the anchors, so right and top count negative. Sides [10, 0, 30, 0] give
        // x from 10 to -30: a size of -40 and, with the pivot at 0.5, a position of -10.
        const Rect offsets{{left, bottom}, {-right, -top}};
        // A margin without an anchor means filling the parent.
        if (!hasAnchor) std::tie(Place.AnchorMin, Place.AnchorMax) = std::pair(Vec2(0), Vec2(1));
        for (int axis = 0; axis < 2; ++axis) {
            // A point has no stretch to inset, so "size" and "position" stay in force on this
            // axis.
            if (Place.AnchorMin[axis] == Place.AnchorMax[axis]) continue;
            Place.SizeDelta[axis] = offsets.Size()[axis];
            Place.AnchoredPosition[axis] = offsets.PointAt(Place.Pivot)[axis];
        }
    }
};

struct ComponentFields {
    Component& Target;
    bool& IsEnabled;

    void Fields(Archive& archive) {
        archive("enabled", IsEnabled);
        Target.Fields(archive);
    }
};

}  // namespace

/// Resolves paths while a file is built, and numbered references while a subtree is copied.
class SceneBuilder::Links : public SceneLinks {
public:
    // Must be set before a component's values are read or written: paths start at its node.
    Ref<Component> Current;
    /// The top nodes of what is being built: paths do not lead outside them.
    std::vector<Ref<Node>> Roots;
    std::unordered_map<Ref<Object>, Ref<Object>> Copies;

    // Numbers count as references just while something is remembered, which is during a copy;
    // otherwise the reference is a path. The node found is tried first, then its components in
    // order.
    Object* Find(const Json& reference, Accepts accepts, std::string_view typeName) override {
        if (reference.IsNull()) return nullptr;
        if (reference.IsInteger() && !_remembered.empty()) {
            const Ref<Object> original = _remembered.at(reference.AsInt());
            // An object inside the copied subtree is replaced by its copy; one outside stays
            // shared by original and copy.
            return (Copies.contains(original) ? Copies.at(original) : original).Get();
        }
        Node& node = NodeAt(reference.AsString());
        if (accepts(node)) return &node;
        for (const auto& component : node._components) {
            if (accepts(*component)) return component.get();
        }
        throw JsonError(Format("\"{0}\" has no {1}", reference.AsString(), typeName));
    }

    // The number is the position in `_remembered`: 0 for the first object, 1 for the next. The
    // list does not shrink, so earlier numbers stay valid.
    Json Remember(Object& target) override {
        _remembered.emplace_back(target);
        return static_cast<int>(_remembered.size()) - 1;
    }

    // "Door:Open" looks for Open on the node Door alone. A plain "Open" starts at the current node
    // and climbs through its parents, and the nearest one that offers it wins.
    Callback<> FindAction(const std::string& binding) override {
        const std::size_t colon = binding.find(':');
        const bool hasPath = colon != binding.npos;
        const std::string name = hasPath ? binding.substr(colon + 1) : binding;
        for (Node* node = hasPath ? &NodeAt(binding.substr(0, colon)) : &Current->GetNode(); node;
             node = hasPath ? nullptr : node->_parent) {
            for (const auto& component : node->_components) {
                ActionList list;
                component->Actions(list);
                if (const Callback<>* action = list.Actions.Find(name)) return *action;
            }
        }
        throw JsonError(Format("there is no action \"{0}\"", binding));
    }

    Object& Reader() override { return *Current; }

private:
    // Only the first step searches widely: "Lid/Hinge" takes the nearest Lid and then looks for
    // Hinge beneath it, while "./Lid" looks beneath the current node alone, since "." uses up the
    // first step.
    Node& NodeAt(const std::string& path) const {
        Ref<Node> node = Current->GetNode();
        bool isFirst = true;
        for (const std::string& step : Strings::Split(path, '/')) {
            if (step == "..") {
                node = node->Parent();
            } else if (step != ".") {
                node = isFirst ? Nearest(step) : node->Find(step);
            }
            if (!node) throw JsonError(Format("there is no node \"{0}\"", path));
            isFirst = false;
        }
        return *node;
    }

    // Widens the search one parent at a time, so with two doors that both have a Handle, a
    // component in the second finds its own. The climb stops at a top node of the build; after
    // that the top nodes are searched in order.
    Ref<Node> Nearest(const std::string& name) const {
        const auto isNamed = [&name](Node& node) { return node.Name == name; };
        for (Node* scope = &Current->GetNode(); scope; scope = scope->_parent) {
            if (const Ref<Node> child = scope->Find(name)) return child;
            if (const Ref<Node> found = scope->Search(Include::Inactive, isNamed)) return found;
            if (std::ranges::find(Roots, Ref<Node>(scope)) != Roots.end()) break;
        }
        for (const Ref<Node>& root : Roots) {
            if (const Ref<Node> found = root->Search(Include::Inactive, isNamed)) return found;
        }
        return {};
    }

    std::vector<Ref<Object>> _remembered;
};

Node& SceneBuilder::AddNode(Scene& scene, Node* parent) {
    auto node = std::make_unique<Node>();
    node->_parent = parent;
    node->_scene = &scene;
    node->_isDormant = true;
    // Asked after the parent and scene are set, which decide the list the node belongs to, and
    // before `node` is moved from.
    auto& siblings = node->Siblings();
    return *siblings.emplace_back(std::move(node));
}

Component& SceneBuilder::AddComponent(Node& node, std::unique_ptr<Component> component) {
    component->_node = &node;
    return *node._components.emplace_back(std::move(component));
}

// `pending` points into the description, which must therefore outlive the second pass in Build.
void SceneBuilder::Describe(Node& node, const Json& description, std::vector<PendingFields>& pending) {
    const Json::Array none;
    const Json::Array* children = &none;
    try {
        // Set before the strict read, so that the path in an error message already has this name.
        if (description["name"].IsString()) node.Name = description["name"].AsString();
        NodeFields fields;
        FromJson(description, fields, JsonForm::Strict);
        node.Tag = fields.Tag;
        node._isActive = fields.IsActive;
        node._placement = fields.Place;
        if (const Json* components = description.Find("components")) {
            for (const auto& [name, values] : components->AsObject()) {
                // "BoxCollider#2" is a second one.
                pending.push_back(
                    {AddComponent(node, ComponentRegistry::Make(name.substr(0, name.find('#')))), name, &values});
            }
        }
        if (const Json* list = description.Find("children")) children = &list->AsArray();
    } catch (const JsonError& error) {
        throw JsonError(Format("{0}: {1}", node.Path(), error.what()));
    }
    // Outside the try block, so an error in a child is prefixed with the child's path and not
    // again by its ancestors.
    for (const Json& childDescription : *children) {
        Node& child = AddNode(*node._scene, &node);
        // Dormancy is marked on the top node alone, which is where Wake clears it.
        child._isDormant = false;
        Describe(child, childDescription, pending);
    }
}

std::vector<Ref<Node>> SceneBuilder::Build(const std::string& fileName, const Json& roots, Scene& scene, Node* parent) {
    Links links;
    std::vector<PendingFields> pending;
    try {
        for (const Json& root : roots.AsArray())
            Describe(*links.Roots.emplace_back(AddNode(scene, parent)), root, pending);
        // Only now does everything exist that a reference can name.
        for (const auto& [component, name, values] : pending) {
            links.Current = component;
            ComponentFields fields{*component, component->_isEnabled};
            try {
                Archive::Reading(*values, JsonForm::Strict, &links).Value(fields);
            } catch (const JsonError& error) {
                throw JsonError(Format("{0}: {1} {2}", component->GetNode().Path(), name, error.what()));
            }
        }
    } catch (const JsonError& error) {
        for (const Ref<Node>& root : links.Roots) Discard(*root);
        throw JsonError(Format("{0}.json: {1}", fileName, error.what()));
    }
    return links.Roots;
}

Node& SceneBuilder::Copy(Node& original, Scene& scene, Node* parent) {
    // Parents before children, leaving out what is not to be saved.
    std::vector<Ref<Node>> nodes{Ref<Node>(original)};
    // By index, because the list grows during the loop. It is complete before the first copy is
    // made, so a copy placed under its original is not copied in turn.
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        for (const auto& child : nodes[next]->_children) {
            if (!HasFlag(child->_hideFlags, HideFlags::DontSave)) nodes.emplace_back(*child);
        }
    }
    std::vector<Ref<Component>> components;
    for (const Ref<Node>& node : nodes) node->AppendComponents(components);

    Links links;
    const auto copyOf = [&links](Node& node) { return links.Copies.at(node).As<Node>().Get(); };
    for (const Ref<Node>& node : nodes) {
        const bool isRoot = node == nodes.front();
        Node& copy = AddNode(scene, isRoot ? parent : copyOf(*node->_parent));
        copy.Name = node->Name;
        copy.Tag = node->Tag;
        copy._placement = node->_placement;
        copy._isActive = node->_isActive;
        copy._hideFlags = node->_hideFlags;
        copy._isDormant = isRoot;
        links.Copies[node] = copy;
    }
    // The components all exist before any values are carried over, so two that refer to each other
    // both find their copies.
    for (const Ref<Component>& component : components) {
        links.Copies[component] =
            AddComponent(*copyOf(component->GetNode()), ComponentRegistry::MakeAnother(*component));
    }
    for (const Ref<Component>& component : components) {
        links.Current = links.Copies.at(component).As<Component>();
        ComponentFields from{*component, component->_isEnabled}, to{*links.Current, links.Current->_isEnabled};
        Json values;
        // Writing turns object references into numbers through Remember; reading turns them back
        // through Find, which picks the copies.
        Archive::Writing(values, JsonForm::Save, &links).Value(from);
        Archive::Reading(values, JsonForm::Save, &links).Value(to);
    }
    return *copyOf(original);
}

void SceneBuilder::Discard(Component& component) {
    std::erase_if(component.GetNode()._components, [&](const auto& owned) { return owned.get() == &component; });
}

void SceneBuilder::Discard(Node& root) {
    root.Detach();
}

// A component that cannot be injected is logged and the others still get their turn. Inactive
// nodes are included, as they may be activated later.
void SceneBuilder::Inject(Node& root, Container& container) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Include::Inactive)) {
        try {
            container.InjectInto(*component);
        } catch (const std::exception& error) {
            Log::Write(LogType::Exception, "{0}: {1}", component->GetNode().Path(), error.what());
        }
    }
}

void SceneBuilder::Wake(Node& root) {
    root._isDormant = false;
    // The flag is cleared first, so that Refresh sees a node that is no longer dormant.
    Lifecycle::Refresh(root);
    if (root._parent) root._parent->ChildrenChanged();
}

void SceneBuilder::Launch(Node& root, Container& container) {
    Inject(root, container);
    Wake(root);
}

}  // namespace Engine
