/*
 * Holds one level's session times and heart rewards as a flat row, one column for each rarity. An
 * archive fills or reads the columns through Fields, and the two getters pick the column that fits
 * a cat's rarity.
 */
#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "foundation/data/base_data.h"
#include "shell/economy/item_rarity.h"

namespace Purrlane {

/// How many seconds a cat of one level spends with a customer, and the hearts that it earns.
struct CatSessionData : BaseData {
    int Level = 0;
    std::int64_t CommonTime = 0;
    std::int64_t UncommonTime = 0;
    std::int64_t RareTime = 0;
    std::int64_t EpicTime = 0;
    std::int64_t LegendaryTime = 0;
    std::int64_t CommonHeartRewards = 0;
    std::int64_t UncommonHeartRewards = 0;
    std::int64_t RareHeartRewards = 0;
    std::int64_t EpicHeartRewards = 0;
    std::int64_t LegendaryHeartRewards = 0;

    // Columns count whole seconds, so a RareTime of 90 gives a rare cat a span of a minute and a
    // half. The list must run from common to legendary, as its order alone ties a value to its
    // rarity.
    TimeSpan GetSessionTimeForRarity(ItemRarity rarity) const {
        const auto seconds =
            ForRarity<std::int64_t>(rarity, {CommonTime, UncommonTime, RareTime, EpicTime, LegendaryTime});
        return TimeSpan::FromSeconds(static_cast<double>(seconds));
    }
    std::int64_t GetHeartsForRarity(ItemRarity rarity) const {
        return ForRarity<std::int64_t>(rarity, {CommonHeartRewards, UncommonHeartRewards, RareHeartRewards,
                                                EpicHeartRewards, LegendaryHeartRewards});
    }

    // A new column needs its line here as well, or it keeps its default of 0.
    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Level", Level);
        archive("CommonTime", CommonTime);
        archive("UncommonTime", UncommonTime);
        archive("RareTime", RareTime);
        archive("EpicTime", EpicTime);
        archive("LegendaryTime", LegendaryTime);
        archive("CommonHeartRewards", CommonHeartRewards);
        archive("UncommonHeartRewards", UncommonHeartRewards);
        archive("RareHeartRewards", RareHeartRewards);
        archive("EpicHeartRewards", EpicHeartRewards);
        archive("LegendaryHeartRewards", LegendaryHeartRewards);
    }
};

}  // namespace Purrlane
