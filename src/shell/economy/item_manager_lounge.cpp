// The item manager's lounge side: the lucky cat's draws and the items that level up a station.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/cat_station_upgrade_data.h"
#include "layout/lounge/station_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shop/lucky_cat/lucky_cat_item_order_data.h"

namespace Purrlane {

// The lucky cat

std::shared_ptr<UpgradeItemData> ItemManager::GetRandomStationUpgradeItem() {
    // The count goes up before it is read, so the number looked up in the script already includes
    // this draw. A scripted draw takes nothing out of the bag.
    _inventoryManager->IncrementLuckyCatTotalPulls();
    const int pull = _inventoryManager->GetLuckyCatTotalPulls();
    // A scripted draw may stand anywhere in the table: the rows are found by their number, not their place.
    const auto& script = _dataManager->LuckyCatItemOrderDB.Items;
    const auto scripted = std::ranges::find(script, pull, &LuckyCatItemOrderData::Order);
    if (scripted != script.end()) return _dataManager->UpgradeItemDB.GetByID((*scripted)->ItemID);
    return DrawFromLuckyCatBag();
}

// Draws without putting back: the quantities live in the inventory and drop by one per prize, so a
// bag that is used up has given each item exactly as often as it was filled with it.
std::shared_ptr<UpgradeItemData> ItemManager::DrawFromLuckyCatBag() {
    const auto inventory = _worldManager->GetInventory();
    // This has to be a reference, because a draw changes the inventory's own list and a refill
    // clears and fills that list in place.
    auto& bag = inventory->LuckyCatPullPool;
    if (inventory->PoolVersionNumber != _dataManager->MiscConfigData->LuckyCatItemPoolVersionNumber || bag.empty())
        RemakeLuckyCatItemPool();

    int total = 0;
    for (const auto& entry : bag) total += entry->PoolQuantity;
    const int draw = total > 0 ? Random::Range(0, total) : 0;
    int sum = 0;
    // Walks a running sum until it passes the draw. With quantities 50, 30 and 20 and a draw of
    // 60, the first sum of 50 is not enough and the second, 80, picks the second item. If the
    // quantities add up to 0, nothing matches and the warning below is reached.
    for (auto entry = bag.begin(); entry != bag.end(); ++entry) {
        sum += (*entry)->PoolQuantity;
        if (draw >= sum) continue;
        // The id is copied first because erasing the used-up entry invalidates the iterator.
        const std::string id = (*entry)->ItemID;
        if (--(*entry)->PoolQuantity <= 0) bag.erase(entry);
        return _dataManager->UpgradeItemDB.GetByID(id);
    }
    Log::Warning("The lucky cat's bag is empty");
    return nullptr;
}

void ItemManager::RemakeLuckyCatItemPool() {
    const auto inventory = _worldManager->GetInventory();
    inventory->LuckyCatPullPool.clear();
    for (const auto& [rarity, id] : CatStationUpgradeData::ItemsForRarities) {
        const auto item = _dataManager->UpgradeItemDB.GetByID(id);
        if (!item) continue;
        // Rounding up keeps small chances in the bag: 0.125 becomes 12.5 and then 13 pieces, and
        // anything above zero gets at least one.
        inventory->LuckyCatPullPool.push_back(
            std::make_shared<PooledLuckyCatItemInstance>(id, Math::CeilToInt(item->Chance * 100.0f)));
    }
    // Recording the version is what stops the next draw from refilling again.
    inventory->PoolVersionNumber = _dataManager->MiscConfigData->LuckyCatItemPoolVersionNumber;
}

// Lounge stations

struct ItemManager::StationStep {
    std::shared_ptr<CatStationInfoData> Station;
    // Found by level alone, so stations at the same level share this row and differ only through
    // their own multiplier.
    std::shared_ptr<CatStationUpgradeData> Next;

