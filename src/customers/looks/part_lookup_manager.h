#pragma once

#include <memory>
#include <string>

#include "customers/looks/customer_parts_data.h"
#include "engine/core/container.h"
#include "engine/core/object.h"
#include "foundation/data/data_provider.h"
#include "foundation/data/part_type_to_mixes_data.h"

namespace Purrlane {

class DataManager;

/// Questions about the part catalogue that customers are dressed from.
class PartLookupManager : public Object {
public:
    /// These give null when nothing fits.
    std::shared_ptr<CustomerPartsData> GetPartDataForID(std::string_view id) const;
    std::shared_ptr<CustomerPartsData> GetPartDataForTypeAndIdInType(std::string_view type,
                                                                     std::string_view idInType) const;
    std::shared_ptr<PartTypeToMixesData> GetResourcesForPartType(std::string_view type) const;
    /// In catalogue order.
    Rows<CustomerPartsData> GetAllPartsOfType(std::string_view type) const;

private:
    Inject<DataManager> _dataManager;
};

}  // namespace Purrlane
