/*
 * Carries out reads and changes of the saved world by following the `WorldInstance` pointer to one
 * record or list and acting there, so a change is visible at once to other holders of that record.
 * Plain values are stored as given, with a midnight check on one Plush date. Adding is mostly
 * unconditional, but cats and lounge stations are first looked up by `ItemID`. No method checks
 * `WorldInstance` or its records for null, so code that assigns that public pointer must give it a
 * complete world. Moving something between lists, such as from placed to stored furniture, takes
 * separate calls by the caller.
 */
#include "shell/app/world_manager.h"

#include <algorithm>
#include <iterator>

#include "customers/baskets/delivery_tracker_instances.h"
#include "customers/visits/customer_instance.h"
#include "foundation/data/schedule_instance.h"
#include "foundation/data/time_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/rooms/environment_customisation_instance.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "progression/goals/goal_instance.h"
#include "shell/app/mark_analytics_data.h"
#include "shell/app/mark_analytics_instance.h"
#include "shell/app/news_tracker_instance.h"
#include "shell/app/player_statistics_instance.h"
#include "shell/economy/inventory_instance.h"
#include "shop/lucky_cat/boosts_tracker_instance.h"
#include "shop/membership/plush_instance.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

namespace {

template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
    // Only the first match goes, and the rest keep their order. The check against `end()` makes an
    // absent value a no-op; erasing at `end()` is undefined.
    if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
}

// A list of pointers to `T` does not convert to a list of pointers to the base, so a new one is
// built pointer by pointer. `T` must derive from `ItemInstance`; the records themselves are
// shared, not copied.
template <class T>
InstanceList<ItemInstance> AsItems(const ItemInstanceProvider<T>& provider) {
    return {provider.Items.begin(), provider.Items.end()};
}

// Takes the list by value on purpose: the filter then removes customers from the copy. With a
// reference, asking who is present would delete the absent ones from the save.
InstanceList<CustomerInstance> InWorld(InstanceList<CustomerInstance> customers) {
    std::erase_if(customers, [](const auto& customer) { return !customer->IsInWorld; });
    return customers;
}

// Gives the address of the id inside the record, so one function serves both the setter and the
// getter. It gives null for a type that is neither floor nor wall. The pointer is good only while
// the record lives.
std::string* CustomisationField(EnvironmentCustomisationInstance& ids, FurnitureType type, MapID map) {
    // Any map other than `Cafe` counts as the lounge: `WorldWall` with `Cafe` picks `WallID`, and
    // with another map `CatLoungeWallID`.
    const bool isCafe = map == MapID::Cafe;
    if (type == FurnitureType::WorldFloor) return isCafe ? &ids.FloorID : &ids.CatLoungeFloorID;
    if (type == FurnitureType::WorldWall) return isCafe ? &ids.WallID : &ids.CatLoungeWallID;
    return nullptr;
}

}  // namespace

// Nothing carries over from the old world. A record or list pointer fetched before this call stays
// valid but belongs to the old world, so changes made through it no longer reach the current one;
// fetch it again afterwards.
void WorldManager::InitialiseState() {
    WorldInstance = std::make_shared<Purrlane::WorldInstance>();
}

// Works on the inventory of the current world, so its effect does not carry over to a world that
// `InitialiseState` makes later.
void WorldManager::InitializeInventory(const std::vector<std::shared_ptr<UpgradeItemData>>& items) {
    GetInventory()->InitializeInventory(items);
}

std::shared_ptr<InventoryInstance> WorldManager::GetInventory() const {
    return WorldInstance->InventoryInstance;
}

std::shared_ptr<ScheduleInstance> WorldManager::GetScheduleInstance() const {
    return WorldInstance->ScheduleInstance;
}

std::shared_ptr<MarkAnalyticsInstance> WorldManager::GetMarkInstance() const {
    return WorldInstance->MarkAnalyticsInstance;
}

std::shared_ptr<EarnedDeliveryTrackerInstance> WorldManager::GetEarnedDeliveryTrackerInstance() const {
    return WorldInstance->EarnedDeliveryTrackerInstance;
}

