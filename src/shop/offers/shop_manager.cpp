#include "shop/offers/shop_manager.h"

#include <algorithm>
#include <cmath>

#include "customers/baskets/delivery_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_manager.h"
#include "platform/client/iap_manager.h"
#include "platform/client/platform_server.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/economy/transaction_instance.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_manager.h"
#include "shop/membership/plush_manager.h"
#include "shop/offers/shop_item_instance.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/shop_price_text.h"
#include "shop/offers/timed_shop_pack_instance.h"

namespace Purrlane {

namespace {

/// Event packs are chosen by the event's length: the first for three days, the next for four, and so on.
constexpr std::int64_t EventPackBaseSeconds = 259200;
constexpr std::int64_t SecondsPerDay = 86400;
/// Tells the shop's stream from the host's own next draws.
constexpr std::uint64_t ShopStreamSalt = 0x5a0b5eedULL;

bool IsTimedStoreType(ShopPackType type) {
    return type == ShopPackType::StarterPack || type == ShopPackType::TieredIAP || type == ShopPackType::Event;
}

}  // namespace

void ShopManager::OnInjected() {
    // A stream of its own, forked from the host's without drawing from it, so that the shop's draws leave the
    // café's chance as it was.
    _random = RandomGenerator(RandomGenerator(Random::Generator()).Next() ^ ShopStreamSalt);
    _startableManager->RegisterForStartup(this);
    if (_igEventManager) _igEventManager->OnNewEventStarted.Subscribe(this, &ShopManager::HandleNewEventStarted);
}

void ShopManager::HandleNewEventStarted() {
    if (_gameStarted) ForceReloadShop();
}

void ShopManager::GameStarted() {
    InitialisePurchasing();
    const int version = _dataManager->MiscConfigData->ShopListingVersionNumber;
    if (_inventoryManager->GetCurrentShopVersion() < version) {
        _inventoryManager->SetShopVersion(version);
        ForceReloadShop();
    }
    LoadShopItemInstances();
    CacheItemInfoForShopPacks();
    _gameStarted = true;
}

void ShopManager::InitialisePurchasing() {
    if (!_iapManager) return;
    _iapManager->InitialisePurchasing(Ref<Lumaro::IQuillmoorStorefront>(this),
                                      Ref<Lumaro::IPlatformServer>(_platformServer.ToRef()));
}

bool ShopManager::IAPManagerIsInitialised() const {
    return _iapManager && _iapManager->IsInitialised();
}

// ---- Daily offers

void ShopManager::LoadShopItemInstances() {
    _shopItemInstances = *_worldManager->GetAllShopItems(false);
    const DateTime today = _timeManager->GetLocalisedTime().Date();
    const bool stale = _shopItemInstances.empty() ||
                       std::ranges::any_of(_shopItemInstances,
                                           [today](const auto& offer) { return offer->DayCreated.Date() != today; });
    if (!stale) return;
    RemoveAllShopItems();
    CreateNewShopItems();
}

void ShopManager::CacheItemInfoForShopPacks() {
    for (const auto& pack : _dataManager->ShopPackDB.Items) {
        if (pack->ContentList.empty()) ParseContents(*pack);
    }
    const auto saved = _worldManager->GetAllShopItems(false);
    for (const auto& offer : *saved) {
        if (const auto pack = offer->ShopPackData()) ParseContents(*pack);
    }
    _shopItemInstances = *saved;
}

void ShopManager::ParseContents(ShopPackData& pack) {
    pack.ContentList.clear();
    for (auto& item : _itemManager->CreateGiftItemInstanceListForAllContents(pack.Contents))
        pack.ContentList.push_back(std::make_shared<ItemInfoInstance>(std::move(item)));
}

void ShopManager::GetNewItems() {
    RemoveAllShopItems();
    CreateNewShopItems();
}

void ShopManager::RemoveAllShopItems() {
    _shopItemInstances.clear();
    _worldManager->RemoveAllShopItems();
}

void ShopManager::AddShopItem(const std::shared_ptr<ShopItemInstance>& offer) {
    _shopItemInstances.push_back(offer);
    _worldManager->AddShopItem(offer);
}

void ShopManager::CreateNewShopItems() {
    const DateTime now = _timeManager->GetLocalisedTime();
    const auto itemSlots =
        std::min(_itemManager->GetAvailableCatUpgradeItems().size(), PacksOfType(ShopPackType::Item).size());
    for (std::size_t slot = 0; slot < itemSlots; ++slot) {
        // A slot with no item to offer is left out.
        if (const auto item = GetUpgradeItem(static_cast<int>(slot)))
            AddShopItem(std::make_shared<ShopItemInstance>(item, now));
    }
    for (const auto& pack : PacksOfType(ShopPackType::Delivery))
        AddShopItem(std::make_shared<ShopItemInstance>(pack, now));
    const int furnitureSlots = static_cast<int>(PacksOfType(ShopPackType::Customisation).size());
    const bool member = IsPlayerMember();
    for (int slot = 0; slot < furnitureSlots; ++slot) {
        // With no rotation piece left, the slot is left out.
        if (const auto piece = GetRandomFurnitureItem(member && slot == furnitureSlots - 1))
            AddShopItem(std::make_shared<ShopItemInstance>(piece, now));
    }
    for (const auto type : {ShopPackType::Other, ShopPackType::SurveyOffer}) {
        for (const auto& pack : PacksOfType(type)) AddShopItem(std::make_shared<ShopItemInstance>(pack, now));
    }
    CacheItemInfoForShopPacks();
}

std::vector<ShopManager::PackPtr> ShopManager::PacksOfType(ShopPackType type) const {
    std::vector<PackPtr> packs;
    for (const auto& pack : _dataManager->ShopPackDB.Items) {
        if (pack->PackType == type) packs.push_back(pack);
    }
    return packs;
}

std::vector<ItemRarity> ShopManager::RaritiesForSlot(int slot) {
    switch (slot) {
        case 2: return {ItemRarity::Common, ItemRarity::Uncommon};
        case 3: return {ItemRarity::Rare, ItemRarity::Epic, ItemRarity::Legendary};
        default: return {ItemRarity::CommonTrait};
    }
}

// Slots 2 and 3 fall back to the rarities of the slot below them, down to the trait items; with none of those
// either, the slot has no item.
std::shared_ptr<UpgradeItemData> ShopManager::GetUpgradeItem(int slot) {
    auto candidates = _itemManager->GetAvailableCatUpgradeItemsOfRarity(RaritiesForSlot(slot));
    while (candidates.empty() && slot > 1) {
        slot = slot == 2 ? 0 : slot - 1;
        candidates = _itemManager->GetAvailableCatUpgradeItemsOfRarity(RaritiesForSlot(slot));
    }
    while (!candidates.empty()) {
        const auto index = static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())));
        const auto item = candidates[index];
        if (candidates.size() < 2 || !CheckShopContainsItem(item->ID)) return item;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return nullptr;
}

