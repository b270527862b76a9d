/*
 * Applies changes to the player's currencies, level, items and purchase tier, and tells the rest
 * of the game about them. A currency change becomes a transaction, is applied by the routine for
 * its kind, and comes back as a receipt that is also raised to listeners. Hearts and XP fill bars,
 * so one gain can hand out several baskets or levels, and a level's rewards come back through the
 * same currency path. The state itself lives in the inventory held by the world manager; this
 * class keeps only a cached fractional level and the café expansion level first seen in the
 * session. OnInjected must run before changes are made, because it connects the handlers that do
 * the tracking and pay the level rewards.
 */
#include "shell/economy/inventory_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "customers/baskets/delivery_manager.h"
#include "customers/baskets/delivery_tracker_instances.h"
#include "customers/vips/vip_manager.h"
#include "customers/visits/vip_customer_data.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "layout/rooms/expansion_area_data.h"
#include "platform/client/platform_server.h"
#include "progression/events/ig_event_manager.h"
#include "progression/goals/goal_manager.h"
#include "progression/player_level_data.h"
#include "services/achievements/achievements_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/transaction_instance.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/economy/upgrade_item_proxy.h"
#include "shop/offers/shop_pack_data.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

namespace {

using Receipt = InventoryManager::Receipt;

// The bar fill count is the number of baskets earned or levels gained by the transaction; it stays
// 0 for currencies that fill no bar.
Receipt MakeReceipt(const std::shared_ptr<TransactionInstance>& transaction, std::int64_t before, std::int64_t after,
                    bool isSuccessful, int barFills = 0) {
    auto receipt = std::make_shared<TransactionReceiptInstance>(transaction, before, after, isSuccessful);
    receipt->BarFills = barFills;
    return receipt;
}

/// The tracked event that reports changes of each currency, when it has one.
std::optional<TrackedEvent> EarnEventOf(Currency currency) {
    switch (currency) {
        case Currency::HC: return TrackedEvent::EarnHC;
        case Currency::SC: return TrackedEvent::EarnSC;
        case Currency::Tokens: return TrackedEvent::EarnFurnitureToken;
        case Currency::Hearts: return TrackedEvent::EarnHeart;
        case Currency::CatHearts: return TrackedEvent::EarnCatHeart;
        default: return std::nullopt;
    }
}

/// A level pays currency by "HC", "SC" or "Tokens", a colon and a count; its other rewards come by their own services.
std::optional<std::pair<Currency, std::int64_t>> CurrencyRewardOf(const std::string& reward) {
    // "SC:500" gives 500 SC and a bare "HC" gives 1 HC. "Hearts:5" gives nothing, since Hearts is
    // a valid currency but not in the paid list, and a count that does not parse also gives
    // nothing. Keeping XP out of the list also means that a level reward cannot start another XP
    // gain while GiveXP is still in its loop.
    const auto parts = Strings::Split(reward, ':');
    const auto currency = ParseEnum<Currency>(parts[0]);
    constexpr std::array paid{Currency::HC, Currency::SC, Currency::Tokens};
    if (!currency || std::ranges::find(paid, *currency) == paid.end()) return std::nullopt;
    const auto count = parts.size() > 1 ? Strings::ParseInt(parts[1]) : std::optional(1);
    if (!count) return std::nullopt;
    return std::pair{*currency, std::int64_t{*count}};
}

}  // namespace

void InventoryManager::OnInjected() {
    // Registered first, so that every other listener sees the wallet already handled.
    OnCurrencyModified.Subscribe(this, &InventoryManager::HandleCurrencyModified);
    OnPlayerLevelUp.Subscribe(this, &InventoryManager::HandlePlayerLevelUp);
    OnPlayerGainedXP.Subscribe(this, &InventoryManager::HandlePlayerGainedXP);
    // A negative level marks the cache as empty, so the first GetPlayerLevel computes it from the
    // inventory.
    _cachedLevel = -1;
}

// Asks the world manager on each call and stores no pointer, so every method works on the
// inventory that is current at that moment.
std::shared_ptr<InventoryInstance> InventoryManager::Inventory() const {
    return _worldManager->GetInventory();
}