std::shared_ptr<FreeDeliveryTrackerInstance> WorldManager::GetFreeDeliveryTrackerInstance() const {
    return WorldInstance->FreeDeliveryTrackerInstance;
}

std::shared_ptr<IGEventTrackerInstance> WorldManager::GetIGEventStatus() const {
    return WorldInstance->IGEventTrackerInstance;
}

// Puts a fresh record in the world and returns that same record, so the caller can fill it in
// directly. A pointer taken earlier from `GetIGEventStatus` still shows the old record.
std::shared_ptr<IGEventTrackerInstance> WorldManager::ResetIGEventStatus() {
    return WorldInstance->IGEventTrackerInstance = std::make_shared<IGEventTrackerInstance>();
}

std::shared_ptr<BoostInfoInstance> WorldManager::GetBoostInfoInstanceForBoostID(const std::string& id) {
    return WorldInstance->BoostsTrackerInstance->GetBoostInstanceForID(id);
}

DateTime WorldManager::GetLastUniqueCustomerArrivalTime() const {
    return WorldInstance->ScheduleInstance->LastUniqueCustomerArrivalTime;
}

// Overwrites without comparing, as the other time setters do: an earlier time replaces a later
// one.
void WorldManager::SetLastUniqueCustomerArrivalTime(DateTime time) {
    WorldInstance->ScheduleInstance->LastUniqueCustomerArrivalTime = time;
}

DateTime WorldManager::GetLastVIPArrivalTime() const {
    return WorldInstance->ScheduleInstance->LastVIPArrivalTime;
}

void WorldManager::SetLastVIPArrivalTime(DateTime time) {
    WorldInstance->ScheduleInstance->LastVIPArrivalTime = time;
}

DateTime WorldManager::GetLastVideoMinigamePlayTime() const {
    return WorldInstance->ScheduleInstance->LastVideoMinigamePlayTime;
}

// Writes the field that `GetLastVideoMinigamePlayTime` reads.
void WorldManager::SetLastVideoMinigemaPlayTime(DateTime time) {
    WorldInstance->ScheduleInstance->LastVideoMinigamePlayTime = time;
}

DateTime WorldManager::GetNextTieredIAPTime() const {
    return WorldInstance->ScheduleInstance->NextTieredIAPTime;
}

void WorldManager::SetNextTieredIAPTime(DateTime time) {
    WorldInstance->ScheduleInstance->NextTieredIAPTime = time;
}

DateTime WorldManager::GetLastSnapshotIncentivisedShareTime() const {
    return WorldInstance->ScheduleInstance->LastSnapshotIncentivisedShareTime;
}

void WorldManager::SetLastSnapshotIncentivisedShareTime(DateTime time) {
    WorldInstance->ScheduleInstance->LastSnapshotIncentivisedShareTime = time;
}

DateTime WorldManager::GetLastVideoWatchedTime() const {
    return WorldInstance->ScheduleInstance->LastVideoWatchedTime;
}

void WorldManager::SetLastVideoWatchedTime(DateTime time) {
    WorldInstance->ScheduleInstance->LastVideoWatchedTime = time;
}

DateTime WorldManager::GetLastInterstitialWatchedTime() const {
    return WorldInstance->ScheduleInstance->LastInterstitialWatchedTime;
}

void WorldManager::SetLastInterstitialWatchedTime(DateTime time) {
    WorldInstance->ScheduleInstance->LastInterstitialWatchedTime = time;
}

DateTime WorldManager::GetLastRegisteredNewsStoryDate() const {
    return WorldInstance->NewsTrackerInstance->LastNewsStoryDateTime;
}

// Kept in the news tracker record, not in the schedule record that holds the other time stamps
// above.
void WorldManager::SetLastRegisteredNewsStoryDate(DateTime date) {
    WorldInstance->NewsTrackerInstance->LastNewsStoryDateTime = date;
}

TimeSpan WorldManager::GetCheatedTime() const {
    return WorldInstance->ScheduleInstance->TimeCheated;
}

