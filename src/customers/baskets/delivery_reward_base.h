#pragma once

#include <memory>

#include "shell/economy/currency.h"
#include "shell/economy/item_info_instance.h"

namespace Purrlane {

struct CatInstance;
struct UpgradeItemData;

/// One reward granted by an opened basket, as the reveal shows it: a cat, an upgrade item or else a currency.
struct DeliveryRewardBase {
    std::shared_ptr<Purrlane::CatInstance> CatInstance;
    /// Before modifiers; the reveal shows 1 for a cat.
    int Amount = 0;
    /// The product of the modifiers applied when granting; 1 or less means none.
    float AmountModifier = 0;
    Purrlane::Currency Currency{};
    std::shared_ptr<UpgradeItemData> CatUpgradeItem;
    /// What was granted; granted again when the player doubles the basket.
    ItemInfoInstance GiftItemInstance;

    DeliveryRewardBase() = default;
    DeliveryRewardBase(std::shared_ptr<Purrlane::CatInstance> cat, int amount)
        : CatInstance(std::move(cat)), Amount(amount) {}
    DeliveryRewardBase(Purrlane::Currency currency, int amount, float modifier = 0)
        : Amount(amount), AmountModifier(modifier), Currency(currency) {}
    DeliveryRewardBase(std::shared_ptr<UpgradeItemData> item, int amount, float modifier = 0)
        : Amount(amount), AmountModifier(modifier), CatUpgradeItem(std::move(item)) {}

    bool IsCat() const { return CatInstance != nullptr; }
    bool IsUpgradeItem() const { return !IsCat() && CatUpgradeItem != nullptr; }
    bool IsCurrency() const { return !IsCat() && !IsUpgradeItem(); }
};

}  // namespace Purrlane
