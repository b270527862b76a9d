// The shop's purchases: paying from the wallet or through the store, handing over a pack's contents, the store's
// answers, and the store's products with their prices.
#include "shop/offers/shop_manager.h"

#include <algorithm>
#include <cmath>

#include "customers/baskets/delivery_manager.h"
#include "engine/core/log.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "platform/client/iap_manager.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "shell/app/global_settings.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/economy/transaction_instance.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shop/offers/shop_item_instance.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/shop_price_text.h"
#include "shop/offers/timed_shop_pack_instance.h"

namespace Purrlane {

// ---- Purchases

void ShopManager::Purchase(const std::string& ID, bool forceDiscount) {
    // Raised before the lookup, so listeners hear of the request even when no pack has this ID.
    OnPurchaseRequest.Raise(ShopEventArgs(ID, nullptr, {}));
    const auto pack = _dataManager->ShopPackDB.GetByID(ID);
    if (!pack) return Log::Warning("The shop has no pack {0}", ID);
    // The currency alone picks the route. A store purchase ends later, in the storefront
    // callbacks, while a wallet purchase is over when this call returns.
    if (pack->PriceCurrency == Currency::RealCurrency) return StorePurchase(pack, forceDiscount);
    WalletPurchase(pack, nullptr);
}

void ShopManager::Purchase(const std::shared_ptr<ShopItemInstance>& shopItemInstance, bool forceDiscount) {
    OnPurchaseRequest.Raise(ShopEventArgs(shopItemInstance, nullptr, {}));
    // A null offer is let through to here and ends as a null pack, after the request was raised
    // with it.
    const auto pack = shopItemInstance ? shopItemInstance->ShopPackData() : nullptr;
    if (!pack) return;
    if (pack->PriceCurrency == Currency::RealCurrency) return StorePurchase(pack, forceDiscount);
    // The offer goes along so that the wallet's events can carry it. The store route takes just
    // the pack, because the store answers with a product id and knows nothing of the offer.
    WalletPurchase(pack, shopItemInstance);
}

void ShopManager::StorePurchase(const PackPtr& pack, bool forceDiscount) {
    // A booster bought while one runs would be money for nothing.
    if (HoldsEventBooster(*pack) && IsEventBoosterActive())
        return OnStorePurchaseFailed(pack->SKU, Lumaro::IAPErrors::ProductUnavailable);
    // A member gets the discount product only where the pack has one, otherwise the ordinary one.
    // `forceDiscount` asks for it whether or not the player is a member.
    const bool discount = forceDiscount || (IsPlayerMember() && !pack->DiscountSKU.empty());
    const std::string sku = pack->GetSku(discount);
    // The store bridge is injected only if bound. Its absence is reported as a failed purchase, so
    // whoever waits for an answer gets one.
    if (!_iapManager) return OnStorePurchaseFailed(sku, Lumaro::IAPErrors::StoreNotInitialised);
    _iapManager->PurchaseProduct(sku);
}

// Takes the price first and grants afterwards, so a refused payment leaves the player with neither
// a loss nor the goods. Everything happens within the call, with one closing event: failed or
// complete.
void ShopManager::WalletPurchase(const PackPtr& pack, const std::shared_ptr<ShopItemInstance>& offer) {
    // Listeners get the daily offer itself when the purchase began with one, and the pack's ID
    // otherwise.
    const auto raise = [&](Event<const ShopEventArgs&>& event, Receipt payment, std::vector<Receipt> receipts) {
        offer ? event.Raise(ShopEventArgs(offer, std::move(payment), std::move(receipts)))
              : event.Raise(ShopEventArgs(pack->ID, std::move(payment), std::move(receipts)));
    };
    // A `DiscountPrice` of 0 means that there is none; without the second test a member would pay
    // 0 for such a pack.
    const bool discount = IsPlayerMember() && pack->DiscountPrice > 0;
    // The cast drops any fraction. A pack with Price 100 and DiscountPrice 80 costs a member 80,
    // which goes to the wallet as -80.
    const auto price = static_cast<std::int64_t>(pack->GetPrice(discount));
    const Receipt payment = _inventoryManager->ModifyCurrency(pack->PriceCurrency, -price);
    if (!payment || !payment->TransactionSuccessful) return raise(OnPurchaseFailed, nullptr, {});
    auto receipts = GivePackContents(*pack);
    // For a daily offer the event's "ShopPackID" holds the offer's `ItemID`, not the ID of the
    // pack behind it.
    _statisticsManager->SendEvent(TrackedEvent::ShopPurchase, {{"ShopPackID", offer ? offer->ItemID : pack->ID}});
    raise(OnPurchaseComplete, payment, std::move(receipts));
}

std::vector<ShopManager::Receipt> ShopManager::GivePackContents(const ShopPackData& pack) {
    // The pack is const here, so its contents are parsed into a copy and the caller's
    // `ContentList` stays empty. The list is passed on rather than the copy, so a pack without
    // contents ends with no receipts instead of coming back here.
    if (pack.ContentList.empty()) {
        auto parsed = pack;
        ParseContents(parsed);
        return GivePackContents(parsed.ContentList);
    }
    return GivePackContents(pack.ContentList);
}

std::vector<ShopManager::Receipt> ShopManager::GivePackContents(const ShopItemInstance& offer) {
    const auto pack = offer.ShopPackData();
    return pack ? GivePackContents(*pack) : std::vector<Receipt>{};
}

std::vector<ShopManager::Receipt> ShopManager::GivePackContents(
    const std::vector<std::shared_ptr<ItemInfoInstance>>& contents) {
    // Receipts follow the order of the contents, so receipt i belongs to content i. Only currency
    // fills one in; the other kinds leave a null in their place.
    std::vector<Receipt> receipts;
    for (const auto& content : contents) {
        Receipt receipt;
        switch (content->ItemType) {
            case ItemType::Cats: {
                // A cat is given once, whatever quantity the content states.
                ItemInfoInstance cat(ItemType::Cats, content->ItemID, 1);
                _itemManager->GiveItem(cat, true);
                break;
            }
            case ItemType::Furniture: _furnitureManager->GiveFurniture(content->ItemID, content->Quantity); break;
            case ItemType::GenericCurrency:
                receipt = _inventoryManager->ModifyCurrency(content->Currency, content->Quantity, true);
                break;
            case ItemType::UpgradeItem:
                // An ID that the database does not know gives nothing, but its null receipt is
                // still added, which keeps the positions in step.
                if (const auto item = _dataManager->UpgradeItemDB.GetByID(content->ItemID))
                    _inventoryManager->ModifyItem(item, content->Quantity);
                break;
            case ItemType::Delivery:
                if (_deliveryManager) {
                    const auto basket = _deliveryManager->GetInstantBasket(content->ItemID, false);
                    _deliveryManager->OpenEarnedDeliveryInstance(basket, true);
                }
                break;
            case ItemType::PlushSubscription: {
                // The item ID is fixed; only the quantity is taken from the content.
                ItemInfoInstance days(ItemType::PlushSubscription, "Plush", content->Quantity);
                _itemManager->GiveItem(days, true);
                break;
            }
            case ItemType::EventBooster:
                // The booster is a flag on the current event's tracker, not an item in the
                // inventory, so without a tracker there is nothing to set.
                if (const auto tracker = _worldManager->GetIGEventStatus()) tracker->EventBoosterActive = true;
                break;
            default:
                // A type without a case ends the whole grant. For currency, an unknown type and a
                // cat, the currency stays granted, the cat is not reached, and two receipts come
                // back.
                receipts.push_back(nullptr);
                Log::Warning("ShopManager.Purchase cannot give this item type at present");
                return receipts;
        }
        receipts.push_back(receipt);
    }
    return receipts;
}

// ---- The store's answers

void ShopManager::OnPurchaseCompleted(const std::string& sku) {
    // The ordinary and the discount product id both lead to the same pack, so a member's purchase
    // is granted like any other.
    const auto pack = GetShopPackForSKU(sku);
    if (!pack) {
        // Nothing to grant: the buttons that wait on the purchase still hear of its end.
        Log::Warning("The store completed a purchase of {0}, which no pack sells", sku);
        return RaiseFailure({}, Lumaro::IAPErrors::ProductUnavailable);
    }
    TrackStorePurchase(*pack, sku);
    auto receipts = GivePackContents(*pack);
    // Null for a pack that has no timed record, hence the tests below.
    const auto record = _worldManager->GetTimedInstanceForShopPackID(pack->ID);
    if (record) ++record->AmountPurchased;
    // A tiered purchase moves the player up a tier and sets the time of the next offer, counted
    // from now: with a `TieredIAPRushTime` of 600 it would be ten minutes ahead.
    if (pack->PackType == ShopPackType::TieredIAP) {
        _inventoryManager->IncrementIAPTier();
        _worldManager->SetNextTieredIAPTime(
            _timeManager->GetTime().AddSeconds(_dataManager->MiscConfigData->TieredIAPRushTime));
    }
    // Set by store purchases alone; the wallet route does not touch it.
    _inventoryManager->SetPlayerPaid();
    // Asked only after the grant, the count and the tier have changed, so the answer reflects this
    // purchase. The check stands first and therefore runs for packs without a record too.
    if (!IsShopPackAvailable(pack) && record) UpdateExpiredPopupPack(record);
    // Raised last, so listeners find the contents granted and the records up to date. The payment
    // is null because the store, not the wallet, took the money.
    OnPurchaseComplete.Raise(ShopEventArgs(pack->ID, nullptr, std::move(receipts)));
}

// The price is only reported: a store that does not give it never keeps the player from what they paid for.
void ShopManager::TrackStorePurchase(const ShopPackData& pack, const std::string& sku) {
    // Both texts stay empty when there is no store bridge or the product is not listed, and the
    // event is sent all the same.
    std::string price;
    std::string currencyCode;
    if (_iapManager && _iapManager->HasProduct(sku)) {
        // Even a listed product may have no price. Left uncaught, the exception would leave
        // `OnPurchaseCompleted` before it grants anything.
        try {
            price = FormatDecimal(_iapManager->getLocalisedPrice(sku));
        } catch (const std::out_of_range&) {
            Log::Warning("The store gives no price for {0}", sku);
        }
        currencyCode = _iapManager->getLocalisedCurrencyCode(sku);
    }
    _statisticsManager->SendEvent(TrackedEvent::ShopPurchase, {{"ShopPackID", pack.ID},
                                                               {"ShopPackPrice", price},
                                                               {"CurrencyCode", currencyCode},
                                                               {"SKU", sku},
                                                               {"AdjustToken", pack.AdjustToken}});
}

void ShopManager::OnStorePurchaseFailed(const std::string& sku, Lumaro::IAPErrors error) {
    // Refusals made by `StorePurchase` itself come through here as well as the store's own. An id
    // that is empty or belongs to no pack gives an empty pack ID, and the failure is still raised.
    RaiseFailure(sku.empty() ? std::string() : GetPackIDForSKU(sku), error);
}

void ShopManager::RaiseFailure(const std::string& packID, Lumaro::IAPErrors error) {
    // A wallet refusal does not pass through here, so listeners to this first event hear of store
    // failures only.
    OnIAPPurchaseFailed.Raise(IAPFailedEventArgs(packID, error));
    OnPurchaseFailed.Raise(ShopEventArgs(packID, nullptr, {}));
}

bool ShopManager::PlayerCanPurchase(const std::string& sku) {
    const auto pack = GetShopPackForSKU(sku);
    // The argument is a pack pointer, so this calls the overload that looks at the contents, not
    // this one again. A product that no pack sells cannot be bought.
    return pack && PlayerCanPurchase(pack);
}

void ShopManager::OnPromotedPurchaseBlocked(const std::string& /*sku*/) {
    if (!_modalDialogueManager) return;
    _modalDialogueManager->CreateAlertDialogue(_localizationManager->GetString("SHOP_CANNOT_PURCHASE_TITLE"),
                                               _localizationManager->GetString("SHOP_CANNOT_PURCHASE_DESC"), {});
}

void ShopManager::OnInitialiseFailed(Lumaro::IAPErrors /*error*/) {
    Log::Info("Shop initialization failed.");
}

// ---- Products

std::vector<std::string> ShopManager::SkusOfKind(SKUType kind) const {
    // Ordinary ids come first, then the discount ones: packs selling a with discount a2, and b
    // with none, give a, b, a2. Inactive packs are left out, and an id shared by two packs appears
    // twice.
    std::vector<std::string> skus;
    for (const auto& pack : _dataManager->ShopPackDB.Items) {
        if (pack->Active && pack->SKUType == kind && !pack->SKU.empty()) skus.push_back(pack->SKU);
    }
    for (const auto& pack : _dataManager->ShopPackDB.Items) {
        if (pack->Active && pack->SKUType == kind && !pack->DiscountSKU.empty()) skus.push_back(pack->DiscountSKU);
    }
    return skus;
}

std::vector<std::string> ShopManager::GetConsumableSkus() {
    return SkusOfKind(SKUType::Consumable);
}

std::vector<std::string> ShopManager::GetNonConsumableSkus() {
    return SkusOfKind(SKUType::NonConsumable);
}

std::vector<std::string> ShopManager::GetSubscriptionSkus() {
    return SkusOfKind(SKUType::Subscription);
}

ShopManager::PackPtr ShopManager::GetShopPackForSKU(const std::string& sku) const {
    // Packs without a discount have an empty `DiscountSKU`, so an empty id would otherwise match
    // the first of them.
    if (sku.empty()) return nullptr;
    // The first match in database order wins. Unlike the product lists above, this does not ask
    // for `Active`, so a purchase completed after its pack was switched off still finds it.
    for (const auto& pack : _dataManager->ShopPackDB.Items) {
        if (pack->SKU == sku || pack->DiscountSKU == sku) return pack;
    }
    return nullptr;
}

std::string ShopManager::GetPackIDForSKU(const std::string& sku) const {
    const auto pack = GetShopPackForSKU(sku);
    return pack ? pack->ID : std::string();
}

std::shared_ptr<TimedShopPackInstance> ShopManager::GetTimedShopPackInstanceForSKU(const std::string& sku) const {
    const auto pack = GetShopPackForSKU(sku);
    return pack ? _worldManager->GetTimedInstanceForShopPackID(pack->ID) : nullptr;
}

std::string ShopManager::GetLocalisedPriceStringForSKU(const std::string& sku) const {
    if (!_iapManager) {
        Log::Info("_iapManager is null!!!!");
        return {};
    }
    if (sku.empty()) {
        Log::Info(sku + " is null!!!!");
        return {};
    }
    // A product the store does not list has no price to show.
    if (!_iapManager->IsInitialised() || !_iapManager->HasProduct(sku)) return {};
    return _iapManager->getLocalisedPriceString(sku);
}

// Scales the store's local price by how much more the contents are worth than the pack costs.
// Contents worth 10 in a pack with Price 5 give a ratio of 2, so a local price of 400 becomes an
// old price of 800.
std::optional<std::string> ShopManager::GetLocalisedOldValueStringForShopPack(const PackPtr& pack) {
    // That store shows no struck-through prices.
    if (!pack || !pack->IsIAP() || _globalSettings->AmazonBuild()) return std::nullopt;
    // A text once worked out is kept in the pack and archived with it, so later calls end here
    // without asking the store.
    if (!pack->LocalisedOldValueCurrencyString.empty()) return pack->LocalisedOldValueCurrencyString;
    const std::string price = GetLocalisedPriceStringForSKU(pack->SKU);
    // This also covers a missing store bridge, which gives an empty price text; the use of
    // `_iapManager` further down depends on it.
    if (price.empty()) return std::nullopt;
    if (pack->ContentList.empty()) ParseContents(*pack);
    ItemInfoList contents;
    for (const auto& content : pack->ContentList) contents.push_back(*content);
    const float hc = _itemManager->GetHCValueOfPack(contents);
    const float usd = ItemManager::GetRoundedUSDValueOfHC(static_cast<int>(hc));
    const float ratio = usd / pack->Price;
    if (hc - usd > 1 && ratio < 1.1f) {
        pack->LocalisedOldValueCurrencyString.clear();
        return std::nullopt;
    }
    double localPrice = 0;
    try {
        localPrice = _iapManager->getLocalisedPrice(pack->SKU);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    // The fraction is dropped before rounding, so 129.9 counts as 129 and still goes by the finer
    // step.
    const int old = RoundOldPrice(static_cast<int>(ratio * localPrice));
    auto text = OldPriceText(old, price);
    if (!text) {
        pack->LocalisedOldValueCurrencyString.clear();
        return std::nullopt;
    }
    // Only a text that passed the currency check is kept. After a none the field stays empty, and
    // the next call works it out again.
    pack->LocalisedOldValueCurrencyString = *text;
    return text;
}

}  // namespace Purrlane
