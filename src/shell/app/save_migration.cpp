#include "shell/app/save_migration.h"

#include "customers/baskets/delivery_tracker_instances.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"

namespace Purrlane {
namespace {

// Each is the version that brought a change.
constexpr int RELEASE_SAVE_VERSION = 21;
constexpr int XP_CHANGES_SAVE_VERSION = 22;
constexpr int WALL_CUSTOMISATION_SAVE_VERSION = 23;
constexpr int DELIVERY_SAVE_VERSION = 25;
constexpr int SHOP_REFACTOR_SAVE_VERSION = 26;
constexpr int DATA_VALID_MYSTERY_WHIRLPOOL = 27;
constexpr int SHELF_GAME_VISITED_RESET = 28;
constexpr int BASKET_STATS_SAVE_VERSION = 29;
constexpr int CAT_LOUNGE_SAVE_VERSION = 30;
constexpr int CAT_LOUNGE_SAVE_VERSION_EXPANSIONFIX = 31;
constexpr int INTERSTITAL_VERSION = 32;
constexpr int XP_SYSTEM_2020_UPDATE_VERSION = 34;

/// Counts the ids, in the order of their first appearance.
InstanceList<PooledEarnedDeliveryInstance> ToPool(const std::vector<std::string>& ids) {
    OrderedMap<std::string, int> counts;
    for (const std::string& id : ids) ++counts[id];
    InstanceList<PooledEarnedDeliveryInstance> pool;
    for (const auto& [id, count] : counts) pool.push_back(std::make_shared<PooledEarnedDeliveryInstance>(id, count));
    return pool;
}

void MoveBasketsToTrackers(WorldInstance& world) {
    EarnedDeliveryTrackerInstance& earned = *world.EarnedDeliveryTrackerInstance;
    FreeDeliveryTrackerInstance& free = *world.FreeDeliveryTrackerInstance;
    earned.EarnedDeliveries.Items.clear();
    free.CurrentDeliveries.Items.clear();
    for (const auto& basket : std::exchange(world.DeliveryInstanceDB->Items, {})) {
        basket->IsOpenable = basket->IsReadyToOpen;
        basket->SlotIndex = basket->DeliverySlot - 1;
        basket->TimerIsCountingDown = basket->IsOpening;
        (basket->IsFreeDelivery ? free.CurrentDeliveries : earned.EarnedDeliveries).Items.push_back(basket);
    }
    if (const auto& baskets = free.CurrentDeliveries.Items; !baskets.empty()) {
        free.LastDeliveryArrivedTime =
            std::ranges::max(baskets, {}, &DeliveryInstance::DeliveryOpenStartTime)->DeliveryOpenStartTime;
    }

    InventoryInstance& inventory = *world.InventoryInstance;
    earned.firstTimeDeliverySetup = inventory.firstTimeDeliverySetup;
    earned.NumDeliveries = inventory.NumDeliveries;
    earned.BurntInDeliveryPool = ToPool(std::exchange(inventory.BurntInDeliveryIDs, {}));
    earned.EarnedDeliveryPool = ToPool(std::exchange(inventory.NormalDeliveryIDs, {}));
}

void ForgetShelfVisits(std::vector<ShelfItemType>& visited) {
    for (const ShelfItemType game : {ShelfItemType::Wingdale, ShelfItemType::Reefmoor, ShelfItemType::Nightglen}) {
        if (const auto first = std::ranges::find(visited, game); first != visited.end()) visited.erase(first);
    }
}

// Until the lounge came, the café's size followed from the level, and levels were further apart.
void AddLounge(WorldInstance& world) {
    constexpr int LevelsPerExpansion = 5;
    constexpr int FirstStretchedLevel = 10;
    constexpr float Stretch = 1.75f;
    constexpr float HighestLevel = 56;

    InventoryInstance& inventory = *world.InventoryInstance;
    const int level = inventory.Level;
    inventory.expansionLevelCafe = level < LevelsPerExpansion ? 1 : level / LevelsPerExpansion + 2;
    inventory.expansionLevelLounge = 1;
    world.ShouldGiveCatLoungeCustomisations() = true;
    if (level >= FirstStretchedLevel) {
        inventory.Level = static_cast<int>(std::min(static_cast<float>(level) * Stretch, HighestLevel));
    }
}

}  // namespace

void MigrateSave(WorldManager& worldManager) {
    constexpr int LargestCafe = 9;
    const auto isBefore = [&](int version) { return worldManager.WorldInstance->SaveVersion() < version; };
    if (isBefore(RELEASE_SAVE_VERSION)) worldManager.InitialiseState();

    WorldInstance& world = *worldManager.WorldInstance;
    InventoryInstance& inventory = *world.InventoryInstance;
    if (isBefore(XP_CHANGES_SAVE_VERSION)) inventory.XP *= 4;
    if (isBefore(WALL_CUSTOMISATION_SAVE_VERSION)) world.ShouldGiveWallCustomisations() = true;
    if (isBefore(DELIVERY_SAVE_VERSION)) MoveBasketsToTrackers(world);
    if (isBefore(SHOP_REFACTOR_SAVE_VERSION)) {
        worldManager.RemoveAllShopItems();
        worldManager.RemoveAllTimedShopPacks();
    }
    if (isBefore(DATA_VALID_MYSTERY_WHIRLPOOL)) world.DataValid() = true;
    if (isBefore(SHELF_GAME_VISITED_RESET)) ForgetShelfVisits(inventory.VisitedShelfItems);
    if (isBefore(BASKET_STATS_SAVE_VERSION)) world.SaveExistedBeforeBasketsCounted() = true;
    if (isBefore(CAT_LOUNGE_SAVE_VERSION)) AddLounge(world);
    if (isBefore(CAT_LOUNGE_SAVE_VERSION_EXPANSIONFIX)) {
        inventory.expansionLevelCafe = std::min(inventory.expansionLevelCafe, LargestCafe);
    }
    if (isBefore(INTERSTITAL_VERSION)) world.SaveExistedBeforeInterstitialsAdded() = true;
    if (isBefore(XP_SYSTEM_2020_UPDATE_VERSION)) inventory.XP *= 10;
    world.SaveVersion() = SaveInformationInstance::SAVE_VERSION_SPEC;
}

}  // namespace Purrlane