// Currencies

Receipt InventoryManager::ModifyCurrency(Currency currency, std::int64_t delta, bool waitForFeedback) {
    return ModifyCurrency(std::make_shared<TransactionInstance>(currency, delta, _timeManager->GetTime()),
                          waitForFeedback);
}

// The order matters: the balance changes first, a successful HC change is then reported to the
// server, and the feedback object is attached before the receipt is raised, so that listeners find
// both the new balance and a complete receipt. The XP event comes last, after the receipt's
// listeners have run.
Receipt InventoryManager::ModifyCurrency(const std::shared_ptr<TransactionInstance>& transaction,
                                         bool waitForFeedback) {
    if (transaction->Currency == Currency::EventCurrency && _igEventManager) {
        _igEventManager->AddEventCurrency(static_cast<int>(transaction->Delta));
    }
    Receipt receipt;
    switch (transaction->Currency) {
        case Currency::Hearts: receipt = GiveHearts(transaction); break;
        case Currency::XP: receipt = GiveXP(transaction); break;
        default: receipt = ApplyToWallet(transaction); break;
    }
    if (transaction->Currency == Currency::HC && receipt->TransactionSuccessful) ReportToLedger(transaction->Delta);
    receipt->TransactionFeedbackInstance = std::make_shared<TransactionFeedbackInstance>(waitForFeedback);

    OnCurrencyModified.Raise(receipt);
    if (transaction->Currency == Currency::XP) OnPlayerGainedXP.Raise(GetPlayerLevel());
    return receipt;
}

Receipt InventoryManager::ApplyToWallet(const std::shared_ptr<TransactionInstance>& transaction) {
    const auto inventory = Inventory();
    const std::int64_t before = inventory->GetCurrency(transaction->Currency);
    // A spend is all or nothing. With a balance of 30, a delta of -50 is refused because 30 < 50,
    // and the receipt shows 30 before and after; a delta of -30 passes and leaves 0. Gains skip
    // the test.
    if (transaction->Delta < 0 && before < -transaction->Delta) return MakeReceipt(transaction, before, before, false);
    inventory->ModifyCurrency(transaction->Currency, transaction->Delta);
    return MakeReceipt(transaction, before, inventory->GetCurrency(transaction->Currency), true);
}

// Adds hearts to the bar and hands out a basket each time it fills. Say the bar holds 15, the gain
// is 40 and the needs are 20, 25 and 30 in turn: the total of 55 pays 20 for one basket, then 25
// for a second, and the remaining 10 is below 30. The bar ends at 10 with two fills on the
// receipt.
Receipt InventoryManager::GiveHearts(const std::shared_ptr<TransactionInstance>& transaction) {
    const auto inventory = Inventory();
    const std::int64_t before = inventory->Hearts;
    // A full rack has no room for the basket that the bar would earn, so the bar empties.
    const auto refuse = [&](int bars) {
        inventory->Hearts = 0;
        return MakeReceipt(transaction, before, before, false, bars);
    };
    if (IsBasketRackFull()) return refuse(0);

    std::int64_t total = inventory->Hearts + transaction->Delta;
    std::int64_t need = GetHeartsNeeded();
    // A need of 0 or less means that no basket can be priced, so the hearts just pile up. Without
    // this test the loop below would subtract nothing and never end.
    if (total < need || need <= 0) {
        inventory->Hearts += transaction->Delta;
        return MakeReceipt(transaction, before, inventory->Hearts, true);
    }
    int bars = 0;
    while (true) {
        // The rack can fill up during the loop, so it is checked before each basket. Baskets
        // already handed out stay with the player and are counted in the fills; the hearts still
        // left over are dropped.
        if (IsBasketRackFull()) return refuse(bars);
        _statisticsManager->SendEvent(TrackedEvent::BasketEarned);
        if (_deliveryManager) _deliveryManager->GetNewEarnedDelivery();
        ++bars;
        total -= need;
        // The need is read again after each basket because it depends on the tracker's basket
        // count. Reusing the first value would price a large gain wrongly.
        need = GetHeartsNeeded();
        if (total < need || need <= 0) break;
    }
    inventory->Hearts = total;
    return MakeReceipt(transaction, before, total, true, bars);
}

