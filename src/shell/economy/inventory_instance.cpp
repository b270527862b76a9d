/*
 * Holds the player's saved balances, counters and item counts, and reads or writes them through
 * one archive routine. Currency access goes through a small lookup that turns an enum value into a
 * pointer to the matching balance, so reading and changing share one table. Item counts live in a
 * dictionary that is turned into a list of pairs on saving and rebuilt from that list on loading.
 * Checks such as refusing an overspend are left to the caller.
 */
#include "shell/economy/inventory_instance.h"

#include "shell/economy/upgrade_item_data.h"
#include "shell/economy/upgrade_item_proxy.h"

namespace Purrlane {

namespace {

using Balance = std::int64_t InventoryInstance::*;

// Gives a pointer to member, not a value, so the same switch serves the const getter and the
// modifier. KittenCurrency, RealCurrency and EventCurrency have no field here and yield null,
// which both callers test before use. A new wallet currency needs a case here and a line in
// Fields, or it will not be saved.
Balance BalanceOf(Currency currency) {
    switch (currency) {
        case Currency::HC: return &InventoryInstance::HC;
        case Currency::SC: return &InventoryInstance::SC;
        case Currency::Tokens: return &InventoryInstance::Tokens;
        case Currency::Hearts: return &InventoryInstance::Hearts;
        case Currency::XP: return &InventoryInstance::XP;
        case Currency::CatHearts: return &InventoryInstance::CatHearts;
        default: return nullptr;
    }
}

}  // namespace

std::int64_t InventoryInstance::GetCurrency(Currency currency) const {
    const Balance balance = BalanceOf(currency);
    return balance ? this->*balance : -1;
}

// Adds the delta without a lower bound: a balance of 10 with a delta of -15 becomes -5.
// InventoryManager::ApplyToWallet checks the balance before it calls this. A currency without a
// field is silently ignored.
void InventoryInstance::ModifyCurrency(Currency currency, std::int64_t delta) {
    if (const Balance balance = BalanceOf(currency)) this->*balance += delta;
}

// Looks the ID up with Find because operator[] would add a zero entry for each unknown ID that is
// asked about.
std::int64_t InventoryInstance::GetItemAmount(const std::string& id) const {
    const std::int64_t* amount = UpgradeItemsDictionary.Find(id);
    return amount ? *amount : 0;
}

void InventoryInstance::InitializeInventory(const std::vector<std::shared_ptr<UpgradeItemData>>& items) {
    for (const auto& item : items) UpgradeItemsDictionary[item->ID] = 0;
}

// The same calls serve saving and loading. The strings are the keys in the save, so renaming one
// cuts existing saves off from that value; the C++ member may differ, as CurrentDay does.
void InventoryInstance::Fields(Archive& archive) {
    archive("SC", SC);
    archive("HC", HC);
    archive("Tokens", Tokens);
    archive("Hearts", Hearts);
    archive("CatHearts", CatHearts);
    archive("XP", XP);
    archive("Level", Level);
    archive("NumDeliveries", NumDeliveries);
    archive("DeliveryVersionNumber", DeliveryVersionNumber);
    archive("firstTimeDeliverySetup", firstTimeDeliverySetup);
    archive("BurntInDeliveryIDs", BurntInDeliveryIDs);
    archive("NormalDeliveryIDs", NormalDeliveryIDs);
    archive("firstTimePlaying", firstTimePlaying);
    archive("firstTimeGoalSetup", firstTimeGoalSetup);
    archive("BurntInGoalIDs", BurntInGoalIDs);
    archive("firstTimeLateTutorialGoalSetup", firstTimeLateTutorialGoalSetup);
    archive("BurntInLateTutorialGoalIDs", BurntInLateTutorialGoalIDs);
    UpgradeItemFields(archive);
    archive("DiscoveredItemIDs", DiscoveredItemIDs);
    archive("_currentDayProxy", CurrentDay);
    archive("AllowFreeBasketNotifications", AllowFreeBasketNotifications);
    archive("AllowBasketNotifications", AllowBasketNotifications);
    archive("AllowCustomerNotifications", AllowCustomerNotifications);
    archive("HCHasBeenBalancedToServer", HCHasBeenBalancedToServer);
    archive("LastHCTransaction", LastHCTransaction);
    archive("RatePromptAccepted", RatePromptAccepted);
    archive("LastRatePromptProgress", LastRatePromptProgress);
    archive("IAPTier", IAPTier);
    archive("HighestIAPTierPurchased", HighestIAPTierPurchased);
    archive("LastTieredIAPID", LastTieredIAPID);
    archive("CurrentShopVersion", CurrentShopVersion);
    archive("expansionLevelCafe", expansionLevelCafe);
    archive("expansionLevelLounge", expansionLevelLounge);
    archive("LuckyCatTotalPulls", LuckyCatTotalPulls);
    archive("LuckyCatPullPool", LuckyCatPullPool);
    archive("PoolVersionNumber", PoolVersionNumber);
    archive("CurrentLoungeSetFurniturePulls", CurrentLoungeSetFurniturePulls);
    archive("CurrentLoungeSetFurnitureTarget", CurrentLoungeSetFurnitureTarget);
    archive("LastDayMidnightRefreshDone", LastDayMidnightRefreshDone);
    archive("StationMatchXPRefreshesLeft", StationMatchXPRefreshesLeft);
    archive("ShouldAutoSocialSignIn", ShouldAutoSocialSignIn);
    archive("WeekOfLastLeaderboardSub", WeekOfLastLeaderboardSub);
    archive("CurrentWeeklyHeartTotal", CurrentWeeklyHeartTotal);
    archive("VisitedShelfItems", VisitedShelfItems);
}

// The counts are saved as a list of pairs.
void InventoryInstance::UpgradeItemFields(Archive& archive) {
    std::vector<UpgradeItemProxy> items;
    for (const auto& [id, amount] : UpgradeItemsDictionary) items.push_back({id, amount});
    archive("UpgradeItemsProxy", items);
    if (!archive.IsReading()) return;

    // Clearing first keeps counts held before the load from surviving beside the loaded ones. If
    // an ID occurs twice in the list, the later amount wins.
    UpgradeItemsDictionary.clear();
    for (const auto& [id, amount] : items) UpgradeItemsDictionary[id] = amount;
}

void InventoryInstance::OnAfterDeserialize() {
    const DateTime today = DateTime::Now().Date();
    if (CurrentDay.DayOfYear() != today.DayOfYear()) CurrentDay = today;
}

}  // namespace Purrlane
