#pragma once

#include <string>
#include <vector>

#include "customers/baskets/delivery_type.h"
#include "foundation/data/base_data.h"

namespace Purrlane {

/// One kind of delivery basket.
struct DeliveryInfoData : BaseData {
    /// What shop packs and event rewards call it.
    std::string PackID;
    /// From 1, basic, to 5, amazing.
    int Rarity = 0;
    /// Seconds until it opens.
    int Time = 0;
    int BurntInOrder = 0;
    Purrlane::DeliveryType DeliveryType{};
    /// Item codes: the fish coins first, rarities in ascending order.
    std::vector<std::string> Contents;
    int PoolQuantity = 0;
    int XP = 0;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("PackID", PackID);
        archive("Rarity", Rarity);
        archive("Time", Time);
        archive("BurntInOrder", BurntInOrder);
        archive("DeliveryType", DeliveryType);
        archive("Contents", Contents);
        archive("PoolQuantity", PoolQuantity);
        archive("XP", XP);
    }
};

}  // namespace Purrlane
