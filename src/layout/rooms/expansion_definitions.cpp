/*
 * Collects the expansion areas below a map's node when it wakes, and looks them up by id. Both
 * public lookups go through Find, so they agree on which area an id means.
 */
#include "layout/rooms/expansion_definitions.h"

#include <algorithm>

#include "engine/core/archive.h"

namespace Purrlane {

REGISTER_COMPONENT(ExpansionArea);
REGISTER_COMPONENT(ExpansionDefinitions);

void ExpansionArea::Fields(Archive& archive) {
    archive("ID", ID);
}

Rect ExpansionArea::GetExpansionAreaRect() const {
    return Rect::FromCenter(GetNode().Position(), GetNode().Size());
}

void ExpansionDefinitions::Fields(Archive& archive) {
    archive("MapContext", MapContext);
}

void ExpansionDefinitions::Awake() {
    // Clearing first keeps a repeated call from listing areas twice. Areas added to the node later
    // are not found until this runs again.
    _expansionAreas.clear();
    for (const Ref<ExpansionArea>& area : GetNode().GetComponentsInChildren<ExpansionArea>()) {
        _expansionAreas.push_back(area);
    }
}

Ref<ExpansionArea> ExpansionDefinitions::Find(const std::string& id) const {
    // The test of the reference skips areas destroyed since Awake.
    const auto found =
        std::ranges::find_if(_expansionAreas, [&](const Ref<ExpansionArea>& area) { return area && area->ID == id; });
    return found == _expansionAreas.end() ? Ref<ExpansionArea>() : *found;
}

bool ExpansionDefinitions::DoesExpansionExistForID(const std::string& id) const {
    return static_cast<bool>(Find(id));
}

Rect ExpansionDefinitions::GetExpansionAreaRectForID(const std::string& id) const {
    const Ref<ExpansionArea> area = Find(id);
    // An empty rectangle is no proof of absence, so callers ask DoesExpansionExistForID first
    // where it matters.
    return area ? area->GetExpansionAreaRect() : Rect{};
}

}  // namespace Purrlane