std::shared_ptr<FurnitureInfoData> ShopManager::GetRandomFurnitureItem(bool membersOnly) {
    std::vector<std::shared_ptr<FurnitureInfoData>> candidates;
    for (const auto& piece : _dataManager->FurnitureDB.Items) {
        if (piece->IsPlushCustomisation == membersOnly && IsFurnitureItemAvailableForPurchase(*piece))
            candidates.push_back(piece);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
}

bool ShopManager::IsFurnitureItemAvailableForPurchase(const FurnitureInfoData& furniture) {
    const int level = std::max(static_cast<int>(PlayerLevel()), CONSIDERED_LEVEL_FOR_FURNITURE);
    if (furniture.LevelUnlocked > level || furniture.ObtainMethod != FurnitureObtainMethod::ShopRotation) return false;
    if (std::ranges::any_of(_shopItemInstances, [&](const auto& offer) { return offer->ItemID == furniture.ID; }))
        return false;
    const bool environment =
        furniture.FurnitureType == FurnitureType::WorldFloor || furniture.FurnitureType == FurnitureType::WorldWall;
    return !environment || !_worldManager->HasUnlockedFurnitureForID(furniture.ID);
}

bool ShopManager::CheckShopContainsItem(const std::string& itemID) const {
    return std::ranges::any_of(_shopItemInstances, [&itemID](const auto& offer) {
        const auto pack = offer->ShopPackData();
        return pack && !pack->ContentList.empty() && pack->ContentList.front()->ItemID == itemID;
    });
}

float ShopManager::PlayerLevel() const {
    return _inventoryManager->GetPlayerLevel();
}

bool ShopManager::IsPlayerMember() const {
    return _plushManager && _plushManager->IsPlayerPlush();
}

// ---- Availability

bool ShopManager::IsShopPackAvailable(const PackPtr& pack) {
    if (!pack || !pack->Active) return false;
    if (pack->Duration > 0) return CheckIfAvailableAndMaybeCreateTimedShopPack(pack);
    return PlayerCanPurchase(pack);
}

bool ShopManager::IsTimedOfferLive(const TimedShopPackInstance& record) const {
    const auto pack = _dataManager->ShopPackDB.GetByID(record.ShopPackID);
    return pack && _timeManager->GetLocalisedTime() < record.DayCreated + pack->OfferDuration();
}

bool ShopManager::CheckIfAvailableAndMaybeCreateTimedShopPack(const PackPtr& pack) {
    if (!PlayerCanPurchase(pack)) return false;
    if (const auto record = _worldManager->GetTimedInstanceForShopPackID(pack->ID)) {
        if (IsTimedStoreType(pack->PackType) && record->AmountPurchased > 0) return false;
        return IsTimedOfferLive(*record);
    }
    const float level = PlayerLevel();
    if ((pack->MinLevel > 0 && level < pack->MinLevel) || (pack->MaxLevel > 0 && level > pack->MaxLevel)) return false;
    const auto record = std::make_shared<TimedShopPackInstance>(pack->ID, pack, _timeManager->GetLocalisedTime());
    _worldManager->AddTimedShopPack(record);
    UpdatePopupPack(record);
    return true;
}

bool ShopManager::PlayerCanPurchase(const PackPtr& pack) {
    if (!pack) return false;
    if (pack->ContentList.empty()) ParseContents(*pack);
    // The club's cat welcomes a new member: one who rejoins has it already, and may still rejoin.
    const bool catsMatter = pack->PackType != ShopPackType::Plush;
    for (const auto& content : pack->ContentList) {
        if (catsMatter && content->ItemType == ItemType::Cats && !PlayerCanPurchasePackContainingCatID(content->ItemID))
            return false;
        if (content->ItemType == ItemType::Furniture && !PlayerCanPurchasePackContainingFurnitureID(content->ItemID))
            return false;
        // A second booster would change nothing while the first runs.
        if (content->ItemType == ItemType::EventBooster && IsEventBoosterActive()) return false;
    }
    return true;
}

bool ShopManager::IsEventBoosterActive() const {
    const auto tracker = _worldManager->GetIGEventStatus();
    return tracker && tracker->EventBoosterActive;
}

bool ShopManager::PlayerCanPurchasePackContainingCatID(const std::string& catID) const {
    return !_worldManager->HasPlayerUnlockedCat(catID);
}

bool ShopManager::PlayerCanPurchasePackContainingFurnitureID(const std::string& furnitureID) const {
    const auto piece = _dataManager->FurnitureDB.GetByID(furnitureID);
    if (!piece) return true;
    const bool once = piece->FurnitureType == FurnitureType::WorldFloor ||
                      piece->FurnitureType == FurnitureType::WorldWall || piece->OneOff;
    return !once || !_worldManager->HasUnlockedFurnitureForID(furnitureID);
}

// ---- The store list

std::vector<std::string> ShopManager::GetActiveAndAvailableIAPPacks(bool /*debugForceKeepIAPTier*/) {
    std::vector<std::string> result;
    std::vector<std::string> starters;
    for (const auto& pack : _dataManager->ShopPackDB.Items) {
        if (!pack->IsIAP()) continue;
        const auto type = pack->PackType;
        if (type == ShopPackType::StarterPack) {
            if (IsShopPackAvailable(pack)) starters.push_back(pack->ID);
        } else if (type != ShopPackType::TieredIAP && type != ShopPackType::Plush && type != ShopPackType::Event) {
            if (IsShopPackAvailable(pack)) result.push_back(pack->ID);
        }
    }

    std::vector<std::shared_ptr<TimedShopPackInstance>> expired;
    std::shared_ptr<TimedShopPackInstance> currentTiered;
    for (const auto& record : _worldManager->GetCurrentTimedTieredShopPacks()) {
        const auto pack = _dataManager->ShopPackDB.GetByID(record->ShopPackID);
        if (!pack) {
            expired.push_back(record);
            continue;
        }
        const bool liveAndUnbought = IsTimedOfferLive(*record) && record->AmountPurchased == 0;
        if (pack->PackType == ShopPackType::Event) {
            if (liveAndUnbought && IsRegularEventActive() && !IsEventBoosterActive()) {
                UpdatePopupPack(record);
            } else {
                expired.push_back(record);
            }
        } else if (pack->PackType == ShopPackType::TieredIAP) {
            if (liveAndUnbought) {
                UpdatePopupPack(record);
                currentTiered = record;
            } else {
                expired.push_back(record);
            }
        }
    }

    const DateTime now = _timeManager->GetTime();
    for (const auto& id : starters) {
        result.push_back(id);
        if (const auto record = _worldManager->GetTimedInstanceForShopPackID(id)) UpdatePopupPack(record);
        _worldManager->SetNextTieredIAPTime(now.AddSeconds(static_cast<double>(TIERED_IAP_DELAY_SECONDS)));
    }
    for (const auto& record : expired) {
        UpdateExpiredPopupPack(record);
        _worldManager->RemoveTimedShopPack(record);
    }

    if (starters.empty()) {
        if (currentTiered) {
            result.push_back(currentTiered->ShopPackID);
        } else if (PlayerLevel() >= TIERED_IAP_LEVEL_REQUIREMENT && now > _worldManager->GetNextTieredIAPTime()) {
            const std::string id = GetNewValidTieredIAP();
            _worldManager->SetNextTieredIAPTime(now.AddSeconds(_dataManager->MiscConfigData->TieredIAPGapTime));
            if (!id.empty() && IsShopPackAvailable(_dataManager->ShopPackDB.GetByID(id))) {
                result.push_back(id);
                _statisticsManager->SendEvent(TrackedEvent::TieredIAPCreated, {{"packID", id}});
            }
        }
    }

    if (const auto eventPack = ChooseEventPack()) result.push_back(*eventPack);
    return result;
}

std::optional<std::string> ShopManager::ChooseEventPack() {
    if (!_igEventManager || !_igEventManager->ShouldShowEventBoosterPack() || !_igEventManager->ActiveIGEvent)
        return std::nullopt;
    return EventPackForDuration(
        TimeSpan::FromSeconds(static_cast<double>(_igEventManager->ActiveIGEvent->EventDuration)));
}

std::optional<std::string> ShopManager::EventPackForDuration(TimeSpan eventDuration) {
    std::vector<PackPtr> eventPacks;
    for (const auto& pack : PacksOfType(ShopPackType::Event)) {
        if (pack->IsIAP()) eventPacks.push_back(pack);
    }
    if (eventPacks.empty()) return std::nullopt;
    if (const auto tracker = _worldManager->GetIGEventStatus(); tracker && !tracker->EventPackHasBeenCreated) {
        tracker->EventPackHasBeenCreated = true;
        tracker->EventBoosterCreateTime = _timeManager->GetTime();
    }
    const auto seconds = static_cast<std::int32_t>(static_cast<std::int64_t>(eventDuration.TotalSeconds()));
    const std::int64_t d = static_cast<std::int64_t>(seconds) - EventPackBaseSeconds;
    const std::int64_t index = d / SecondsPerDay;
    const auto& choice = d >= -(SecondsPerDay - 1) && index < static_cast<std::int64_t>(eventPacks.size())
                             ? eventPacks[static_cast<std::size_t>(index)]
                             : eventPacks.back();
    if (!IsShopPackAvailable(choice)) return std::nullopt;
    return choice->ID;
}

bool ShopManager::IsRegularEventActive() const {
    return _igEventManager && _igEventManager->EventIsActive && _igEventManager->ActiveIGEvent &&
           _igEventManager->ActiveIGEvent->EventType == IGEventType::RegularEvent;
}

std::string ShopManager::GetNewValidTieredIAP() {
    const int tier = _inventoryManager->GetIAPTier();
    const std::string last = _inventoryManager->GetLastIAPID();
    const float level = PlayerLevel();
    std::vector<PackPtr> candidates;
    for (const auto& pack : _dataManager->ShopPackDB.Items) {
        if (pack->Active && pack->IsIAP() && pack->PackType == ShopPackType::TieredIAP &&
            (pack->Tier == 0 || pack->Tier == tier) && pack->MinLevel <= level && pack->ID != last)
            candidates.push_back(pack);
    }
    if (candidates.empty()) return {};
    const auto& choice = candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
    _inventoryManager->SetLastIAPID(choice->ID);
    return choice->ID;
}

void ShopManager::ForceReloadShop() {
    _shopItemInstances.clear();
    _worldManager->RemoveAllShopItems();
    // The side buttons of the dropped offers go with them, so that a remade offer has only its own.
    for (const auto& record : _worldManager->GetCurrentTimedTieredShopPacks()) UpdateExpiredPopupPack(record);
    _worldManager->RemoveAllTimedShopPacks();
    CreateNewShopItems();
    GetActiveAndAvailableIAPPacks(false);
}

void ShopManager::HandlePlayerLevelUp(float /*newLevel*/) {
    GetActiveAndAvailableIAPPacks(false);
}

ShopManager::PackPtr ShopManager::GetShopPackForTimedShopPackInstance(const TimedShopPackInstance& record) const {
    return _dataManager->ShopPackDB.GetByID(record.ShopPackID);
}

std::shared_ptr<TimedShopPackInstance> ShopManager::GetTimedShopPackInstanceForShopPack(
    const ShopPackData& pack) const {
    return _worldManager->GetTimedInstanceForShopPackID(pack.ID);
}

void ShopManager::UpdatePopupPack(const std::shared_ptr<TimedShopPackInstance>& record) {
    if (const auto pack = _dataManager->ShopPackDB.GetByID(record->ShopPackID)) record->ShopPackData = pack;
    if (!record->ShopPackData || record->ShopPackData->PopupType == 0) return;
    if (!record->PopupShowed) {
        if (_menuManager) _menuManager->OpenPopupPack(record, false);
        if (_hudUIController) _hudUIController->CreatePopupPackSideButton(record, false);
        record->PopupShowed = true;
    } else if (_hudUIController && !_hudUIController->HasPopupSideButton(record)) {
        _hudUIController->CreatePopupPackSideButton(record, false);
    }
}

void ShopManager::UpdateExpiredPopupPack(const std::shared_ptr<TimedShopPackInstance>& record) {
    const auto pack = record->ShopPackData ? record->ShopPackData : GetShopPackForTimedShopPackInstance(*record);
    if (!pack || pack->PopupType == 0) return;
    if (_hudUIController && _hudUIController->HasPopupSideButton(record)) {
        _hudUIController->DestroyPopupPackSideButton(record);
    }
}

// ---- Purchases

void ShopManager::Purchase(const std::string& ID, bool forceDiscount) {
    OnPurchaseRequest.Raise(ShopEventArgs(ID, nullptr, {}));
    const auto pack = _dataManager->ShopPackDB.GetByID(ID);
    if (!pack) return Log::Warning("The shop has no pack {0}", ID);
    if (pack->PriceCurrency == Currency::RealCurrency) return StorePurchase(pack, forceDiscount);
    WalletPurchase(pack, nullptr);
}

void ShopManager::Purchase(const std::shared_ptr<ShopItemInstance>& shopItemInstance, bool forceDiscount) {
    OnPurchaseRequest.Raise(ShopEventArgs(shopItemInstance, nullptr, {}));
    const auto pack = shopItemInstance ? shopItemInstance->ShopPackData() : nullptr;
    if (!pack) return;
    if (pack->PriceCurrency == Currency::RealCurrency) return StorePurchase(pack, forceDiscount);
    WalletPurchase(pack, shopItemInstance);
}

void ShopManager::StorePurchase(const PackPtr& pack, bool forceDiscount) {
    // A booster bought while one runs would be money for nothing.
    if (!PlayerCanPurchase(pack)) return OnStorePurchaseFailed(pack->SKU, Lumaro::IAPErrors::ProductUnavailable);
    const bool discount = forceDiscount || (IsPlayerMember() && !pack->DiscountSKU.empty());
    const std::string sku = pack->GetSku(discount);
    if (!_iapManager) return OnStorePurchaseFailed(sku, Lumaro::IAPErrors::StoreNotInitialised);
    _iapManager->PurchaseProduct(sku);
}

void ShopManager::WalletPurchase(const PackPtr& pack, const std::shared_ptr<ShopItemInstance>& offer) {
    const auto raise = [&](Event<const ShopEventArgs&>& event, Receipt payment, std::vector<Receipt> receipts) {
        offer ? event.Raise(ShopEventArgs(offer, std::move(payment), std::move(receipts)))
              : event.Raise(ShopEventArgs(pack->ID, std::move(payment), std::move(receipts)));
    };
    const bool discount = IsPlayerMember() && pack->DiscountPrice > 0;
    const auto price = static_cast<std::int64_t>(pack->GetPrice(discount));
    const Receipt payment = _inventoryManager->ModifyCurrency(pack->PriceCurrency, -price);
    if (!payment || !payment->TransactionSuccessful) return raise(OnPurchaseFailed, nullptr, {});
    auto receipts = GivePackContents(*pack);
    _statisticsManager->SendEvent(TrackedEvent::ShopPurchase, {{"ShopPackID", offer ? offer->ItemID : pack->ID}});
    raise(OnPurchaseComplete, payment, std::move(receipts));
}

std::vector<ShopManager::Receipt> ShopManager::GivePackContents(const ShopPackData& pack) {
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
    std::vector<Receipt> receipts;
    for (const auto& content : contents) {
        Receipt receipt;
        switch (content->ItemType) {
            case ItemType::Cats: {
                ItemInfoInstance cat(ItemType::Cats, content->ItemID, 1);
                _itemManager->GiveItem(cat, true);
                break;
            }
            case ItemType::Furniture: _furnitureManager->GiveFurniture(content->ItemID, content->Quantity); break;
            case ItemType::GenericCurrency:
                receipt = _inventoryManager->ModifyCurrency(content->Currency, content->Quantity, true);
                break;
            case ItemType::UpgradeItem:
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
                ItemInfoInstance days(ItemType::PlushSubscription, "Plush", content->Quantity);
                _itemManager->GiveItem(days, true);
                break;
            }
            case ItemType::EventBooster:
                if (const auto tracker = _worldManager->GetIGEventStatus()) tracker->EventBoosterActive = true;
                break;
            default:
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
    const auto pack = GetShopPackForSKU(sku);
    if (!pack) {
        // Nothing to grant: the buttons that wait on the purchase still hear of its end.
        Log::Warning("The store completed a purchase of {0}, which no pack sells", sku);
        return RaiseFailure({}, Lumaro::IAPErrors::ProductUnavailable);
    }
    TrackStorePurchase(*pack, sku);
    auto receipts = GivePackContents(*pack);
    const auto record = _worldManager->GetTimedInstanceForShopPackID(pack->ID);
    if (record) ++record->AmountPurchased;
    if (pack->PackType == ShopPackType::TieredIAP) {
        _inventoryManager->IncrementIAPTier();
        _worldManager->SetNextTieredIAPTime(
            _timeManager->GetTime().AddSeconds(_dataManager->MiscConfigData->TieredIAPRushTime));
    }
    _inventoryManager->SetPlayerPaid();
    if (!IsShopPackAvailable(pack) && record) UpdateExpiredPopupPack(record);
    OnPurchaseComplete.Raise(ShopEventArgs(pack->ID, nullptr, std::move(receipts)));
}

// The price is only reported: a store that does not give it never keeps the player from what they paid for.
void ShopManager::TrackStorePurchase(const ShopPackData& pack, const std::string& sku) {
    std::string price;
    std::string currencyCode;
    if (_iapManager && _iapManager->HasProduct(sku)) {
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
    RaiseFailure(sku.empty() ? std::string() : GetPackIDForSKU(sku), error);
}

void ShopManager::RaiseFailure(const std::string& packID, Lumaro::IAPErrors error) {
    OnIAPPurchaseFailed.Raise(IAPFailedEventArgs(packID, error));
    OnPurchaseFailed.Raise(ShopEventArgs(packID, nullptr, {}));
}

bool ShopManager::PlayerCanPurchase(const std::string& sku) {
    const auto pack = GetShopPackForSKU(sku);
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
    if (sku.empty()) return nullptr;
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

std::optional<std::string> ShopManager::GetLocalisedOldValueStringForShopPack(const PackPtr& pack) {
    if (!pack || !pack->IsIAP()) return std::nullopt;
    if (!pack->LocalisedOldValueCurrencyString.empty()) return pack->LocalisedOldValueCurrencyString;
    const std::string price = GetLocalisedPriceStringForSKU(pack->SKU);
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
    const int old = RoundOldPrice(static_cast<int>(ratio * localPrice));
    auto text = OldPriceText(old, price);
    if (!text) {
        pack->LocalisedOldValueCurrencyString.clear();
        return std::nullopt;
    }
    pack->LocalisedOldValueCurrencyString = *text;
    return text;
}

}  // namespace Purrlane
