#pragma once

#include <string>

#include "foundation/data/base_data.h"

namespace Purrlane {

/// One step of the ladder of furniture that lucky-cat draws earn. Its id is the step.
struct LoungeSetFurnitureInfoData : BaseData {
    int Order = 0;
    int RollsRequired = 0;
    std::string FurnitureID;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Order", Order);
        archive("RollsRequired", RollsRequired);
        archive("FurnitureID", FurnitureID);
    }
};

}  // namespace Purrlane
