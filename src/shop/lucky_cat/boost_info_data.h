/*
 * Holds one row of boost data and turns it into the forms that the boost code asks for. Fields
 * reads the raw values, and OnAfterDeserialize must run after it to make the two colours from
 * their text. The recipe methods build on one another: the count per rarity decides which rarities
 * take part, and those rarities are then turned into item IDs with quantities. Nothing here knows
 * the boost's current level, so callers add the growth themselves.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "foundation/data/active_status.h"
#include "foundation/data/base_data.h"
#include "layout/lounge/cat_station_upgrade_data.h"
#include "shell/economy/item_rarity.h"

namespace Purrlane {

/// A timed bonus that is paid for with station items.
struct BoostInfoData : BaseData {
    std::string Name;
    std::string Description;
    /// Seconds.
    int TimeLength = 0;
    /// The bonus at level 1, as a fraction.
    float BasePercentage = 0;
    // Used in two ways: the bonus grows with it directly, the item cost with its square. At 2,
    // each level above the first adds twice BasePercentage and 4 of each recipe item.
    int UpgradeMultiplier = 0;
    std::string SpriteName;
    /// The recipe at level 1: exactly two are above zero.
    int NumCommon = 0;
    int NumUncommon = 0;
    int NumRare = 0;
    int NumEpic = 0;
    int NumLegendary = 0;
    ActiveStatus IsActiveStatus{};
    std::string LightColorProxy;
    std::string DarkColorProxy;

    // Worked out from the proxies after reading.
    Color LightColor;
    Color DarkColor;

    struct UpgradeItemRequirement {
        std::string itemID;
        int quantity = 0;
    };

    int GetNumberOfItemsRequiredForRarity(ItemRarity rarity) const {
        return ForRarity<int>(rarity, {NumCommon, NumUncommon, NumRare, NumEpic, NumLegendary}, -1);
    }

    // The order follows CommonToLegendary, not the order of the recipe's sizes, and a count of 0
    // leaves the rarity out. With NumCommon 5 and NumEpic 2 the result is common, then epic.
    std::vector<ItemRarity> GetBoostRecipeItemRarities() const {
        std::vector<ItemRarity> rarities;
        for (ItemRarity rarity : CommonToLegendary) {
            if (GetNumberOfItemsRequiredForRarity(rarity) > 0) rarities.push_back(rarity);
        }
        return rarities;
    }

    // Quantities are those of level 1. The order matches GetBoostRecipeItemRarities, so callers
    // may address the two items by index.
    std::vector<UpgradeItemRequirement> GetBoostRecipeItemIDs() const {
        std::vector<UpgradeItemRequirement> recipe;
        for (ItemRarity rarity : GetBoostRecipeItemRarities()) {
            recipe.push_back(
                {CatStationUpgradeData::ItemsForRarities.at(rarity), GetNumberOfItemsRequiredForRarity(rarity)});
        }
        return recipe;
    }

    void OnAfterDeserialize() {
        // Text that does not parse as a hex colour gives white rather than stopping the load.
        LightColor = Color::ParseHex(LightColorProxy).value_or(Color::White());
        DarkColor = Color::ParseHex(DarkColorProxy).value_or(Color::White());
    }

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Name", Name);
        archive("Description", Description);
        archive("TimeLength", TimeLength);
        archive("BasePercentage", BasePercentage);
        archive("UpgradeMultiplier", UpgradeMultiplier);
        archive("SpriteName", SpriteName);
        archive("NumCommon", NumCommon);
        archive("NumUncommon", NumUncommon);
        archive("NumRare", NumRare);
        archive("NumEpic", NumEpic);
        archive("NumLegendary", NumLegendary);
        archive("IsActiveStatus", IsActiveStatus);
        archive("LightColorProxy", LightColorProxy);
        archive("DarkColorProxy", DarkColorProxy);
    }
};

}  // namespace Purrlane
