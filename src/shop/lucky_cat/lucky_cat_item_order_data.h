#pragma once

#include <string>

#include "foundation/data/base_data.h"

namespace Purrlane {

/// One of a new player's scripted first draws.
struct LuckyCatItemOrderData : BaseData {
    /// The draw's number, from 1.
    int Order = 0;
    std::string ItemID;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Order", Order);
        archive("ItemID", ItemID);
    }
};

}  // namespace Purrlane
