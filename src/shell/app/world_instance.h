#pragma once

#include <memory>
#include <string>

#include "shell/app/item_instance_provider.h"
#include "shell/app/save_information_instance.h"

namespace Purrlane {

struct BoostsTrackerInstance;
struct CatInstance;
struct CatInteractionInstance;
struct CatStationInstance;
struct CollectibleInstance;
struct CustomerInstance;
struct DeliveryInstance;
struct EarnedDeliveryTrackerInstance;
struct EnvironmentCustomisationInstance;
struct ExpansionAreaInstance;
struct FreeDeliveryTrackerInstance;
struct FurnitureInstance;
struct FurnitureStorageInstance;
struct GoalInstance;
struct IGEventTrackerInstance;
struct InventoryInstance;
struct MarkAnalyticsInstance;
struct NewsTrackerInstance;
struct PlayerStatisticsInstance;
struct PlushInstance;
struct ScheduleInstance;
struct ShopItemInstance;
struct TimedShopPackInstance;
struct UnclaimedGoalRewardsInstance;
struct VIPCustomerInstance;

/// The root of the saved game. No member is ever null. A reset replaces the root, so reach it through `WorldManager`
/// and do not keep it.
struct WorldInstance {
    template <class T>
    using DB = std::shared_ptr<ItemInstanceProvider<T>>;

    std::shared_ptr<Purrlane::SaveInformationInstance> SaveInformationInstance;
    std::shared_ptr<Purrlane::InventoryInstance> InventoryInstance;
    std::shared_ptr<Purrlane::ScheduleInstance> ScheduleInstance;
    std::shared_ptr<Purrlane::PlayerStatisticsInstance> PlayerStatisticsInstance;
    std::shared_ptr<Purrlane::EnvironmentCustomisationInstance> EnvironmentCustomisationInstance;
    std::shared_ptr<Purrlane::IGEventTrackerInstance> IGEventTrackerInstance;
    std::shared_ptr<UnclaimedGoalRewardsInstance> UnclaimedRewards;
    std::shared_ptr<Purrlane::NewsTrackerInstance> NewsTrackerInstance;
    std::shared_ptr<Purrlane::PlushInstance> PlushInstance;
    std::shared_ptr<Purrlane::FreeDeliveryTrackerInstance> FreeDeliveryTrackerInstance;
    std::shared_ptr<Purrlane::EarnedDeliveryTrackerInstance> EarnedDeliveryTrackerInstance;
    std::shared_ptr<Purrlane::BoostsTrackerInstance> BoostsTrackerInstance;
    std::shared_ptr<Purrlane::MarkAnalyticsInstance> MarkAnalyticsInstance;
    DB<CatInstance> CatInstanceDB;
    DB<CustomerInstance> CustomerInstanceDB;
    DB<CatInteractionInstance> CatInteractionInstanceDB;
    DB<FurnitureInstance> FurnitureInstanceDB;
    DB<FurnitureStorageInstance> FurnitureStorageDB;
    DB<CollectibleInstance> CollectibleInstanceDB;
    DB<ExpansionAreaInstance> ExpansionAreaInstanceDB;
    DB<GoalInstance> GoalInstanceDB;
    DB<GoalInstance> LateTutorialGoalInstanceDB;
    DB<ShopItemInstance> ShopItemInstanceDB;
    DB<VIPCustomerInstance> VIPCustomerDB;
    DB<TimedShopPackInstance> TimedShopPackDB;
    /// The one basket list of saves before version 25; empty after the migration.
    DB<DeliveryInstance> DeliveryInstanceDB;
    DB<CatStationInstance> CatStationInstanceDB;

    WorldInstance();

    std::string ToJson();
    /// Reads in place: what the text lacks stays as it is. A save that holds a member of the root that no version of
    /// the format has had, a root member that is not a record, or a value that the game never writes (a level below 1,
    /// a negative wallet, a format newer than this one) is as unreadable as broken JSON. Throws `JsonError`, and may
    /// then have read a part.
    void FromJson(std::string_view text);

    bool& IsNewSave() { return SaveInformationInstance->IsNewSave; }
    bool& DataValid() { return SaveInformationInstance->DataValid; }
    bool& ShouldResetStateOnLoad() { return SaveInformationInstance->ShouldResetStateOnLoad; }
    std::int64_t& SaveVersion() { return SaveInformationInstance->SaveVersion; }
    bool& ShouldGiveWallCustomisations() { return SaveInformationInstance->ShouldGiveWallCustomisations; }
    bool& ShouldGiveCatLoungeCustomisations() { return SaveInformationInstance->ShouldGiveCatLoungeCustomisations; }
    bool& SaveExistedBeforeBasketsCounted() { return SaveInformationInstance->SaveExistedBeforeBasketsCounted; }
    bool& SaveExistedBeforeInterstitialsAdded() { return SaveInformationInstance->SaveExistedBeforeInterstitialsAdded; }
    std::string& SavedGameVersion() { return SaveInformationInstance->SavedGameVersion; }

    void Fields(Archive& archive);

private:
    template <class Visit>
    void VisitMembers(Visit&& visit);
    void ExpectOwnMembers(const Json& root);
    void ExpectValuesInRange() const;
};

}  // namespace Purrlane
