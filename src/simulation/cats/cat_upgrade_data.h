/*
 * Holds the costs and gains of one cat level as a flat table row, with five columns, one for each
 * rarity, in every group. Fields binds the columns to an archive by name, and the getters turn a
 * rarity into the matching column, so callers need not name columns themselves. The row does no
 * arithmetic and checks nothing: a column that was never filled reads as 0.
 */
#pragma once

#include <cstdint>

#include "foundation/data/base_data.h"
#include "shell/economy/item_rarity.h"

namespace Purrlane {

/// One cat level. Fish coins and XP are for reaching it (level 1 is the adoption), items and hearts for leaving it.
/// The item columns go by the item's rarity, the others by the cat's.
struct CatUpgradeData : BaseData {
    int Level = 0;
    // The two item groups are separate needs, each with its own rarity: a common first item and a
    // rare second one read FirstItemCommonsRequired and SecondItemRaresRequired of the same row.
    int FirstItemCommonsRequired = 0;
    int FirstItemUncommonsRequired = 0;
    int FirstItemRaresRequired = 0;
    int FirstItemEpicsRequired = 0;
    int FirstItemLegendaryRequired = 0;
    int SecondItemCommonsRequired = 0;
    int SecondItemUncommonsRequired = 0;
    int SecondItemRaresRequired = 0;
    int SecondItemEpicsRequired = 0;
    int SecondItemLegendaryRequired = 0;
    // These amounts and the XP are 64-bit while items and hearts are int; the getters return the
    // same widths, so a caller should not narrow them.
    std::int64_t CommonSCRequired = 0;
    std::int64_t UncommonSCRequired = 0;
    std::int64_t RareSCRequired = 0;
    std::int64_t EpicSCRequired = 0;
    std::int64_t LegendarySCRequired = 0;
    std::int64_t CommonXPGranted = 0;
    std::int64_t UncommonXPGranted = 0;
    std::int64_t RareXPGranted = 0;
    std::int64_t EpicXPGranted = 0;
    std::int64_t LegendaryXPGranted = 0;
    int CommonHeartsRequired = 0;
    int UncommonHeartsRequired = 0;
    int RareHeartsRequired = 0;
    int EpicHeartsRequired = 0;
    int LegendaryHeartsRequired = 0;

    // Takes the rarity of the item, not of the cat. The list goes from common to legendary, and
    // swapping two entries would still compile but charge the wrong amount.
    int GetFirstItemsRequired(ItemRarity rarity) const {
        return ForRarity<int>(rarity, {FirstItemCommonsRequired, FirstItemUncommonsRequired, FirstItemRaresRequired,
                                       FirstItemEpicsRequired, FirstItemLegendaryRequired});
    }
    int GetSecondItemsRequired(ItemRarity rarity) const {
        return ForRarity<int>(rarity, {SecondItemCommonsRequired, SecondItemUncommonsRequired, SecondItemRaresRequired,
                                       SecondItemEpicsRequired, SecondItemLegendaryRequired});
    }
    // Takes the cat's rarity, as do the XP and heart getters below.
    std::int64_t GetSCRequired(ItemRarity rarity) const {
        return ForRarity<std::int64_t>(
            rarity, {CommonSCRequired, UncommonSCRequired, RareSCRequired, EpicSCRequired, LegendarySCRequired});
    }
    std::int64_t GetXPGranted(ItemRarity rarity) const {
        return ForRarity<std::int64_t>(
            rarity, {CommonXPGranted, UncommonXPGranted, RareXPGranted, EpicXPGranted, LegendaryXPGranted});
    }
    int GetHeartsRequired(ItemRarity rarity) const {
        return ForRarity<int>(rarity, {CommonHeartsRequired, UncommonHeartsRequired, RareHeartsRequired,
                                       EpicHeartsRequired, LegendaryHeartsRequired});
    }

    // Each key is a string of its own, so renaming a member does not rename its column. A member
    // left out here would stay at 0 without any error.
    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Level", Level);
        archive("FirstItemCommonsRequired", FirstItemCommonsRequired);
        archive("FirstItemUncommonsRequired", FirstItemUncommonsRequired);
        archive("FirstItemRaresRequired", FirstItemRaresRequired);
        archive("FirstItemEpicsRequired", FirstItemEpicsRequired);
        archive("FirstItemLegendaryRequired", FirstItemLegendaryRequired);
        archive("SecondItemCommonsRequired", SecondItemCommonsRequired);
        archive("SecondItemUncommonsRequired", SecondItemUncommonsRequired);
        archive("SecondItemRaresRequired", SecondItemRaresRequired);
        archive("SecondItemEpicsRequired", SecondItemEpicsRequired);
        archive("SecondItemLegendaryRequired", SecondItemLegendaryRequired);
        archive("CommonSCRequired", CommonSCRequired);
        archive("UncommonSCRequired", UncommonSCRequired);
        archive("RareSCRequired", RareSCRequired);
        archive("EpicSCRequired", EpicSCRequired);
        archive("LegendarySCRequired", LegendarySCRequired);
        archive("CommonXPGranted", CommonXPGranted);
        archive("UncommonXPGranted", UncommonXPGranted);
        archive("RareXPGranted", RareXPGranted);
        archive("EpicXPGranted", EpicXPGranted);
        archive("LegendaryXPGranted", LegendaryXPGranted);
        archive("CommonHeartsRequired", CommonHeartsRequired);
        archive("UncommonHeartsRequired", UncommonHeartsRequired);
        archive("RareHeartsRequired", RareHeartsRequired);
        archive("EpicHeartsRequired", EpicHeartsRequired);
        archive("LegendaryHeartsRequired", LegendaryHeartsRequired);
    }
};

}  // namespace Purrlane
