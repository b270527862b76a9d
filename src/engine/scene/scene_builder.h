#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Engine {

/// Makes nodes out of descriptions, in three stages: building (the nodes stay dormant), injection and waking. The game
/// goes through `Scenes`, `Factory` and `Node::Clone`; the content check stops after the first stage.
class SceneBuilder {
public:
    static Node& AddNode(Scene& scene, Node* parent);
    /// Builds the list of top nodes that `SceneFiles::Get` gives. Throws `JsonError`, leaving nothing behind.
    static std::vector<Ref<Node>> Build(const std::string& fileName, const Json& roots, Scene& scene, Node* parent);
    static Node& Copy(Node& original, Scene& scene, Node* parent);
    /// Frees a subtree that never woke.
    static void Discard(Node& root);
    static void Discard(Component& component);

    static void Inject(Node& root, Container& container);
    static void Wake(Node& root);
    /// Both of them.
    static void Launch(Node& root, Container& container);

private:
    class Links;
    struct PendingFields {
        Ref<Component> Target;
        std::string Name;
        const Json* Fields;
    };

    static Component& AddComponent(Node& node, std::unique_ptr<Component> component);
    static void Describe(Node& node, const Json& description, std::vector<PendingFields>& pending);
};

}  // namespace Engine
