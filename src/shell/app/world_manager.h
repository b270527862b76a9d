#pragma once

#include <optional>
#include <string>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "layout/furniture/furniture_type.h"
#include "shell/app/tracked_event.h"
#include "shell/app/world_instance.h"
#include "shell/economy/item_type.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {

class TimeManager;
struct BoostInfoInstance;
struct FurnitureInfoData;
struct ItemInstance;
struct MarkAnalyticsData;
struct UpgradeItemData;

/// Owns the saved world, and is how every subsystem reads and changes it. Records are handed out live, and lists as
/// copies that hold the live records; a lookup that finds nothing gives null.
class WorldManager : public Object {
public:
    std::shared_ptr<Purrlane::WorldInstance> WorldInstance = std::make_shared<Purrlane::WorldInstance>();

    /// Replaces the world by a new one.
    void InitialiseState();
    void InitializeInventory(const std::vector<std::shared_ptr<UpgradeItemData>>& items);

    // Single records
    std::shared_ptr<InventoryInstance> GetInventory() const;
    std::shared_ptr<ScheduleInstance> GetScheduleInstance() const;
    std::shared_ptr<MarkAnalyticsInstance> GetMarkInstance() const;
    std::shared_ptr<EarnedDeliveryTrackerInstance> GetEarnedDeliveryTrackerInstance() const;
    std::shared_ptr<FreeDeliveryTrackerInstance> GetFreeDeliveryTrackerInstance() const;
    std::shared_ptr<IGEventTrackerInstance> GetIGEventStatus() const;
    std::shared_ptr<IGEventTrackerInstance> ResetIGEventStatus();
    std::shared_ptr<BoostInfoInstance> GetBoostInfoInstanceForBoostID(const std::string& id);

    // Time stamps
    DateTime GetLastUniqueCustomerArrivalTime() const;
    void SetLastUniqueCustomerArrivalTime(DateTime time);
    DateTime GetLastVIPArrivalTime() const;
    void SetLastVIPArrivalTime(DateTime time);
    DateTime GetLastVideoMinigamePlayTime() const;
    void SetLastVideoMinigemaPlayTime(DateTime time);
    DateTime GetNextTieredIAPTime() const;
    void SetNextTieredIAPTime(DateTime time);
    DateTime GetLastSnapshotIncentivisedShareTime() const;
    void SetLastSnapshotIncentivisedShareTime(DateTime time);
    DateTime GetLastVideoWatchedTime() const;
    void SetLastVideoWatchedTime(DateTime time);
    DateTime GetLastInterstitialWatchedTime() const;
    void SetLastInterstitialWatchedTime(DateTime time);
    DateTime GetLastRegisteredNewsStoryDate() const;
    void SetLastRegisteredNewsStoryDate(DateTime date);
    TimeSpan GetCheatedTime() const;
    /// Adds to the offset.
    void CheatTime(TimeSpan span);

    // Cats, whatever their level
    /// Stamps the cat's `UnlockTimestamp`. Refused when a cat with its `ItemID` is saved already.
    void AddCat(const std::shared_ptr<CatInstance>& cat);
    std::shared_ptr<CatInstance> GetCatForItemID(std::string_view id) const;
    InstanceList<CatInstance> GetAllCats() const;
    bool HasPlayerUnlockedCat(std::string_view id) const;

    // Customers; where both kinds are listed, the VIPs come last
    void AddCustomer(const std::shared_ptr<CustomerInstance>& customer);
    void RemoveCustomer(const std::shared_ptr<CustomerInstance>& customer);
    void AddVIPCustomer(const std::shared_ptr<VIPCustomerInstance>& customer);
    std::shared_ptr<VIPCustomerInstance> GetVIPCustomerFromID(std::string_view id) const;
    std::shared_ptr<CustomerInstance> GetCustomerForInstanceID(std::string_view id) const;
    InstanceList<CustomerInstance> GetAllCustomers() const;
    InstanceList<CustomerInstance> GetAllCustomersInWorld() const;
    InstanceList<CustomerInstance> GetAllNonVIPCustomersInWorld() const;

    // Furniture
    void AddFurnitureToWorld(const std::shared_ptr<FurnitureInstance>& furniture);
    void RemoveFurnitureFromWorld(const std::shared_ptr<FurnitureInstance>& furniture);
    InstanceList<FurnitureInstance> GetAllFurnitureInWorld() const;
    int GetFurnitureQuantityInWorldForID(std::string_view id) const;
    void AddFurnitureToStorage(const std::shared_ptr<FurnitureInstance>& furniture, int quantity = 1);
    std::shared_ptr<FurnitureStorageInstance> CreateFurnitureStorage(const std::shared_ptr<FurnitureInfoData>& data);
    /// Made when missing.
    std::shared_ptr<FurnitureStorageInstance> GetFurnitureStorageForData(
        const std::shared_ptr<FurnitureInfoData>& data);
    std::int64_t GetFurnitureQuantityStoredForID(std::string_view id) const;
    /// Whether the player has a piece, placed or stored.
    bool HasUnlockedFurnitureForID(std::string_view id) const;
    /// Only `WorldFloor` and `WorldWall` have a saved id.
    void SetCustomisationID(FurnitureType type, std::string id, MapID map);
    std::string GetCustomisationID(FurnitureType type, MapID map) const;
    /// Only cats, placed furniture and stored furniture have a list.
    std::optional<InstanceList<ItemInstance>> GetAllItemsOfType(ItemType type) const;