// Two calls with one hour each leave two hours, and a negative span takes time off. Only this sum
// changes; the saved time stamps stay as they are.
void WorldManager::CheatTime(TimeSpan span) {
    WorldInstance->ScheduleInstance->TimeCheated += span;
}

// The cat must not be null, as its id is read at once.
void WorldManager::AddCat(const std::shared_ptr<CatInstance>& cat) {
    // Leaves before the stamp, so for a duplicate the saved cat keeps its first `UnlockTimestamp`
    // and the object passed in is neither changed nor saved. Use `GetCatForItemID` afterwards to
    // get the saved one.
    if (GetCatForItemID(cat->ItemID)) return;
    cat->UnlockTimestamp = _timeManager->GetUnixTime();
    WorldInstance->CatInstanceDB->AddInstance(cat);
}

std::shared_ptr<CatInstance> WorldManager::GetCatForItemID(std::string_view id) const {
    return WorldInstance->CatInstanceDB->GetByItemID(id);
}

InstanceList<CatInstance> WorldManager::GetAllCats() const {
    return WorldInstance->CatInstanceDB->Items;
}

// Presence in the list is the whole test; the cat's level is not looked at.
bool WorldManager::HasPlayerUnlockedCat(std::string_view id) const {
    return WorldInstance->CatInstanceDB->ContainsItemWithID(id);
}

void WorldManager::AddCustomer(const std::shared_ptr<CustomerInstance>& customer) {
    WorldInstance->CustomerInstanceDB->AddInstance(customer);
}

// Works on the regular list only. The VIP list is separate, and this class has no call that
// removes a record from it.
void WorldManager::RemoveCustomer(const std::shared_ptr<CustomerInstance>& customer) {
    WorldInstance->CustomerInstanceDB->RemoveInstance(customer);
}

void WorldManager::AddVIPCustomer(const std::shared_ptr<VIPCustomerInstance>& customer) {
    WorldInstance->VIPCustomerDB->AddInstance(customer);
}

// Searches by `ItemID`, unlike `GetCustomerForInstanceID`, which searches by unique id. The two
// kinds of id are not interchangeable.
std::shared_ptr<VIPCustomerInstance> WorldManager::GetVIPCustomerFromID(std::string_view id) const {
    return WorldInstance->VIPCustomerDB->GetByItemID(id);
}

// Looks among the regular customers first and turns to the VIPs only when that finds nothing, so a
// regular customer wins if both lists hold the id. A VIP comes back as its base type.
std::shared_ptr<CustomerInstance> WorldManager::GetCustomerForInstanceID(std::string_view id) const {
    if (auto customer = WorldInstance->CustomerInstanceDB->GetByUniqueID(id)) return customer;
    return WorldInstance->VIPCustomerDB->GetByUniqueID(id);
}

InstanceList<CustomerInstance> WorldManager::GetAllCustomers() const {
    // `auto` makes a copy here. With a reference, the next line would append the VIPs to the saved
    // list of regular customers.
    auto customers = WorldInstance->CustomerInstanceDB->Items;
    std::ranges::copy(WorldInstance->VIPCustomerDB->Items, std::back_inserter(customers));
    return customers;
}

InstanceList<CustomerInstance> WorldManager::GetAllCustomersInWorld() const {
    return InWorld(GetAllCustomers());
}

// Reads the regular list directly, which is what leaves the VIPs out; `InWorld` does not look at
// the kind of customer.
InstanceList<CustomerInstance> WorldManager::GetAllNonVIPCustomersInWorld() const {
    return InWorld(WorldInstance->CustomerInstanceDB->Items);
}

void WorldManager::AddFurnitureToWorld(const std::shared_ptr<FurnitureInstance>& furniture) {
    WorldInstance->FurnitureInstanceDB->AddInstance(furniture);
}

void WorldManager::RemoveFurnitureFromWorld(const std::shared_ptr<FurnitureInstance>& furniture) {
    WorldInstance->FurnitureInstanceDB->RemoveInstance(furniture);
}

