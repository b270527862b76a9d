#pragma once

#include "foundation/data/base_data.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {

/// One area of a room. Its id names the area's rectangle in the scene.
struct ExpansionAreaData : BaseData {
    int LevelRequired = 0;
    Purrlane::MapID MapID{};
    int MaxCustomers = 0;
    int ExpansionLevel = 0;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("LevelRequired", LevelRequired);
        archive("MapID", MapID);
        archive("MaxCustomers", MaxCustomers);
        archive("ExpansionLevel", ExpansionLevel);
    }
};

}  // namespace Purrlane
