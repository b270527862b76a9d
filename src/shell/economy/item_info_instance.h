#pragma once

#include <string>

#include "engine/core/archive.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/currency.h"
#include "shell/economy/item_type.h"

namespace Purrlane {

/// One item of a reward or a pack.
struct ItemInfoInstance {
    Purrlane::ItemType ItemType{};
    /// For a basket only the suffix of its code; empty for a currency.
    std::string ItemID;
    Purrlane::Currency Currency{};
    int Quantity = 0;

    ItemInfoInstance() = default;
    ItemInfoInstance(Purrlane::ItemType type, std::string id, Purrlane::Currency currency, int quantity)
        : ItemType(type), ItemID(std::move(id)), Currency(currency), Quantity(quantity) {}
    ItemInfoInstance(Purrlane::ItemType type, std::string id, int quantity)
        : ItemInfoInstance(type, std::move(id), {}, quantity) {}
    ItemInfoInstance(Purrlane::Currency currency, int quantity)
        : ItemInfoInstance(Purrlane::ItemType::GenericCurrency, {}, currency, quantity) {}

    void Fields(Archive& archive) {
        archive("ItemType", ItemType);
        archive("ItemID", ItemID);
        archive("Currency", Currency);
        archive("Quantity", Quantity);
    }
};

}  // namespace Purrlane
