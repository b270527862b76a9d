#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "foundation/data/base_data.h"
#include "shell/economy/currency.h"
#include "shop/offers/shop_pack_type.h"

namespace Purrlane {

struct ItemInfoInstance;

/// Something that the shop sells, for a currency of the game or through the store.
struct ShopPackData : BaseData {
    std::string Title;
    std::string Description;
    std::string ImagePath;
    /// The store's product id, empty for a pack paid in the game's currencies.
    std::string SKU;
    std::string DiscountSKU;
    Purrlane::SKUType SKUType{};
    float Price = 0;
    /// For club members, or 0 for none.
    float DiscountPrice = 0;
    Currency PriceCurrency{};
    int Order = 0;
    /// Seconds that a timed offer lasts, otherwise 0.
    std::int64_t Duration = 0;
    ShopPackType PackType{};
    bool Active = false;
    bool HighlightCard = false;
    float MinLevel = 0;
    float MaxLevel = 0;
    std::string AdjustToken;
    int Tier = 0;
    int PopupType = 0;
    /// Item codes.
    std::vector<std::string> Contents;
    /// The struck-through price, empty until it is first worked out.
    std::string LocalisedOldValueCurrencyString;

    /// `Contents` as items: filled on first need, and not saved.
    std::vector<std::shared_ptr<ItemInfoInstance>> ContentList;

    TimeSpan OfferDuration() const { return TimeSpan::FromSeconds(static_cast<double>(Duration)); }
    bool IsIAP() const { return !SKU.empty(); }
    bool IsComposite() const { return !ImagePath.empty() || Contents.size() > 1; }
    float GetPrice(bool useDiscount) const { return useDiscount ? DiscountPrice : Price; }
    std::string GetSku(bool useDiscount) const { return useDiscount ? DiscountSKU : SKU; }

    /// The regional prefix extends the common one, so a product id that has it already is left alone.
    void ReplaceSKU(std::string_view commonPredix, std::string_view ChinaOnlyPredix) {
        for (std::string* sku : {&SKU, &DiscountSKU}) {
            if (!Strings::Contains(*sku, ChinaOnlyPredix)) *sku = Strings::Replace(*sku, commonPredix, ChinaOnlyPredix);
        }
    }

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Title", Title);
        archive("Description", Description);
        archive("ImagePath", ImagePath);
        archive("SKU", SKU);
        archive("DiscountSKU", DiscountSKU);
        archive("SKUType", SKUType);
        archive("Price", Price);
        archive("DiscountPrice", DiscountPrice);
        archive("PriceCurrency", PriceCurrency);
        archive("Order", Order);
        archive("Duration", Duration);
        archive("PackType", PackType);
        archive("Active", Active);
        archive("HighlightCard", HighlightCard);
        archive("MinLevel", MinLevel);
        archive("MaxLevel", MaxLevel);
        archive("AdjustToken", AdjustToken);
        archive("Tier", Tier);
        archive("PopupType", PopupType);
        archive("Contents", Contents);
        archive("LocalisedOldValueCurrencyString", LocalisedOldValueCurrencyString);
    }
};

}  // namespace Purrlane