    std::int64_t Required(ItemRarity rarity) const {
        return std::int64_t{Next->GetNumberOfItemsRequiredForRarity(rarity)} * Station->RequiredItemMultiplier;
    }
    std::shared_ptr<UpgradeItemData> ItemOf(const DataManager& data, ItemRarity rarity) const {
        return data.UpgradeItemDB.GetByID(CatStationUpgradeData::ItemsForRarities.at(rarity));
    }
};

// Gives nothing when the station's id is unknown or the table has no row for the level above,
// which is how callers notice the end of the table.
std::optional<ItemManager::StationStep> ItemManager::NextStationStep(const CatStationInstance& station) const {
    const auto data = _dataManager->CatStationInfoDB.GetByID(station.ItemID);
    const auto& steps = _dataManager->CatStationUpgradeDB.Items;
    const auto next = std::ranges::find(steps, station.Level + 1, &CatStationUpgradeData::Level);
    if (!data || next == steps.end()) return std::nullopt;
    return StationStep{data, *next};
}

bool ItemManager::CanAffordStationUpgrade(const CatStationInstance& station) {
    const auto step = NextStationStep(station);
    if (station.Level >= CatStationInfoData::MaxLevel || !step) return false;
    // The player's level has a fraction: 4.9 does not open a station unlocked at 5, while 5.0
    // does.
    if (_inventoryManager->GetPlayerLevel() < static_cast<float>(step->Station->LevelUnlocked)) return false;
    if (_stationManager &&
        !_stationManager->AllStationsBelowUnlockLevelAreAtLeastLevel2(step->Station->LevelUnlocked)) {
        return false;
    }
    for (const ItemRarity rarity : step->Next->GetUpgradeItemRarities()) {
        const auto item = step->ItemOf(*_dataManager, rarity);
        if (!item || _inventoryManager->GetCatUpgradeItemQuantityForID(item->ID) < step->Required(rarity)) return false;
    }
    return station.HeartsCollectedThisLevel >= step->Next->HeartsRequired;
}

bool ItemManager::TryPurchaseStationUpgrade(CatStationInstance& station) {
    // Everything is checked before anything is spent, so a refusal leaves items and hearts as they
    // were. The check also guarantees that the item lookups below find a row.
    if (!CanAffordStationUpgrade(station)) return false;
    const std::optional<StationStep> next = NextStationStep(station);
    if (!next) return false;
    const StationStep& step = *next;
    for (const ItemRarity rarity : step.Next->GetUpgradeItemRarities())
        _inventoryManager->ModifyItem(step.ItemOf(*_dataManager, rarity), -step.Required(rarity));
    // Hearts beyond the requirement are not carried over: 130 collected against 100 needed still
    // becomes 0.
    station.HeartsCollectedThisLevel = 0;
    if (_stationManager) _stationManager->LevelUpStation(station.ItemID);
    return true;
}

// Prices only the shortfall. Needing 10 and holding 7 at a base price of 4 costs 12; a surplus of
// one rarity counts as zero and never lowers the price of another.
std::int64_t ItemManager::GetStationUpgradeItemCost(const CatStationInstance& station) const {
    const auto step = NextStationStep(station);
    if (!step) return 0;
    std::int64_t cost = 0;
    for (const ItemRarity rarity : step->Next->GetUpgradeItemRarities()) {
        const auto item = step->ItemOf(*_dataManager, rarity);
        if (!item) continue;
        const std::int64_t missing =
            step->Required(rarity) - _inventoryManager->GetCatUpgradeItemQuantityForID(item->ID);
        cost += std::int64_t{item->BasePrice} * std::max<std::int64_t>(0, missing);
    }
    return cost;
}

bool ItemManager::TryTopupStationUpgradeItems(const CatStationInstance& station) {
    // The step is tested first because the cost is also 0 when there is no next level, which would
    // otherwise pass as affordable.
    if (!NextStationStep(station) || !_inventoryManager->CanAfford(Currency::HC, GetStationUpgradeItemCost(station)))
        return false;
    PurchaseAllStationUpgradeItems(station);
    return true;
}

void ItemManager::PurchaseAllStationUpgradeItems(const CatStationInstance& station) {
    const auto step = NextStationStep(station);
    if (!step) return;
    // The cost must be taken before the items are handed over, since afterwards nothing is missing
    // and it would come out as 0. The balance is not checked here; that is up to the caller.
    const std::int64_t cost = GetStationUpgradeItemCost(station);
    for (const ItemRarity rarity : step->Next->GetUpgradeItemRarities()) {
        const auto item = step->ItemOf(*_dataManager, rarity);
        if (!item) continue;
        const std::int64_t missing =
            step->Required(rarity) - _inventoryManager->GetCatUpgradeItemQuantityForID(item->ID);
        if (missing > 0) _inventoryManager->ModifyItem(item, missing);
    }
    _inventoryManager->ModifyCurrency(Currency::HC, -cost);
}

}  // namespace Purrlane
