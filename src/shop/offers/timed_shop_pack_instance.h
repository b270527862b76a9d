/*
 * Keeps the record of one timed offer: the pack it is for, its first day and how much of it was
 * bought.
 */
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "shell/app/item_instance.h"
#include "shell/app/item_instance_provider.h"
#include "shop/offers/shop_pack_data.h"

namespace Purrlane {

/// An offer that is live from `DayCreated` for its pack's `OfferDuration`.
struct TimedShopPackInstance : ItemInstance {
    std::string ShopPackID;
    /// In local time.
    DateTime DayCreated;
    // The info panel offers a starter or tiered pack only while this is 0.
    int AmountPurchased = 0;
    std::shared_ptr<Purrlane::ShopPackData> ShopPackData;
    bool PopupShowed = false;

    // Leaves the id empty and the pack null until they are filled in.
    TimedShopPackInstance() = default;
    TimedShopPackInstance(std::string shopPackID, std::shared_ptr<Purrlane::ShopPackData> pack, DateTime dayCreated)
        : ShopPackID(std::move(shopPackID)), DayCreated(dayCreated), ShopPackData(std::move(pack)) {}

    void Fields(Archive& archive) override {
        ItemInstance::Fields(archive);
        archive("ShopPackID", ShopPackID);
        archive("AmountPurchased", AmountPurchased);
        // The key is `_dayCreatedProxy`, not the member's name, and must stay as it is if the
        // member is renamed.
        archive("_dayCreatedProxy", DayCreated);
        archive("ShopPackData", ShopPackData);
        archive("PopupShowed", PopupShowed);
    }
};

using TimedShopPackProvider = ItemInstanceProvider<TimedShopPackInstance>;

}  // namespace Purrlane
