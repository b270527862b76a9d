#pragma once

#include <cstdint>
#include <string>

#include "foundation/data/base_data.h"

namespace Purrlane {

/// What one player level costs and pays. Its id is the level.
struct PlayerLevelData : BaseData {
    int Level = 0;
    /// From the level before to this one.
    std::int64_t XPRequired = 0;
    std::string Reward1;
    std::string Reward2;
    std::string Reward3Type;
    /// A cat, VIP or expansion that, if the player has it already, makes the third reward `Reward3Alternate`.
    std::string Reward3ID;
    std::string Reward3Alternate;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Level", Level);
        archive("XPRequired", XPRequired);
        archive("Reward1", Reward1);
        archive("Reward2", Reward2);
        archive("Reward3Type", Reward3Type);
        archive("Reward3ID", Reward3ID);
        archive("Reward3Alternate", Reward3Alternate);
    }
};

}  // namespace Purrlane