// Without a delivery manager the rack counts as having room, so hearts can still be collected.
bool InventoryManager::IsBasketRackFull() const {
    return _deliveryManager && _deliveryManager->EarnedDeliveryLimitReached();
}

// Adds XP and raises the level as often as the total allows. At level 4 with 80 XP and a need of
// 100, a gain of 50 makes 130: the level becomes 5 and 30 is left, which is stored if level 6
// needs more than that. At the last level the gain is accepted but changes nothing.
Receipt InventoryManager::GiveXP(const std::shared_ptr<TransactionInstance>& transaction) {
    const auto inventory = Inventory();
    const std::int64_t before = inventory->XP;
    std::int64_t need = GetXPRequiredForNextLevel();
    if (need <= 0) return MakeReceipt(transaction, before, before, true);

    std::int64_t total = inventory->XP + transaction->Delta;
    if (total < need) {
        inventory->XP = total;
        // The fraction of the way to the next level moves with every gain, and whoever hears the receipt reads it.
        UpdateCachedLevel();
        return MakeReceipt(transaction, before, total, true);
    }
    // The last level is announced and paid like the others; XP has nowhere to go beyond it.
    int levels = 0;
    // The need turns to -1 once there is no further level, which ends the loop even if XP is left
    // over; that remainder is then stored as 0. Each level is announced on its own, so a gain of
    // three levels pays three sets of rewards.
    while (need > 0 && total >= need) {
        ++inventory->Level;
        total -= need;
        need = GetXPRequiredForNextLevel();
        UpdateCachedLevel();
        OnPlayerLevelUp.Raise(static_cast<float>(inventory->Level));
        // The late event follows once all listeners of the first have run, so its listeners can
        // count on that level's rewards having been paid.
        OnLatePlayerLevelUp.Raise(static_cast<float>(inventory->Level));
        ++levels;
    }
    inventory->XP = IsMaxLevel() ? 0 : total;
    return MakeReceipt(transaction, before, inventory->XP, true, levels);
}

// Sends the HC change to the server together with the last transaction ID known here. The reply
// brings a new ID, which is stored and saved with the inventory for the next report. The handler
// fetches the inventory anew when the reply arrives instead of holding on to the one used for
// sending.
void InventoryManager::ReportToLedger(std::int64_t delta) {
    const auto inventory = Inventory();
    const Lumaro::PlatformServer::Reply<Lumaro::HCTransactionData> keepID{
        this, [this](const Lumaro::HCTransactionData& reply) {
            Inventory()->LastHCTransaction = static_cast<int>(reply.hc_transaction_id);
        }};
    // A change of 0 is reported as a spend of 0.
    if (delta > 0)
        _platformServer->AddHC("Generic", static_cast<int>(delta), inventory->LastHCTransaction, keepID);
    else
        _platformServer->SpendHC("Generic", static_cast<int>(-delta), 1, inventory->LastHCTransaction, keepID);
}

// Event currency is kept by the event manager, so it is read from there when one is present; the
// other currencies come from the wallet.
std::int64_t InventoryManager::GetCurrency(Currency currency) const {
    if (currency == Currency::EventCurrency && _igEventManager) return _igEventManager->CurrentEventCurrencyQuantity();
    return Inventory()->GetCurrency(currency);
}

bool InventoryManager::CanAfford(Currency currency, std::int64_t value) const {
    return Inventory()->GetCurrency(currency) >= value;
}

// The price of a basket rises in equal steps up to a cap. With a start of 20, a step of 5 and a
// cap of 40, three earned baskets give 20 + 5 * 3 = 35, while five would give 45 and are held at
// 40. The modifier shifts the basket count, so 1 asks for the price one basket further on.
std::int64_t InventoryManager::GetHeartsNeeded(int deliveryNumberModifier) const {
    const auto& tuning = *_dataManager->MiscConfigData;
    const std::int64_t baskets = _worldManager->GetEarnedDeliveryTrackerInstance()->NumDeliveries;
    return std::min<std::int64_t>(
        tuning.InitalHeartsForDelivery + tuning.HeartRequirementIncrementRate * (baskets + deliveryNumberModifier),
        tuning.HeartRequirementMaxCap);
}

