/*
 * Holds the fixed description of a station and works out from its ten unlock columns how many cats
 * may queue at a given level. Both queue queries read the columns through `GetUnlockRewardID` and
 * count the entries equal to `QueueUnlock`, so capacity is derived and not stored. One goes from a
 * level to a number of places, the other from a place back to its level.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/log.h"
#include "foundation/data/active_status.h"
#include "foundation/data/base_data.h"

namespace Purrlane {

/// One play station of the lounge.
struct CatStationInfoData : BaseData {
    int LevelUnlocked = 0;
    int RequiredItemMultiplier = 0;
    std::string Name;
    /// Seconds that one cat stays.
    int InteractionTime = 0;
    /// What each level adds: "QUEUE", one more place, or the id of a boost.
    std::string Unlock_1;
    std::string Unlock_2;
    std::string Unlock_3;
    std::string Unlock_4;
    std::string Unlock_5;
    std::string Unlock_6;
    std::string Unlock_7;
    std::string Unlock_8;
    std::string Unlock_9;
    std::string Unlock_10;
    ActiveStatus IsActiveStatus{};

    static constexpr int MaxLevel = 10;
    static constexpr std::string_view QueueUnlock = "QUEUE";

    /// `unlockNumber` runs from 1 to `MaxLevel`.
    std::string GetUnlockRewardID(int unlockNumber) const {
        // The order of this array is the level order. An `unlockNumber` of 0 or 11 makes `at`
        // throw `std::out_of_range`.
        const std::array unlocks{&Unlock_1, &Unlock_2, &Unlock_3, &Unlock_4, &Unlock_5,
                                 &Unlock_6, &Unlock_7, &Unlock_8, &Unlock_9, &Unlock_10};
        return *unlocks.at(static_cast<std::size_t>(unlockNumber - 1));
    }

    // Adds one for each "QUEUE" among the first `level` unlocks. With "QUEUE" in `Unlock_1` and
    // `Unlock_4` only, level 3 gives 1 and level 4 gives 2. Level 0 skips the loop and gives 0.
    int GetQueueCapacityForStationLevel(int level) const {
        if (level > MaxLevel) {
            Log::Warning("Level invalid.");
            return -1;
        }
        int capacity = 0;
        for (int unlock = 1; unlock <= level; ++unlock) capacity += GetUnlockRewardID(unlock) == QueueUnlock;
        return capacity;
    }

    /// The level that opens the queue's nth place; -1 when none does.
    int GetUnlockLevelForQueueUnlockNumber(int queueUnlockNumber) const {
        int places = 0;
        for (int level = 1; level <= MaxLevel; ++level) {
            // The count goes up only on a "QUEUE" row, because `&&` stops before `++places` on
            // others. With "QUEUE" at 1 and 4, place 2 returns 4 and place 3 falls through to -1.
            if (GetUnlockRewardID(level) == QueueUnlock && ++places == queueUnlockNumber) return level;
        }
        return -1;
    }

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("LevelUnlocked", LevelUnlocked);
        archive("RequiredItemMultiplier", RequiredItemMultiplier);
        archive("Name", Name);
        archive("InteractionTime", InteractionTime);
        archive("Unlock_1", Unlock_1);
        archive("Unlock_2", Unlock_2);
        archive("Unlock_3", Unlock_3);
        archive("Unlock_4", Unlock_4);
        archive("Unlock_5", Unlock_5);
        archive("Unlock_6", Unlock_6);
        archive("Unlock_7", Unlock_7);
        archive("Unlock_8", Unlock_8);
        archive("Unlock_9", Unlock_9);
        archive("Unlock_10", Unlock_10);
        archive("IsActiveStatus", IsActiveStatus);
    }
};

}  // namespace Purrlane
