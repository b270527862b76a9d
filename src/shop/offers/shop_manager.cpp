/*
 * Decides what the shop sells. Daily offers are drawn into slots and kept both here and in the
 * world manager, and they are replaced when the local date changes. Timed packs get a saved record
 * the first time they are found available, and that record decides how long they last.
 * `GetActiveAndAvailableIAPPacks` builds the list of store packs, and on the way it creates
 * records, opens popups and drops expired records, so some callers run it for these effects alone.
 * A forced reload clears both kinds of offer and builds them again.
 */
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
#include "shell/app/global_settings.h"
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

// For these types a single purchase closes the timed offer, even with time left on it.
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
    // An event that starts before `GameStarted` is done needs no reload of its own, and the
    // startup steps are not interrupted by one.
    if (_gameStarted) ForceReloadShop();
}

void ShopManager::GameStarted() {
    InitialisePurchasing();
    const int version = _dataManager->MiscConfigData->ShopListingVersionNumber;
    // A raised listing version throws the old offers away once: with 4 saved and 5 in the table
    // the shop is rebuilt and 5 is saved, so the next start skips this. The load below then finds
    // offers made today and keeps them.
    if (_inventoryManager->GetCurrentShopVersion() < version) {
        _inventoryManager->SetShopVersion(version);
        ForceReloadShop();
    }
    LoadShopItemInstances();
    CacheItemInfoForShopPacks();
    _gameStarted = true;
}

void ShopManager::InitialisePurchasing() {
    // Without a purchase manager the store never counts as initialised, and the club's `Tick`
    // stops at that test.
    if (!_iapManager) return;
    _iapManager->InitialisePurchasing(Ref<Lumaro::IQuillmoorStorefront>(this),
                                      Ref<Lumaro::IPlatformServer>(_platformServer.ToRef()));
}

bool ShopManager::IAPManagerIsInitialised() const {
    return _iapManager && _iapManager->IsInitialised();
}

// ---- Daily offers

void ShopManager::LoadShopItemInstances() {
    // A single offer from another date replaces the whole set. Offers made at 23:50 are stale at
    // 00:05, and so are offers dated ahead of a clock that was set back.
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
    // Rows of the table are parsed only while they have no contents, but the contents of saved
    // offers are built anew each time.
    for (const auto& pack : _dataManager->ShopPackDB.Items) {
        if (pack->ContentList.empty()) ParseContents(*pack);
    }
    const auto saved = _worldManager->GetAllShopItems(false);
    for (const auto& offer : *saved) {
        const auto pack = offer->ShopPackData();
        if (!pack) continue;
        ParseContents(*pack);
        // A saved offer keeps a copy of its pack's row; a picture that has changed since is taken from the table.
        if (const auto row = _dataManager->ShopPackDB.GetByID(pack->ID)) pack->ImagePath = row->ImagePath;
    }
    _shopItemInstances = *saved;
}

void ShopManager::ParseContents(ShopPackData& pack) {
    // Cleared first, so that parsing a pack again does not double its contents.
    pack.ContentList.clear();
    for (auto& item : _itemManager->CreateGiftItemInstanceListForAllContents(pack.Contents))
        pack.ContentList.push_back(std::make_shared<ItemInfoInstance>(std::move(item)));
}

void ShopManager::GetNewItems() {
    // Renews the daily offers only; the timed packs keep their records, unlike in
    // `ForceReloadShop`.
    RemoveAllShopItems();
    CreateNewShopItems();
}

void ShopManager::RemoveAllShopItems() {
    _shopItemInstances.clear();
    _worldManager->RemoveAllShopItems();
}

void ShopManager::AddShopItem(const std::shared_ptr<ShopItemInstance>& offer) {
    // Both lists must grow together: the local one is what the duplicate checks read while the
    // remaining slots are being drawn.
    _shopItemInstances.push_back(offer);
    _worldManager->AddShopItem(offer);
}

void ShopManager::CreateNewShopItems() {
    const DateTime now = _timeManager->GetLocalisedTime();
    // The table's `Item` rows serve only as a count of slots. Four rows with two upgrade items
    // available give two slots. Old offers are not cleared here, so callers do that first.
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
    // Comes last, when every offer is saved, because it reads the saved list back and puts it in
    // place of the local one.
    CacheItemInfoForShopPacks();
}

