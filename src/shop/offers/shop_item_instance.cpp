/*
 * Builds daily offers from three kinds of rows. An upgrade item or a piece of furniture is wrapped
 * in a pack made for it alone, while a pack from the table is used directly, so the shop can treat
 * every offer as a pack.
 */
#include "shop/offers/shop_item_instance.h"

#include "layout/furniture/furniture_info_data.h"
#include "shell/economy/item_info_instance.h"
#include "shell/economy/upgrade_item_data.h"

namespace Purrlane {

namespace {

// Works for any row with an `ID`, `Name` and `Description`; the caller supplies the type, currency
// and price.
template <class Row>
std::shared_ptr<ShopPackData> PackOfOne(const Row& row, ItemType itemType, ShopPackType packType, Currency currency,
                                        std::int64_t price) {
    auto pack = std::make_shared<ShopPackData>();
    pack->ID = row.ID;
    pack->Title = row.Name;
    pack->Description = row.Description;
    pack->PackType = packType;
    pack->PriceCurrency = currency;
    pack->Price = static_cast<float>(price);
    pack->Tier = -1;
    pack->Contents = {row.ID};
    // Filled at once because `CheckShopContainsItem` reads the first entry while later slots are
    // still being drawn, before the contents are parsed.
    pack->ContentList = {std::make_shared<ItemInfoInstance>(itemType, row.ID, 1)};
    return pack;
}

}  // namespace

ShopItemInstance::ShopItemInstance(const std::shared_ptr<UpgradeItemData>& item, DateTime dayCreated)
    : ItemInstance(item),
      ConstructedData(PackOfOne(*item, ItemType::UpgradeItem, ShopPackType::Item, Currency::SC, item->SalePrice)),
      DayCreated(dayCreated) {}

ShopItemInstance::ShopItemInstance(const std::shared_ptr<FurnitureInfoData>& furniture, DateTime dayCreated)
    : ItemInstance(furniture),
      ConstructedData(
          PackOfOne(*furniture, ItemType::Furniture, ShopPackType::Customisation, Currency::Tokens, furniture->Cost)),
      DayCreated(dayCreated) {}

// Shares the table's row and copies nothing, so a change made through the offer reaches the row.
ShopItemInstance::ShopItemInstance(const std::shared_ptr<Purrlane::ShopPackData>& pack, DateTime dayCreated)
    : ItemInstance(pack), ConstructedData(pack), DayCreated(dayCreated) {}

std::shared_ptr<ShopPackData> ShopItemInstance::ShopPackData() const {
    return IsConstructedData() ? ConstructedData : DataAs<Purrlane::ShopPackData>();
}

void ShopItemInstance::Fields(Archive& archive) {
    ItemInstance::Fields(archive);
    archive("ConstructedData", ConstructedData);
    archive("_dayCreatedProxy", DayCreated);
}

}  // namespace Purrlane