InstanceList<FurnitureInstance> WorldManager::GetAllFurnitureInWorld() const {
    return WorldInstance->FurnitureInstanceDB->Items;
}

// Placed furniture has one record per piece, so the quantity is a count of records: three placed
// pieces with the same `ItemID` give 3. Stored furniture has a `Quantity` in its record instead.
int WorldManager::GetFurnitureQuantityInWorldForID(std::string_view id) const {
    return static_cast<int>(std::ranges::count(WorldInstance->FurnitureInstanceDB->Items, id, &ItemInstance::ItemID));
}

// Adds to the stored quantity: 3 added to a record that holds 2 gives 5. The piece is not taken
// out of the world, so a caller that moves it must also call `RemoveFurnitureFromWorld`, or it
// counts as both placed and stored.
void WorldManager::AddFurnitureToStorage(const std::shared_ptr<FurnitureInstance>& furniture, int quantity) {
    auto storage = WorldInstance->FurnitureStorageDB->GetByItemID(furniture->ItemID);
    if (!storage) {
        storage = WorldInstance->FurnitureStorageDB->AddInstance(std::make_shared<FurnitureStorageInstance>());
        // The new record starts without the id of this furniture. If it were left so, the next
        // call would not find the record and would add another for the same furniture.
        storage->ItemID = furniture->ItemID;
        storage->Data = furniture->Data;
    }
    storage->Quantity += quantity;
}

// Does not look for a record with the same id, so call it only when there is none.
// `GetFurnitureStorageForData` makes that check first.
std::shared_ptr<FurnitureStorageInstance> WorldManager::CreateFurnitureStorage(
    const std::shared_ptr<FurnitureInfoData>& data) {
    return WorldInstance->FurnitureStorageDB->AddInstance(std::make_shared<FurnitureStorageInstance>(data));
}

// Can change the save, since a missing record is added to it. To only ask for an amount, use
// `GetFurnitureQuantityStoredForID`, which adds nothing.
std::shared_ptr<FurnitureStorageInstance> WorldManager::GetFurnitureStorageForData(
    const std::shared_ptr<FurnitureInfoData>& data) {
    const auto storage = WorldInstance->FurnitureStorageDB->GetByItemID(data->ID);
    return storage ? storage : CreateFurnitureStorage(data);
}

std::int64_t WorldManager::GetFurnitureQuantityStoredForID(std::string_view id) const {
    const auto storage = WorldInstance->FurnitureStorageDB->GetByItemID(id);
    return storage ? storage->Quantity : 0;
}

// Tells what the player has now, not what was ever owned. No piece placed and 2 stored gives true;
// none placed and a storage record with quantity 0 gives false, so the mere existence of a record
// is not enough.
bool WorldManager::HasUnlockedFurnitureForID(std::string_view id) const {
    return GetFurnitureQuantityInWorldForID(id) + GetFurnitureQuantityStoredForID(id) > 0;
}

// For a type without a saved id the call does nothing and logs nothing, while `GetCustomisationID`
// logs a warning.
void WorldManager::SetCustomisationID(FurnitureType type, std::string id, MapID map) {
    if (std::string* field = CustomisationField(*WorldInstance->EnvironmentCustomisationInstance, type, map))
        *field = std::move(id);
}

std::string WorldManager::GetCustomisationID(FurnitureType type, MapID map) const {
    if (const std::string* field = CustomisationField(*WorldInstance->EnvironmentCustomisationInstance, type, map))
        return *field;
    // Reached only when the type has no field. A floor or wall whose id happens to be empty
    // returns above, without a warning.
    Log::Warning("No ID found for furniture type {0}", type);
    return {};
}

// An empty optional means that the type has no list here, while an empty list means that the
// player has nothing of that type. Callers must test the optional before they use the list.
std::optional<InstanceList<ItemInstance>> WorldManager::GetAllItemsOfType(ItemType type) const {
    switch (type) {
        case ItemType::Cats: return AsItems(*WorldInstance->CatInstanceDB);
        case ItemType::Furniture: return AsItems(*WorldInstance->FurnitureInstanceDB);
        case ItemType::FurnitureStorage: return AsItems(*WorldInstance->FurnitureStorageDB);
        default: return std::nullopt;
    }
}

