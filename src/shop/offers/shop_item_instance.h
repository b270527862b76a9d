#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "shell/app/item_instance.h"
#include "shell/app/item_instance_provider.h"
#include "shop/offers/shop_pack_data.h"

namespace Purrlane {

struct FurnitureInfoData;
struct UpgradeItemData;

/// One daily offer. It is saved with its whole pack, so it stays as it was offered.
struct ShopItemInstance : ItemInstance {
    /// A pack made up for one item, or the table row that is offered.
    std::shared_ptr<Purrlane::ShopPackData> ConstructedData;
    /// In local time.
    DateTime DayCreated;

    ShopItemInstance() = default;
    ShopItemInstance(const std::shared_ptr<UpgradeItemData>& item, DateTime dayCreated);
    ShopItemInstance(const std::shared_ptr<FurnitureInfoData>& furniture, DateTime dayCreated);
    ShopItemInstance(const std::shared_ptr<Purrlane::ShopPackData>& pack, DateTime dayCreated);

    /// The constructed pack, else the linked row if that is a pack, else null.
    std::shared_ptr<Purrlane::ShopPackData> ShopPackData() const;
    bool IsConstructedData() const { return ConstructedData && !ConstructedData->ID.empty(); }
    float GetPrice(bool useDiscount) const { return ShopPackData()->GetPrice(useDiscount); }
    std::string GetSku(bool useDiscount) const { return ShopPackData()->GetSku(useDiscount); }

    void Fields(Archive& archive) override;
};

using ShopItemProvider = ItemInstanceProvider<ShopItemInstance>;

}  // namespace Purrlane