// Works like the basket price, but counts lucky cat pulls: a start of 50, a step of 10 and three
// pulls give 80, or the cap if that is lower.
int InventoryManager::GetCatHeartsNeededForNextRoll() const {
    const auto& tuning = *_dataManager->MiscConfigData;
    return std::min(
        tuning.InitialCatHeartsRequiredForRoll + tuning.IncrementOfCatHeartsRequiredForRoll * GetLuckyCatTotalPulls(),
        tuning.MaxCatHeartsRequiredForRoll);
}

void InventoryManager::HandleCurrencyModified(const Receipt& receipt) {
    Log::Info(receipt->ToString());
    const TransactionInstance& transaction = *receipt->TransactionInstance;
    const auto event = EarnEventOf(transaction.Currency);
    // Currencies without a tracked event, XP among them, end here after being logged.
    if (!event) return;

    _statisticsManager->SendEvent(*event, {{"NewValue", std::to_string(receipt->NewValue)},
                                           {"OriginalValue", std::to_string(receipt->OriginalValue)},
                                           {"Amount", std::to_string(transaction.Delta)},
                                           {"EarnType", EnumName(transaction.Currency)}});
    if ((transaction.Currency == Currency::Hearts || transaction.Currency == Currency::CatHearts) &&
        _achievementsManager)
        _achievementsManager->IncrementHeartsEarnedTotal(transaction.Delta);
    if (transaction.Currency == Currency::SC && _catManager) _catManager->TriggerOnCatUpgradeStatusChanged();
}

// The player's level

float InventoryManager::GetPlayerLevel() {
    if (_cachedLevel < 0) UpdateCachedLevel();
    return _cachedLevel;
}

// Stores the level with the progress to the next one as its fraction: level 4 with 25 of 100 XP
// gives 4.25. At the last level the need is -1, so the plain level is stored and the division is
// skipped. Code that changes Level or XP has to call this afterwards, or GetPlayerLevel keeps
// returning the old value.
void InventoryManager::UpdateCachedLevel() {
    const auto inventory = Inventory();
    const std::int64_t need = GetXPRequiredForNextLevel();
    _cachedLevel =
        need > 0 ? static_cast<float>(inventory->Level) + static_cast<float>(inventory->XP) / static_cast<float>(need)
                 : static_cast<float>(inventory->Level);
}

// Never returns null. Past the end of the table, or when the row is not found, the caller gets a
// placeholder whose need of -1 marks the last level. The size test takes the table to hold one row
// per level starting at 1: with 50 rows, level 49 looks up row "50" and level 50 gets the
// placeholder.
std::shared_ptr<PlayerLevelData> InventoryManager::GetNextPlayerLevelData() const {
    const auto& levels = _dataManager->PlayerLevelDB;
    const int next = Inventory()->Level + 1;
    if (std::ssize(levels.Items) >= next) {
        if (auto row = levels.GetByID(std::to_string(next))) return row;
    }
    auto none = std::make_shared<PlayerLevelData>();
    none->XPRequired = -1;
    return none;
}

std::int64_t InventoryManager::GetXPRequiredForNextLevel() const {
    return GetNextPlayerLevelData()->XPRequired;
}

bool InventoryManager::IsMaxLevel() const {
    return GetXPRequiredForNextLevel() == -1;
}

void InventoryManager::HandlePlayerGainedXP(float) {
    UpdateCachedLevel();
}