void WorldManager::AddCatInteraction(const std::shared_ptr<CatInteractionInstance>& interaction) {
    WorldInstance->CatInteractionInstanceDB->AddInstance(interaction);
}

void WorldManager::RemoveCatInteraction(const std::shared_ptr<CatInteractionInstance>& interaction) {
    WorldInstance->CatInteractionInstanceDB->RemoveInstance(interaction);
}

InstanceList<CatInteractionInstance> WorldManager::GetAllCatInteractions() const {
    return WorldInstance->CatInteractionInstanceDB->Items;
}

void WorldManager::AddCollectibleToWorld(const std::shared_ptr<CollectibleInstance>& collectible) {
    WorldInstance->CollectibleInstanceDB->AddInstance(collectible);
}

void WorldManager::RemoveCollectibleFromWorld(const std::shared_ptr<CollectibleInstance>& collectible) {
    WorldInstance->CollectibleInstanceDB->RemoveInstance(collectible);
}

// As the result is a copy, a caller can walk it and call `RemoveCollectibleFromWorld` on the way
// without upsetting its own loop.
InstanceList<CollectibleInstance> WorldManager::GetAllCollectables() const {
    return WorldInstance->CollectibleInstanceDB->Items;
}

// Goes to the list inside the tracker record. `DeliveryInstanceDB` in the world is not touched by
// the basket methods here.
void WorldManager::AddEarnedDelivery(const std::shared_ptr<DeliveryInstance>& delivery) {
    WorldInstance->EarnedDeliveryTrackerInstance->EarnedDeliveries.AddInstance(delivery);
}

void WorldManager::RemoveEarnedDelivery(const std::shared_ptr<DeliveryInstance>& delivery) {
    WorldInstance->EarnedDeliveryTrackerInstance->EarnedDeliveries.RemoveInstance(delivery);
}

InstanceList<DeliveryInstance> WorldManager::GetAllEarnedDeliveries() const {
    return WorldInstance->EarnedDeliveryTrackerInstance->EarnedDeliveries.Items;
}

void WorldManager::AddFreeDelivery(const std::shared_ptr<DeliveryInstance>& delivery) {
    WorldInstance->FreeDeliveryTrackerInstance->CurrentDeliveries.AddInstance(delivery);
}

// Free and earned baskets are in separate lists, so a basket has to be removed through the method
// that matches the one that added it.
void WorldManager::RemoveFreeDelivery(const std::shared_ptr<DeliveryInstance>& delivery) {
    WorldInstance->FreeDeliveryTrackerInstance->CurrentDeliveries.RemoveInstance(delivery);
}

InstanceList<DeliveryInstance> WorldManager::GetAllFreeDeliveries() const {
    return WorldInstance->FreeDeliveryTrackerInstance->CurrentDeliveries.Items;
}

void WorldManager::AddGoal(const std::shared_ptr<GoalInstance>& goal) {
    WorldInstance->GoalInstanceDB->AddInstance(goal);
}

void WorldManager::RemoveGoal(const std::shared_ptr<GoalInstance>& goal) {
    WorldInstance->GoalInstanceDB->RemoveInstance(goal);
}

InstanceList<GoalInstance> WorldManager::GetAllGoals() const {
    return WorldInstance->GoalInstanceDB->Items;
}

void WorldManager::AddLateTutorialGoal(const std::shared_ptr<GoalInstance>& goal) {
    WorldInstance->LateTutorialGoalInstanceDB->AddInstance(goal);
}

void WorldManager::RemoveLateTutorialGoal(const std::shared_ptr<GoalInstance>& goal) {
    WorldInstance->LateTutorialGoalInstanceDB->RemoveInstance(goal);
}

InstanceList<GoalInstance> WorldManager::GetAllLateTutorialGoals() const {
    return WorldInstance->LateTutorialGoalInstanceDB->Items;
}