std::vector<ShopManager::PackPtr> ShopManager::PacksOfType(ShopPackType type) const {
    // Keeps the order of the table, on which the choice of an event pack relies, and does not look
    // at `Active`.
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
        // Slot 3 tries slot 2's rarities next, and slot 2 goes straight to 0, since slot 1 has the
        // same rarities as slot 0.
        slot = slot == 2 ? 0 : slot - 1;
        candidates = _itemManager->GetAvailableCatUpgradeItemsOfRarity(RaritiesForSlot(slot));
    }
    while (!candidates.empty()) {
        const auto index = static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())));
        const auto item = candidates[index];
        // The last candidate is taken without a check, so a repeated item is preferred to an empty
        // slot. With two candidates of which one is on sale already, drawing that one removes it
        // and the other is returned.
        if (candidates.size() < 2 || !CheckShopContainsItem(item->ID)) return item;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return nullptr;
}

std::shared_ptr<FurnitureInfoData> ShopManager::GetRandomFurnitureItem(bool membersOnly) {
    std::vector<std::shared_ptr<FurnitureInfoData>> candidates;
    for (const auto& piece : _dataManager->FurnitureDB.Items) {
        // The flag must match exactly: a members' piece never lands in an ordinary slot, nor an
        // ordinary piece in the members' slot.
        if (piece->IsPlushCustomisation == membersOnly && IsFurnitureItemAvailableForPurchase(*piece))
            candidates.push_back(piece);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
}

bool ShopManager::IsFurnitureItemAvailableForPurchase(const FurnitureInfoData& furniture) {
    // Players below the considered level are treated as having reached it, so they too have pieces
    // to draw from.
    const int level = std::max(static_cast<int>(PlayerLevel()), CONSIDERED_LEVEL_FOR_FURNITURE);
    if (furniture.LevelUnlocked > level || furniture.ObtainMethod != FurnitureObtainMethod::ShopRotation) return false;
    // Keeps a piece from being offered twice in one set, which works because each offer is added
    // before the next is drawn.
    if (std::ranges::any_of(_shopItemInstances, [&](const auto& offer) { return offer->ItemID == furniture.ID; }))
        return false;
    const bool environment =
        furniture.FurnitureType == FurnitureType::WorldFloor || furniture.FurnitureType == FurnitureType::WorldWall;
    // A floor or wall that is already unlocked is not offered again.
    return !environment || !_worldManager->HasUnlockedFurnitureForID(furniture.ID);
}

bool ShopManager::CheckShopContainsItem(const std::string& itemID) const {
    return std::ranges::any_of(_shopItemInstances, [&itemID](const auto& offer) {
        const auto pack = offer->ShopPackData();
        // Compares only the first entry of each pack, so an item further down a larger pack does
        // not count as on sale.
        return pack && !pack->ContentList.empty() && pack->ContentList.front()->ItemID == itemID;
    });
}

float ShopManager::PlayerLevel() const {
    return _inventoryManager->GetPlayerLevel();
}

bool ShopManager::IsPlayerMember() const {
    // Without a club manager nobody is a member.
    return _plushManager && _plushManager->IsPlayerPlush();
}

// ---- Availability

bool ShopManager::IsShopPackAvailable(const PackPtr& pack) {
    if (!pack || !pack->Active) return false;
    // For a pack with a duration this is more than a question: the first time it is available, its
    // clock starts and its popup may open.
    if (pack->Duration > 0) return CheckIfAvailableAndMaybeCreateTimedShopPack(pack);
    return PlayerCanPurchase(pack);
}

bool ShopManager::IsTimedOfferLive(const TimedShopPackInstance& record) const {
    const auto pack = _dataManager->ShopPackDB.GetByID(record.ShopPackID);
    // Measured on the local clock, like `DayCreated`. An offer of one day made at 15:00 is over at
    // 15:00 the next day, that moment included. A record whose pack has left the table is not
    // live.
    return pack && _timeManager->GetLocalisedTime() < record.DayCreated + pack->OfferDuration();
}

bool ShopManager::CheckIfAvailableAndMaybeCreateTimedShopPack(const PackPtr& pack) {
    if (!PlayerCanPurchase(pack)) return false;
    // An existing record settles the matter and is never restarted: when its time is up, the pack
    // stays unavailable for as long as the record is kept.
    if (const auto record = _worldManager->GetTimedInstanceForShopPackID(pack->ID)) {
        if (IsTimedStoreType(pack->PackType) && record->AmountPurchased > 0) return false;
        return IsTimedOfferLive(*record);
    }
    const float level = PlayerLevel();
    // A limit of 0 or less means no limit. Levels are tested only before the record is made, so a
    // player who then rises above `MaxLevel` keeps the offer until it runs out.
    if ((pack->MinLevel > 0 && level < pack->MinLevel) || (pack->MaxLevel > 0 && level > pack->MaxLevel)) return false;
    const auto record = std::make_shared<TimedShopPackInstance>(pack->ID, pack, _timeManager->GetLocalisedTime());
    _worldManager->AddTimedShopPack(record);
    UpdatePopupPack(record);
    return true;
}

bool ShopManager::PlayerCanPurchase(const PackPtr& pack) {
    if (!pack) return false;
    // A pack may be asked about before the shop has cached its contents, and with an empty list
    // the checks below would let it through.
    if (pack->ContentList.empty()) ParseContents(*pack);
    // The club's cat welcomes a new member: one who rejoins has it already, and may still rejoin.
    const bool catsMatter = pack->PackType != ShopPackType::Plush;
    for (const auto& content : pack->ContentList) {
        if (catsMatter && content->ItemType == ItemType::Cats && !PlayerCanPurchasePackContainingCatID(content->ItemID))
            return false;
        if (content->ItemType == ItemType::Furniture && !PlayerCanPurchasePackContainingFurnitureID(content->ItemID))
            return false;
    }
    // A second booster would change nothing while the first runs.
    return !HoldsEventBooster(*pack) || !IsEventBoosterActive();
}

bool ShopManager::HoldsEventBooster(const ShopPackData& pack) {
    return std::ranges::any_of(pack.ContentList,
                               [](const auto& content) { return content->ItemType == ItemType::EventBooster; });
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
    // A piece that is not in the table cannot be tested for ownership and does not block the pack.
    if (!piece) return true;
    const bool once = piece->FurnitureType == FurnitureType::WorldFloor ||
                      piece->FurnitureType == FurnitureType::WorldWall || piece->OneOff;
    return !once || !_worldManager->HasUnlockedFurnitureForID(furnitureID);
}

// ---- The store list

std::vector<std::string> ShopManager::GetActiveAndAvailableIAPPacks(bool /*debugForceKeepIAPTier*/) {
    // Three steps follow: ask every store pack except the tiered, club and event ones, sort the
    // saved records into live and expired, then add at most one tiered pack and one event pack.
    // Starters are held apart because a single one available keeps tiered packs off the list.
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

    // Gathered now and removed after the loop, so that the records are not changed while they are
    // walked through.
    std::vector<std::shared_ptr<TimedShopPackInstance>> expired;
    std::shared_ptr<TimedShopPackInstance> currentTiered;
    for (const auto& record : _worldManager->GetCurrentTimedTieredShopPacks()) {
        const auto pack = _dataManager->ShopPackDB.GetByID(record->ShopPackID);
        if (!pack) {
            // Without its row a record cannot be judged or shown, so it is dropped.
            expired.push_back(record);
            continue;
        }
        const bool liveAndUnbought = IsTimedOfferLive(*record) && record->AmountPurchased == 0;
        if (pack->PackType == ShopPackType::Event) {
            // An event pack needs more than time: its record is also dropped when no regular event
            // is running or when a booster is already active.
            if (liveAndUnbought && IsRegularEventActive() && !IsEventBoosterActive()) {
                UpdatePopupPack(record);
            } else {
                expired.push_back(record);
            }
        } else if (pack->PackType == ShopPackType::TieredIAP) {
            if (liveAndUnbought) {
                UpdatePopupPack(record);
                // If several tiered records are live, the last one is listed.
                currentTiered = record;
            } else {
                expired.push_back(record);
            }
        }
    }

    // The pause before the next tiered pack is written and compared on this clock, not on the
    // localised one that dates the offers. The two must not be mixed.
    const DateTime now = _timeManager->GetTime();
    for (const auto& id : starters) {
        result.push_back(id);
        if (const auto record = _worldManager->GetTimedInstanceForShopPackID(id)) UpdatePopupPack(record);
        // Moved forward on each call that finds a starter, so the wait for a tiered pack runs from
        // the last such call.
        _worldManager->SetNextTieredIAPTime(now.AddSeconds(static_cast<double>(TIERED_IAP_DELAY_SECONDS)));
    }
    for (const auto& record : expired) {
        // The side button goes first, while the record it belongs to still exists.
        UpdateExpiredPopupPack(record);
        _worldManager->RemoveTimedShopPack(record);
    }

    if (starters.empty()) {
        if (currentTiered) {
            result.push_back(currentTiered->ShopPackID);
        } else if (PlayerLevel() >= TIERED_IAP_LEVEL_REQUIREMENT && now > _worldManager->GetNextTieredIAPTime()) {
            const std::string id = GetNewValidTieredIAP();
            // The gap starts even when no pack was found, so a failed draw is not repeated on
            // every call.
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
    // All three conditions must hold: an event manager, its consent to show the pack, and an
    // active event whose length can be read.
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
    // Marked only once for each tracker, so later calls leave the first creation time alone. It
    // happens before the availability test and therefore also when no pack is returned in the end.
    if (const auto tracker = _worldManager->GetIGEventStatus(); tracker && !tracker->EventPackHasBeenCreated) {
        tracker->EventPackHasBeenCreated = true;
        tracker->EventBoosterCreateTime = _timeManager->GetTime();
    }
    const auto seconds = static_cast<std::int32_t>(static_cast<std::int64_t>(eventDuration.TotalSeconds()));
    const std::int64_t d = static_cast<std::int64_t>(seconds) - EventPackBaseSeconds;
    const std::int64_t index = d / SecondsPerDay;
    // Four days are 345600 seconds, 86400 over the base, which gives index 1, the second pack.
    // Division rounds towards zero, so two and a half days, 43200 under the base, still give index
    // 0. An event a full day or more under the base, or too long for the list, takes the last
    // pack.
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
        // Tier 0 suits every player. The pack drawn last time is left out so that it does not come
        // twice running; if it is the only match, the result is empty and no tiered pack is
        // offered.
        if (pack->Active && pack->IsIAP() && pack->PackType == ShopPackType::TieredIAP &&
            (pack->Tier == 0 || pack->Tier == tier) && pack->MinLevel <= level && pack->ID != last)
            candidates.push_back(pack);
    }
    if (candidates.empty()) return {};
    const auto& choice = candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
    // Saved at the draw, before the caller has tested availability, so a pack that fails that test
    // is also passed over next time.
    _inventoryManager->SetLastIAPID(choice->ID);
    return choice->ID;
}

void ShopManager::ForceReloadShop() {
    _shopItemInstances.clear();
    _worldManager->RemoveAllShopItems();
    // The side buttons of the dropped offers go with them, so that a remade offer has only its own.
    for (const auto& record : _worldManager->GetCurrentTimedTieredShopPacks()) UpdateExpiredPopupPack(record);
    // Must follow the loop above, which needs the records to find their buttons.
    _worldManager->RemoveAllTimedShopPacks();
    CreateNewShopItems();
    // The returned list is not used; the call makes the new records and popups.
    GetActiveAndAvailableIAPPacks(false);
}

void ShopManager::HandlePlayerLevelUp(float /*newLevel*/) {
    // Run for its effects: packs whose minimum level has just been reached get their records and
    // popups now.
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
    // Points the record at the current row of the table; if the row is gone, the pack it already
    // holds is kept.
    if (const auto pack = _dataManager->ShopPackDB.GetByID(record->ShopPackID)) record->ShopPackData = pack;
    if (!record->ShopPackData || record->ShopPackData->PopupType == 0) return;
    // The popup opens once in the life of a record. Later calls only put back a side button that
    // the HUD no longer has.
    if (!record->PopupShowed) {
        if (_menuManager) _menuManager->OpenPopupPack(record, false);
        if (_hudUIController) _hudUIController->CreatePopupPackSideButton(record, false);
        record->PopupShowed = true;
    } else if (_hudUIController && !_hudUIController->HasPopupSideButton(record)) {
        _hudUIController->CreatePopupPackSideButton(record, false);
    }
}

void ShopManager::UpdateExpiredPopupPack(const std::shared_ptr<TimedShopPackInstance>& record) {
    // The record's own pack comes first, so the button can be removed even after the row has left
    // the table.
    const auto pack = record->ShopPackData ? record->ShopPackData : GetShopPackForTimedShopPackInstance(*record);
    if (!pack || pack->PopupType == 0) return;
    if (_hudUIController && _hudUIController->HasPopupSideButton(record)) {
        _hudUIController->DestroyPopupPackSideButton(record);
    }
}

}  // namespace Purrlane