// Runs inside the loop of GiveXP, once per level gained. The rewards go through ModifyCurrency, so
// their receipts are raised before the receipt of the XP that caused them.
void InventoryManager::HandlePlayerLevelUp(float level) {
    UpdateCachedLevel();
    const int newLevel = static_cast<int>(level);
    const auto& rows = _dataManager->PlayerLevelDB.Items;
    // The row is searched by its level, not by position. If there is none, the level pays nothing
    // but the steps below still run.
    const auto row = std::ranges::find(rows, newLevel, &PlayerLevelData::Level);
    if (row != rows.end()) {
        const PlayerLevelData& rewards = **row;
        PayLevelReward(rewards.Reward1);
        PayLevelReward(rewards.Reward2);
        PayLevelReward(ShouldAlternateRewardBeUsed(rewards.Reward3ID) ? rewards.Reward3Alternate : rewards.Reward3Type);
    }
    // New cats and VIPs come after the rewards, so the choice between the third reward and its
    // alternate is made before this level's own arrivals are added.
    CheckForUnlockedCats();
    CheckForNewVIPs();
    if (_goalManager) _goalManager->GetNewLateTutorialGoal();
    _statisticsManager->SendEvent(TrackedEvent::PlayerLevelUp, {{"NewLevel", std::to_string(newLevel)}});
    if (_catManager) _catManager->TriggerOnCatUpgradeStatusChanged();
}

void InventoryManager::PayLevelReward(const std::string& reward) {
    if (const auto currency = CurrencyRewardOf(reward)) ModifyCurrency(currency->first, currency->second);
}

// Decides whether the third reward gives way to its alternate, which happens when the player
// already has what the ID names or the ID is "disabled". A cat counts only above level 0, since
// CheckForUnlockedCats adds cats at level 0 before they are owned. An ID of another kind keeps the
// normal reward.
bool InventoryManager::ShouldAlternateRewardBeUsed(const std::string& rewardID) {
    if (rewardID == "disabled") return true;
    // The café level is taken once and then kept, with 0 meaning not yet taken. An expansion
    // gained later in the session therefore does not change the answer: if 2 was stored,
    // "EXPANSION_3" stays false even after the café reaches 3, while "EXPANSION_2" is true.
    if (_cafeExpansionLevelAtStartOfSession == 0) _cafeExpansionLevelAtStartOfSession = GetExpansionLevelCafe();

    const auto parts = Strings::Split(rewardID, '_');
    if (parts[0] == "CAT") {
        const auto cat = _worldManager->GetCatForItemID(rewardID);
        return cat && cat->Level > 0;
    }
    if (parts[0] == "VIP") return _worldManager->GetVIPCustomerFromID(rewardID) != nullptr;
    if (parts[0] == "EXPANSION" && parts.size() > 1) {
        const auto level = Strings::ParseInt(parts[1]);
        return level && _cafeExpansionLevelAtStartOfSession >= *level;
    }
    return false;
}

void InventoryManager::CheckForUnlockedCats() {
    if (!_catManager) return;
    for (const auto& row : _catManager->GetCatsUnlockedAtPlayerLevel()) {
        // Cats the player already has are skipped, so calling this on every level up makes no
        // duplicates and does not reset a cat to level 0.
        if (_worldManager->HasPlayerUnlockedCat(row->ID)) continue;
        auto cat = std::make_shared<CatInstance>(row);
        cat->Level = 0;
        _catManager->CreateCatFromInstance(cat);
    }
}

void InventoryManager::CheckForNewVIPs() {
    if (!_vipManager) return;
    const float level = GetPlayerLevel();
    for (const auto& row : _dataManager->VIPCustomerDB.Items) {
        // Compares with all levels up to the current one rather than just the new one, so a VIP
        // missed at an earlier level is still queued.
        if (row->LevelUnlocked <= level && !_worldManager->GetVIPCustomerFromID(row->ID)) {
            _vipManager->QueueVIPArrival(row);
        }
    }
}

// Upgrade items and furniture

void InventoryManager::QuietModifyItem(const std::shared_ptr<UpgradeItemData>& item, std::int64_t delta) {
    Inventory()->ModifyItem(item->ID, delta);
    OnItemModified.Raise(item);
    if (item->Rarity == ItemRarity::Legendary) _statisticsManager->SendEvent(TrackedEvent::LegendaryItemsEarned);
}

// Must be called after the change, because it reads the current count as the new value; the caller
// has to take the old count beforehand.
void InventoryManager::LogItemChange(const UpgradeItemData& item, std::int64_t delta, std::int64_t before) {
    Log::Info("+{0} Item {1} updated: {2} -> {3}", delta, item.ID, before, Inventory()->GetItemAmount(item.ID));
}

