/*
 * Answers each question by reading the data manager's tables afresh, with no index or cache of its
 * own, so the searches by type cost a pass over the table.
 */
#include "customers/looks/part_lookup_manager.h"

#include "foundation/data/data_manager.h"

namespace Purrlane {

std::shared_ptr<CustomerPartsData> PartLookupManager::GetPartDataForID(std::string_view id) const {
    return _dataManager->CustomerPartsDB.GetByID(id);
}

std::shared_ptr<CustomerPartsData> PartLookupManager::GetPartDataForTypeAndIdInType(std::string_view type,
                                                                                    std::string_view idInType) const {
    // Type "Hats" and id "12" are looked for as "Hats_12", which has to equal the part's UniqueId
    // exactly.
    const std::string unique = std::string(type) + "_" + std::string(idInType);
    for (const auto& part : _dataManager->CustomerPartsDB.Items) {
        if (part->UniqueId() == unique) return part;
    }
    return nullptr;
}

// If several rows name the type, the first one wins.
std::shared_ptr<PartTypeToMixesData> PartLookupManager::GetResourcesForPartType(std::string_view type) const {
    for (const auto& row : _dataManager->PartTypeToMixesDB.Items) {
        if (row->PartType == type) return row;
    }
    return nullptr;
}

// An unknown type gives an empty list, not null.
Rows<CustomerPartsData> PartLookupManager::GetAllPartsOfType(std::string_view type) const {
    Rows<CustomerPartsData> parts;
    for (const auto& part : _dataManager->CustomerPartsDB.Items) {
        if (part->Type == type) parts.push_back(part);
    }
    return parts;
}

}  // namespace Purrlane
