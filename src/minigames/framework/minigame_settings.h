#pragma once

#include <vector>

#include "foundation/data/base_data.h"
#include "minigames/framework/minigame_type.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {

/// When and where one minigame is offered.
struct MinigameSettings : BaseData {
    MinigameType Type{};
    bool Enabled = true;
    float MinPlayerLevel = 0;
    /// Seconds between offers.
    float Cadence = 0;
    std::vector<MapID> ValidMapIDs;

    /// Kept by the scheduler, not by the table.
    bool PlayerMeetsLevelRequirement = false;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Type", Type);
        archive("Enabled", Enabled);
        archive("MinPlayerLevel", MinPlayerLevel);
        archive("Cadence", Cadence);
        archive("ValidMapIDs", ValidMapIDs);
    }
};

}  // namespace Purrlane