void InventoryManager::ModifyItem(const std::shared_ptr<UpgradeItemData>& item, std::int64_t delta) {
    const std::int64_t before = Inventory()->GetItemAmount(item->ID);
    QuietModifyItem(item, delta);
    LogItemChange(*item, delta, before);
    if (_catManager) _catManager->TriggerOnCatUpgradeStatusChanged();
}

// Gives a whole list of items. An ID missing from the item table is logged and skipped without
// stopping the rest, and the cats are refreshed once at the end instead of once per item.
void InventoryManager::ModifyItems(const std::vector<UpgradeItemProxy>& items) {
    for (const UpgradeItemProxy& proxy : items) {
        const auto item = _dataManager->UpgradeItemDB.GetByID(proxy.id);
        if (!item) {
            Log::Warning("No item given for code {0}", proxy.id);
            continue;
        }
        const std::int64_t before = Inventory()->GetItemAmount(item->ID);
        QuietModifyItem(item, proxy.amount);
        LogItemChange(*item, proxy.amount, before);
    }
    if (_catManager) _catManager->TriggerOnCatUpgradeStatusChanged();
}

// Furniture counts only the pieces placed in the world and FurnitureStorage only the stored ones;
// GetFurnitureQuantityForID gives the sum of the two.
std::int64_t InventoryManager::GetItemQuantity(const std::string& id, ItemType type) const {
    switch (type) {
        case ItemType::Furniture: return GetFurnitureQuantityInWorldForID(id);
        case ItemType::FurnitureStorage: return GetFurnitureQuantityStoredForID(id);
        case ItemType::UpgradeItem: return GetCatUpgradeItemQuantityForID(id);
        default: return 0;
    }
}

std::int64_t InventoryManager::GetFurnitureQuantityInWorldForID(const std::string& id) const {
    return _worldManager->GetFurnitureQuantityInWorldForID(id);
}

std::int64_t InventoryManager::GetFurnitureQuantityStoredForID(const std::string& id) const {
    return _worldManager->GetFurnitureQuantityStoredForID(id);
}

std::int64_t InventoryManager::GetFurnitureQuantityForID(const std::string& id) const {
    return GetFurnitureQuantityInWorldForID(id) + GetFurnitureQuantityStoredForID(id);
}

std::int64_t InventoryManager::GetCatUpgradeItemQuantityForID(const std::string& id) const {
    return Inventory()->GetItemAmount(id);
}

bool InventoryManager::HasEnoughItems(const std::string& id, int target) const {
    return GetCatUpgradeItemQuantityForID(id) >= target;
}

// Expansions

int InventoryManager::GetExpansionLevelCafe() const {
    return Inventory()->expansionLevelCafe;
}

int InventoryManager::GetExpansionLevelLounge() const {
    return Inventory()->expansionLevelLounge;
}

// Raises each room's expansion level to the highest one that the player's level allows. At level
// 12, café areas that need levels 5, 10 and 15 for expansions 2, 3 and 4 give 3. Because of the
// max, the order of the rows does not matter and a level already reached is never lowered. Areas
// on a map other than the café count for the lounge.
void InventoryManager::RefreshExpansionLevels() {
    const auto inventory = Inventory();
    for (const auto& area : _dataManager->ExpansionAreaDB.Items) {
        if (area->LevelRequired > inventory->Level) continue;
        int& level = area->MapID == MapID::Cafe ? inventory->expansionLevelCafe : inventory->expansionLevelLounge;
        level = std::max(level, area->ExpansionLevel);
    }
}

// Real-money offers

bool InventoryManager::HasPlayerPaid() const {
    return Inventory()->IAPTier > 1;
}

// Moves a player at tier 1 to the first paying tier. A player already above 1 is left alone, so a
// repeated call does not lose a higher tier.
void InventoryManager::SetPlayerPaid() {
    const auto inventory = Inventory();
    if (inventory->IAPTier > 1) return;
    inventory->IAPTier = inventory->HighestIAPTierPurchased = BASE_PAYING_TIER;
}

