#pragma once

#include <string>

#include "foundation/data/base_data.h"

namespace Purrlane {

/// What a customer does for a living.
struct OccupationData : BaseData {
    /// A text key when `ShouldLocalise` is set, otherwise the text itself.
    std::string Occupation;
    bool ShouldLocalise = false;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Occupation", Occupation);
        archive("ShouldLocalise", ShouldLocalise);
    }
};

}  // namespace Purrlane
