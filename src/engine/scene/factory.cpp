/*
 * Builds a template's tree under the parent or in the active scene, then launches it with the
 * caller's container, which may differ from the scene's own.
 */
#include "engine/scene/factory.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_files.h"

namespace Engine {

Ref<Node> Instantiate(const std::string& templateName, Container& container, Ref<Node> parent,
                      const std::string& name) {
    const auto description = SceneFiles::Get(templateName);
    if (description->AsArray().size() != 1) throw JsonError(templateName + ".json: a template has one top node");
    Scene& scene = parent ? parent->GetScene() : Scenes::Active();
    const Ref<Node> node = SceneBuilder::Build(templateName, *description, scene, parent.Get()).front();
    // Renamed before the launch, so components that wake there see the final name.
    if (!name.empty()) node->Name = name;
    SceneBuilder::Launch(*node, container);
    return node;
}

}  // namespace Engine