// Records the current tier as purchased, then moves up one if some pack is sold at the next tier.
// From tier 3 the purchased tier becomes 3 and the current one 4; with no pack at tier 4 both stay
// at 3.
void InventoryManager::IncrementIAPTier() {
    const auto inventory = Inventory();
    inventory->HighestIAPTierPurchased = inventory->IAPTier;
    const int next = inventory->IAPTier + 1;
    if (std::ranges::any_of(_dataManager->ShopPackDB.Items, [next](const auto& pack) { return pack->Tier == next; }))
        inventory->IAPTier = next;
}

// Steps down only while the current tier lies above both the base paying tier and the highest
// purchased one. After a rise from 3 to 4, one call returns to 3 and the next does nothing, since
// 3 was purchased.
void InventoryManager::DecrementIAPTier() {
    const auto inventory = Inventory();
    if (inventory->IAPTier > BASE_PAYING_TIER && inventory->HighestIAPTierPurchased < inventory->IAPTier)
        --inventory->IAPTier;
}

int InventoryManager::GetIAPTier() const {
    return Inventory()->IAPTier;
}

// Puts both tiers back to 1, after which HasPlayerPaid is false again. The last purchase ID and
// the shop version are kept.
void InventoryManager::ResetIAPTier() {
    const auto inventory = Inventory();
    inventory->IAPTier = inventory->HighestIAPTierPurchased = 1;
}

std::string InventoryManager::GetLastIAPID() const {
    return Inventory()->LastTieredIAPID;
}

void InventoryManager::SetLastIAPID(const std::string& id) {
    Inventory()->LastTieredIAPID = id;
}

int InventoryManager::GetCurrentShopVersion() const {
    return Inventory()->CurrentShopVersion;
}

void InventoryManager::SetShopVersion(int version) {
    Inventory()->CurrentShopVersion = version;
}

// Counters

int InventoryManager::GetLuckyCatTotalPulls() const {
    return Inventory()->LuckyCatTotalPulls;
}

// Also raises the price of the next roll, since GetCatHeartsNeededForNextRoll is computed from
// this count.
void InventoryManager::IncrementLuckyCatTotalPulls() {
    ++Inventory()->LuckyCatTotalPulls;
}

void InventoryManager::SetHasAcceptedRatePrompt() {
    Inventory()->RatePromptAccepted = true;
}

bool InventoryManager::HasAcceptedRatePrompt() const {
    return Inventory()->RatePromptAccepted;
}

void InventoryManager::SetRatePromptProgress(int progress) {
    Inventory()->LastRatePromptProgress = progress;
}

int InventoryManager::GetRatePromptProgress() const {
    return Inventory()->LastRatePromptProgress;
}

int InventoryManager::GetCurrentLoungeSetFurniturePulls() const {
    return Inventory()->CurrentLoungeSetFurniturePulls;
}

void InventoryManager::IncrementCurrentLoungeSetFurniturePulls() {
    ++Inventory()->CurrentLoungeSetFurniturePulls;
}

// Clears only the pulls; the target is a separate counter and keeps its value.
void InventoryManager::ResetCurrentLoungeSetFurniturePulls() {
    Inventory()->CurrentLoungeSetFurniturePulls = 0;
}

int InventoryManager::GetCurrentLoungeSetFurnitureTarget() const {
    return Inventory()->CurrentLoungeSetFurnitureTarget;
}

void InventoryManager::IncrementCurrentLoungeSetFurnitureTarget() {
    ++Inventory()->CurrentLoungeSetFurnitureTarget;
}

// Returns a reference into the inventory, so changes made through it end up in the save. It must
// not be kept beyond the life of that inventory.
std::vector<ShelfItemType>& InventoryManager::GetVisitedShelfItems() {
    return Inventory()->VisitedShelfItems;
}

// Adds the item only if it is not yet listed, so repeated visits do not make the saved list grow.
void InventoryManager::SetShelfItemVisited(ShelfItemType item) {
    auto& visited = GetVisitedShelfItems();
    if (std::ranges::find(visited, item) == visited.end()) visited.push_back(item);
}

}  // namespace Purrlane
