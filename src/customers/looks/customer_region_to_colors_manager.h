#pragma once

#include "customers/looks/customer_parts_data.h"
#include "customers/looks/region_color_weights_data.h"
#include "engine/core/object.h"
#include "foundation/data/data_provider.h"

namespace Purrlane {

/// How likely each eye, hair and skin colour is in each region. `DataManager` fills the tables.
class CustomerRegionToColorsManager : public Object {
public:
    /// Never 0, so that any part can turn up anywhere.
    int GetWeightForRegionAndPart(Region region, const CustomerPartsData& part) const {
        if (part.Type == "Hairstyles") return WeightIn(HairColorWeightsDB, region, part.PartColor);
        if (part.Type == "Eyes") return WeightIn(EyeColorWeightsDB, region, part.PartColor);
        if (part.Type == "Skins") return WeightIn(SkinColorWeightsDB, region, part.PartColor);
        return 1;
    }

    DataProvider<RegionToEyeColorWeightsData> EyeColorWeightsDB;
    DataProvider<RegionToHairColorWeightsData> HairColorWeightsDB;
    DataProvider<RegionToSkinColorWeightsData> SkinColorWeightsDB;

private:
    template <class Row>
    static int WeightIn(const DataProvider<Row>& table, Region region, PartColor color) {
        for (const auto& row : table.Items) {
            if (row->Region == region) return std::max(row->GetValue(color), 1);
        }
        return 1;
    }
};

}  // namespace Purrlane
