#pragma once

#include <string>
#include <vector>

#include "foundation/data/base_data.h"

namespace Purrlane {

/// One filling of the reward chest.
struct CompartmentMGData : BaseData {
    /// An item code for each of the four compartments.
    std::vector<std::string> Rewards;
    /// Which reward is highlighted, from 1, or 0 for none.
    int Special = 0;
    /// The hard-currency prices of the second, third and fourth compartment.
    std::vector<int> ButtonCost;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Rewards", Rewards);
        archive("Special", Special);
        archive("ButtonCost", ButtonCost);
    }
};

}  // namespace Purrlane
