/*
 * Describes the cost of one station level and answers which rarities of item it asks for. The
 * amounts differ from row to row, while the item id for each rarity is shared by all rows through
 * one static map. `GetUpgradeItemRarities` asks `GetNumberOfItemsRequiredForRarity` about each
 * rarity in turn, so both read the same five amounts.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/data/base_data.h"
#include "shell/economy/item_rarity.h"

namespace Purrlane {

/// What it takes to bring any station to one level. Level 1 is the unlock.
struct CatStationUpgradeData : BaseData {
    int Level = 0;
    int CommonsRequired = 0;
    int UncommonsRequired = 0;
    int RaresRequired = 0;
    int EpicsRequired = 0;
    int LegendarysRequired = 0;
    int SCRequired = 0;
    int HeartsRequired = 0;
    int XPGranted = 0;

    // The map is const, so look ids up with `at` or `find`; `operator[]` does not compile on it.
    static inline const std::map<ItemRarity, std::string> ItemsForRarities{{ItemRarity::Common, "I_ST_C1"},
                                                                           {ItemRarity::Uncommon, "I_ST_U1"},
                                                                           {ItemRarity::Rare, "I_ST_R1"},
                                                                           {ItemRarity::Epic, "I_ST_E1"},
                                                                           {ItemRarity::Legendary, "I_ST_L1"}};

    // The amounts are passed by position, from common to legendary, so their order must not
    // change.
    int GetNumberOfItemsRequiredForRarity(ItemRarity rarity) const {
        return ForRarity<int>(
            rarity, {CommonsRequired, UncommonsRequired, RaresRequired, EpicsRequired, LegendarysRequired}, -1);
    }

    std::vector<ItemRarity> GetUpgradeItemRarities() const {
        std::vector<ItemRarity> rarities;
        for (ItemRarity rarity : CommonToLegendary) {
            // Testing for more than 0 drops both unneeded rarities and the -1 fallback. A row with
            // 5 commons, 2 rares and nothing else gives common and rare, in that order.
            if (GetNumberOfItemsRequiredForRarity(rarity) > 0) rarities.push_back(rarity);
        }
        return rarities;
    }

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Level", Level);
        archive("CommonsRequired", CommonsRequired);
        archive("UncommonsRequired", UncommonsRequired);
        archive("RaresRequired", RaresRequired);
        archive("EpicsRequired", EpicsRequired);
        archive("LegendarysRequired", LegendarysRequired);
        archive("SCRequired", SCRequired);
        archive("HeartsRequired", HeartsRequired);
        archive("XPGranted", XPGranted);
    }
};

}  // namespace Purrlane
