#pragma once

#include <string>

#include "foundation/data/base_data.h"
#include "shell/economy/item_rarity.h"

namespace Purrlane {

/// An item that levels up a cat or a lounge station.
struct UpgradeItemData : BaseData {
    /// A text key, as is `Description`.
    std::string Name;
    std::string Description;
    ItemRarity Rarity{};
    std::string Path;
    /// For topping up: in hard currency for station items, in fish coins for the others.
    int BasePrice = 0;
    /// In fish coins, as a daily offer.
    int SalePrice = 0;
    /// The weight in the lucky cat's bag.
    float Chance = 0;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Name", Name);
        archive("Description", Description);
        archive("Rarity", Rarity);
        archive("Path", Path);
        archive("BasePrice", BasePrice);
        archive("SalePrice", SalePrice);
        archive("Chance", Chance);
    }
};

}  // namespace Purrlane
