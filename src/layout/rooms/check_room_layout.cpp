/*
 * Gathers the area ids found under the given nodes into one set per map, then looks each table row
 * up in the set of its own map. The check runs one way: an area that is laid out but has no row is
 * not reported.
 */
#include "layout/rooms/check_room_layout.h"

#include <map>
#include <set>

#include "engine/core/format.h"
#include "foundation/data/data_manager.h"
#include "layout/rooms/expansion_area_data.h"
#include "layout/rooms/expansion_definitions.h"

namespace Purrlane {

std::vector<std::string> CheckRoomLayout(const DataManager& data, const std::vector<Ref<Node>>& roots) {
    std::map<MapID, std::set<std::string>> laidOut;
    for (const Ref<Node>& root : roots) {
        for (const auto& definitions : root->GetComponentsInChildren<ExpansionDefinitions>(Include::Inactive)) {
            std::set<std::string>& ids = laidOut[definitions->MapContext];
            for (const auto& area : definitions->GetNode().GetComponentsInChildren<ExpansionArea>())
                ids.insert(area->ID);
        }
    }
    std::vector<std::string> problems;
    for (const auto& row : data.ExpansionAreaDB.Items) {
        // An id laid out on another map does not count. A map without definitions gets an empty
        // set here, so each of its rows becomes a problem.
        if (laidOut[row->MapID].contains(row->ID)) continue;
        problems.push_back(
            Format("ExpansionAreaData, row \"{0}\": the {1} has no area \"{0}\" in its ExpansionDefinitions", row->ID,
                   EnumName(row->MapID)));
    }
    return problems;
}

}  // namespace Purrlane