    // Sessions and collectibles
    void AddCatInteraction(const std::shared_ptr<CatInteractionInstance>& interaction);
    void RemoveCatInteraction(const std::shared_ptr<CatInteractionInstance>& interaction);
    InstanceList<CatInteractionInstance> GetAllCatInteractions() const;
    void AddCollectibleToWorld(const std::shared_ptr<CollectibleInstance>& collectible);
    void RemoveCollectibleFromWorld(const std::shared_ptr<CollectibleInstance>& collectible);
    InstanceList<CollectibleInstance> GetAllCollectables() const;

    // Baskets
    void AddEarnedDelivery(const std::shared_ptr<DeliveryInstance>& delivery);
    void RemoveEarnedDelivery(const std::shared_ptr<DeliveryInstance>& delivery);
    InstanceList<DeliveryInstance> GetAllEarnedDeliveries() const;
    void AddFreeDelivery(const std::shared_ptr<DeliveryInstance>& delivery);
    void RemoveFreeDelivery(const std::shared_ptr<DeliveryInstance>& delivery);
    InstanceList<DeliveryInstance> GetAllFreeDeliveries() const;

    // Goals
    void AddGoal(const std::shared_ptr<GoalInstance>& goal);
    void RemoveGoal(const std::shared_ptr<GoalInstance>& goal);
    InstanceList<GoalInstance> GetAllGoals() const;
    void AddLateTutorialGoal(const std::shared_ptr<GoalInstance>& goal);
    void RemoveLateTutorialGoal(const std::shared_ptr<GoalInstance>& goal);
    InstanceList<GoalInstance> GetAllLateTutorialGoals() const;
    void AddUnclaimedReward(const std::shared_ptr<GoalInstance>& goal);
    void RemoveUnclaimedReward(const std::shared_ptr<GoalInstance>& goal);
    InstanceList<GoalInstance> GetUnclaimedRewards() const;

    // Shop offers
    void AddShopItem(const std::shared_ptr<ShopItemInstance>& item);
    void RemoveShopItem(const std::shared_ptr<ShopItemInstance>& item);
    void RemoveAllShopItems();
    /// The saved list itself when `canModify` is set, else a copy.
    std::shared_ptr<InstanceList<ShopItemInstance>> GetAllShopItems(bool canModify) const;
    void AddTimedShopPack(const std::shared_ptr<TimedShopPackInstance>& pack);
    void RemoveTimedShopPack(const std::shared_ptr<TimedShopPackInstance>& pack);
    InstanceList<TimedShopPackInstance> GetCurrentTimedTieredShopPacks() const;
    void RemoveAllTimedShopPacks();
    std::shared_ptr<TimedShopPackInstance> GetTimedInstanceForShopPackID(std::string_view id) const;

    // Lounge stations
    /// Refused when a station with its `ItemID` is saved already.
    void AddCatStationInstance(const std::shared_ptr<CatStationInstance>& station);
    std::shared_ptr<CatStationInstance> GetCatStationInstance(std::string_view id) const;
    InstanceList<CatStationInstance> GetAllCatStationInstances() const;
    InstanceList<CatStationInstance> GetAllUnlockedCatStations() const;

    // Event counters and one-off analytics; reading a counter also makes it
    void IncrementEvent(TrackedEvent event, int amount = 1);
    int GetEventCount(TrackedEvent event);
    void NewInteraction();
    int GetTotalInteractionCount();
    int GetNumMinigamesCompleted();
    void AddToWaitMarkList(const MarkAnalyticsData& row);
    void RemoveFromWaitMarkList(const MarkAnalyticsData& row);

    // Club membership
    bool GetIsPlayerPlush() const;
    void SetPlushActiveStatus(bool isActive);
    std::int64_t GetPlushDaysRenewedFor() const;
    void RenewPlushForDays(std::int64_t days);
    DateTime GetPlushLastRenewalDate() const;
    void SetPlushLastRenewalDate(DateTime date);
    DateTime GetPlushRenewalCountdownDate() const;
    void SetPlushRenewalCountdownDate(DateTime date);
    DateTime GetPlushLastBonusCurrencyClaimedDate() const;
    /// Takes only a midnight.
    void SetPlushLastBonusCurrencyClaimedDate(DateTime date);
    void WipePlush();

private:
    Inject<TimeManager> _timeManager;
};

}  // namespace Purrlane