// Takes the goal as it is: it is not removed from the other goal lists, and a goal added twice is
// listed twice.
void WorldManager::AddUnclaimedReward(const std::shared_ptr<GoalInstance>& goal) {
    WorldInstance->UnclaimedRewards->UnclaimedRewardList.push_back(goal);
}

// Compares pointers, not contents, so pass the very record that is listed; another record with
// equal values matches nothing. One call removes one entry, and a goal that is not listed changes
// nothing.
void WorldManager::RemoveUnclaimedReward(const std::shared_ptr<GoalInstance>& goal) {
    EraseFirst(WorldInstance->UnclaimedRewards->UnclaimedRewardList, goal);
}

InstanceList<GoalInstance> WorldManager::GetUnclaimedRewards() const {
    return WorldInstance->UnclaimedRewards->UnclaimedRewardList;
}

void WorldManager::AddShopItem(const std::shared_ptr<ShopItemInstance>& item) {
    WorldInstance->ShopItemInstanceDB->AddInstance(item);
}

void WorldManager::RemoveShopItem(const std::shared_ptr<ShopItemInstance>& item) {
    WorldInstance->ShopItemInstanceDB->RemoveInstance(item);
}

// Empties the list in place, so a list obtained with `canModify` set becomes empty too. Copies
// handed out earlier keep their entries.
void WorldManager::RemoveAllShopItems() {
    WorldInstance->ShopItemInstanceDB->Items.clear();
}

std::shared_ptr<InstanceList<ShopItemInstance>> WorldManager::GetAllShopItems(bool canModify) const {
    const auto& offers = WorldInstance->ShopItemInstanceDB;
    // The pointer refers to `Items` but shares ownership of the whole provider, so the list cannot
    // vanish while a caller holds it. After `InitialiseState` it would still be the list of the
    // old world.
    if (canModify) return {offers, &offers->Items};
    // Copies the pointers only. Adding or removing entries stays private to the caller, but a
    // change to an offer itself reaches the save.
    return std::make_shared<InstanceList<ShopItemInstance>>(offers->Items);
}

void WorldManager::AddTimedShopPack(const std::shared_ptr<TimedShopPackInstance>& pack) {
    WorldInstance->TimedShopPackDB->AddInstance(pack);
}

void WorldManager::RemoveTimedShopPack(const std::shared_ptr<TimedShopPackInstance>& pack) {
    WorldInstance->TimedShopPackDB->RemoveInstance(pack);
}

InstanceList<TimedShopPackInstance> WorldManager::GetCurrentTimedTieredShopPacks() const {
    return WorldInstance->TimedShopPackDB->Items;
}

void WorldManager::RemoveAllTimedShopPacks() {
    WorldInstance->TimedShopPackDB->Items.clear();
}

// Searches by the `ShopPackID` field, not by `ItemID` as most lookups by id here do.
std::shared_ptr<TimedShopPackInstance> WorldManager::GetTimedInstanceForShopPackID(std::string_view id) const {
    return WorldInstance->TimedShopPackDB->GetBy(&TimedShopPackInstance::ShopPackID, id);
}

// The first station with an `ItemID` stays, with the level it has reached. A later one is dropped
// without notice, so fetch the saved record with `GetCatStationInstance` rather than go on with
// the object passed in.
void WorldManager::AddCatStationInstance(const std::shared_ptr<CatStationInstance>& station) {
    if (!GetCatStationInstance(station->ItemID)) WorldInstance->CatStationInstanceDB->AddInstance(station);
}

std::shared_ptr<CatStationInstance> WorldManager::GetCatStationInstance(std::string_view id) const {
    return WorldInstance->CatStationInstanceDB->GetByItemID(id);
}

InstanceList<CatStationInstance> WorldManager::GetAllCatStationInstances() const {
    return WorldInstance->CatStationInstanceDB->Items;
}

