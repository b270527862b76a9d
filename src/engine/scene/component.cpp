/*
 * Keeps a maker for each registered component class under both its name, for scene files, and its
 * type, for clones. Both lookups throw when they find nothing. Enabling a component sets its flag
 * and leaves the rest to Lifecycle; reading a scene event turns its binding names into
 * subscriptions.
 */
#include "engine/scene/component.h"

#include <map>
#include <typeindex>

#include "engine/core/format.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"

namespace Engine {

REGISTER_TYPE(Component);

namespace {

struct Makers {
    std::map<std::string_view, ComponentRegistry::Maker> ByName;
    std::map<std::type_index, ComponentRegistry::Maker> ByType;
};

// Registration runs while the statics of other source files are initialised, so the maps are made
// on first use.
Makers& Registered() {
    static Makers makers;
    return makers;
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Lifecycle::Switch(*this);
}

bool Component::CanStartRoutines() const {
    return _node && _node->IsActiveInHierarchy();
}

bool ComponentRegistry::Add(std::string_view name, const std::type_info& type, Maker maker) {
    // For a repeated name the type map takes the new maker, but the name map keeps the first and
    // the result is false.
    Registered().ByType[type] = maker;
    return Registered().ByName.emplace(name, maker).second;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) {
    const auto entry = Registered().ByName.find(name);
    if (entry == Registered().ByName.end()) throw JsonError(Format("there is no component \"{0}\"", name));
    return entry->second();
}

std::unique_ptr<Component> ComponentRegistry::MakeAnother(const Component& component) {
    const auto entry = Registered().ByType.find(typeid(component));
    if (entry == Registered().ByType.end()) throw std::logic_error("Only registered components can be cloned");
    return entry->second();
}

void Transfer(Archive& archive, SceneEvent& event) {
    // A lone string counts as a list of one.
    if (archive.IsReading() && archive.Source().IsString()) {
        event._bindings = {archive.Source().AsString()};
    } else {
        archive.Value(event._bindings);
    }
    if (!archive.IsReading()) return;
    for (const std::string& binding : event._bindings) {
        event.Subscribe(&archive.Links().Reader(), archive.Links().FindAction(binding));
    }
}

}  // namespace Engine