// A station counts as unlocked from level 1: of three stations at levels 0, 1 and 3, the last two
// are returned. The locked ones are erased from a copy and stay saved.
InstanceList<CatStationInstance> WorldManager::GetAllUnlockedCatStations() const {
    auto stations = GetAllCatStationInstances();
    std::erase_if(stations, [](const auto& station) { return station->Level <= 0; });
    return stations;
}

void WorldManager::IncrementEvent(TrackedEvent event, int amount) {
    WorldInstance->PlayerStatisticsInstance->IncrementStatistic(event, amount);
}

// Not const, because the lookup may add the counter to the saved statistics.
int WorldManager::GetEventCount(TrackedEvent event) {
    return WorldInstance->PlayerStatisticsInstance->GetStatistic(event);
}

// Adds the default amount of 1. `GetTotalInteractionCount` reads the same event, so the two must
// change together.
void WorldManager::NewInteraction() {
    IncrementEvent(TrackedEvent::CustomerInteraction);
}

int WorldManager::GetTotalInteractionCount() {
    return GetEventCount(TrackedEvent::CustomerInteraction);
}

int WorldManager::GetNumMinigamesCompleted() {
    return GetEventCount(TrackedEvent::Minigame);
}

// Stores only the id of the row, and does not check whether it is already waiting.
void WorldManager::AddToWaitMarkList(const MarkAnalyticsData& row) {
    GetMarkInstance()->WaitToMarkList.push_back(row.ID);
}

// Takes out one entry, so an id that was added twice needs two calls. An id that is not waiting is
// ignored.
void WorldManager::RemoveFromWaitMarkList(const MarkAnalyticsData& row) {
    EraseFirst(GetMarkInstance()->WaitToMarkList, row.ID);
}

// Reports the stored flag and compares no dates. It changes only when `SetPlushActiveStatus` or
// something else writes to the record, not because time has passed.
bool WorldManager::GetIsPlayerPlush() const {
    return WorldInstance->PlushInstance->PlushActive;
}

void WorldManager::SetPlushActiveStatus(bool isActive) {
    WorldInstance->PlushInstance->PlushActive = isActive;
}

std::int64_t WorldManager::GetPlushDaysRenewedFor() const {
    return WorldInstance->PlushInstance->DaysRenewedFor;
}

// Replaces the number and does not add to it: 30 followed by 7 leaves 7. The active flag and the
// renewal date are not touched, so the caller sets those itself.
void WorldManager::RenewPlushForDays(std::int64_t days) {
    WorldInstance->PlushInstance->DaysRenewedFor = days;
}

DateTime WorldManager::GetPlushLastRenewalDate() const {
    return WorldInstance->PlushInstance->LastRenewalDate;
}

void WorldManager::SetPlushLastRenewalDate(DateTime date) {
    WorldInstance->PlushInstance->LastRenewalDate = date;
}

DateTime WorldManager::GetPlushRenewalCountdownDate() const {
    return WorldInstance->PlushInstance->RenewalCountdownStartTime;
}

void WorldManager::SetPlushRenewalCountdownDate(DateTime date) {
    WorldInstance->PlushInstance->RenewalCountdownStartTime = date;
}

DateTime WorldManager::GetPlushLastBonusCurrencyClaimedDate() const {
    return WorldInstance->PlushInstance->LastBonusCurrencyClaimedDate;
}

void WorldManager::SetPlushLastBonusCurrencyClaimedDate(DateTime date) {
    // Accepts the whole first second of a day: 00:00:00.5 passes and is stored with its fraction,
    // while 00:00:01 is refused. On refusal the earlier date stays, and the caller learns of it
    // only through the log.
    if (date.TimeOfDay().Ticks >= TimeSpan::TicksPerSecond) {
        Log::Warning("Rejected date: {0}. Reason: date is not midnight.", date);
        return;
    }
    WorldInstance->PlushInstance->LastBonusCurrencyClaimedDate = date;
}

// Swaps in a new record, so the flag, the day count and the dates all return to their defaults
// together, including a field added later.
void WorldManager::WipePlush() {
    WorldInstance->PlushInstance = std::make_shared<PlushInstance>();
}

}  // namespace Purrlane
