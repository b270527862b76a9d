#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "engine/core/task_runner.h"
#include "foundation/lib/prelude.h"
#include "shell/app/item_instance_provider.h"
#include "shell/app/startable_manager.h"
#include "simulation/animation/animation_mode.h"
#include "simulation/cats/cat_trait.h"
#include "simulation/entities/map_context_switchable.h"

namespace Purrlane {

class CatManager;
class CollectibleManager;
class CustomerBehaviourFactory;
class DataManager;
class ExpansionManager;
class GamePauseManager;
class InteractionManager;
class InventoryManager;
class LocalizationManager;
class MapContextManager;
class MapContextSwitchableManager;
class NavigationManager;
class TimeManager;
class VIPManager;
class WaitingAreaBounds;
class WorldManager;
struct CatInstance;
struct CustomerComponentInstance;
struct CustomerInstance;
struct UniqueCustomerData;
struct VIPCustomerData;
struct VIPCustomerInstance;

/// Decides when a customer walks in and what it wants, spawns its body, places the waiting customers, sends off
/// those that are done or can no longer be served, rebuilds the customers of a loaded save and settles the sessions
/// that ran out while the game was away. It also answers who a customer is, VIP or not.
class CustomerManager : public Object, public ITickable, public IMapContextSwitchable {
public:
    using CustomerList = InstanceList<CustomerInstance>;

    static constexpr int HOURS_BETWEEN_UNIQUE_CUSTOMERS = 32;
    static constexpr float TickSeconds = 1;
    /// The waiting places' scatter up and down, and their nudge to the right.
    static constexpr float WaitingAreaYScatter = 0.2f;
    static constexpr float WaitingAreaXBump = 0.2f;

    void Tick() override;

    // Arrivals.
    bool CheckForCustomerArrival = false;
    int MaxWaitingCustomerCount = 3;
    TimeSpan CustomerCadence = TimeSpan::FromSeconds(7);
    TimeSpan CustomerCheckInterval = TimeSpan::FromSeconds(3);
    std::shared_ptr<UniqueCustomerData> PendingUniqueCustomer;
    bool ForceUniqueCustomer = false;
    TimeSpan PopulateWaitingAreaAfterPauseLength = TimeSpan::FromMinutes(2);
    TimeSpan PopulateWaitingAreaAfterLeavingCafe = TimeSpan::FromSeconds(30);
    int NumberOfWaitingAreaSpotsToLeaveFreeAfterPause = 1;
    float DelayBetweenCustomersEnteringAfterResume = 1;
    float SpawnTimeoutInSeconds = 10;

    /// A session has begun: the next arrival comes a cadence later at the earliest.
    void ResetCustomerArrivalDelay();
    int GetTargetCustomerCount() const;
    bool ShouldCustomerArrive() const;
    void DoCustomerArrival(DateTime now);
    std::shared_ptr<CustomerInstance> ArriveVIPCustomer();
    std::shared_ptr<CustomerInstance> ArriveUniqueCustomer();
    std::shared_ptr<VIPCustomerInstance> GetVIPCustomerInstance(const std::shared_ptr<VIPCustomerData>& row) const;
    std::shared_ptr<VIPCustomerInstance> GetVIPCustomerForPlayerLevel() const;
    void InitializeNewCustomerInstance(CustomerInstance& customer);
    int GetRandomLevelRequiredForNewCustomer() const;
    CatTrait GetRandomTraitAvailableAtCurrentLevel() const;
    static CatTrait GetRandomTrait();
    /// Makes the body, waits for its looks (or the timeout) and lets it walk in.
    Routine TryToSpawnCustomer(std::shared_ptr<CustomerInstance> customer, bool loadInstantly);
    void SpawnCustomer(const std::shared_ptr<CustomerInstance>& customer);
    void StartLoadingCustomer(const std::shared_ptr<CustomerInstance>& customer, bool loadInstantly);

    // Wishes and identity; a VIP answers from its row.
    bool VIPCustomerShouldAppearAsVIP(const CustomerInstance& customer) const;
    bool ShouldAwardDoubleBonusHearts(const CustomerInstance& customer) const;
    bool CustomerDesiresDraggingCat(const std::shared_ptr<CustomerInstance>& customer,
                                    const std::shared_ptr<CatInstance>& cat) const;
    AnimationMode GetReactionForDraggingCat(const std::shared_ptr<CustomerInstance>& customer,
                                            const std::shared_ptr<CatInstance>& cat) const;
    std::vector<std::shared_ptr<CustomerComponentInstance>> GetCustomerParts(const CustomerInstance& customer) const;
    std::string GetCustomerName(const CustomerInstance& customer) const;
    bool GetCustomerIsMale(const CustomerInstance& customer) const;
    std::vector<CatTrait> GetDesiredTraitsForCustomer(const CustomerInstance& customer) const;
    /// The occupation's key.
    std::string GetCustomerOccupation(const CustomerInstance& customer) const;
    /// The occupation as shown.
    std::string GetDisplayableCustomerOccupation(const CustomerInstance& customer) const;

    // Upkeep of the waiting area and departures.
    CustomerList GetWaitingCustomers() const;
    void SetWaitingCustomerPosition(bool moveCustomersToPositionsImmediately);
    Routine PopulateWaitingArea(bool spawnCustomersInPlace);
    bool ShouldCustomerLeave(const CustomerInstance& customer) const;
    /// True when the customer must go; leaves the thank-you note of a session that ran out.
    bool CreateCollectibleIfCustomerShouldLeave(const std::shared_ptr<CustomerInstance>& customer,
                                                bool gameFreshlyLoaded);
    void CheckAllCustomersShouldBeInGame(bool gameFreshlyLoaded);
    void checkSpawnedCustomersStillCanBeAssignedCats();
    void RemoveCustomer(const std::shared_ptr<CustomerInstance>& customer);
    void VIPCustomerLeft(const std::shared_ptr<VIPCustomerInstance>& vip);
    Routine CreateLoadedCustomerInstancesInWorld();
    void OnGameUnpaused();

    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    void OnMapContextSwitchCompleted(MapID targetMapID) override {}

    bool IsPuttingCustomerIntoWorld() const { return _puttingCustomerIntoWorld; }
    bool IsSpawningVIPCustomer() const { return _isSpawningVIPCustomer; }
    bool HasCustomerLoadRoutine() const { return _customerLoadRoutine.IsRunning(); }
    DateTime LastCustomerArrivalTime() const { return _lastCustomerArrivalTime; }

private:
    void OnInjected() override;
    DateTime Now() const;
    float PlayerLevel() const;
    bool IsInCafe() const;

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<CustomerBehaviourFactory> _customerBehaviourFactory;
    Inject<CatManager> _catManager;
    Inject<TimeManager> _timeManager;
    Inject<NavigationManager> _navigationManager;
    Inject<CollectibleManager> _collectableManager;
    Inject<StartableManager> _startableManager;
    Inject<ExpansionManager> _expansionManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    Inject<MapContextManager> _mapContextManager;
    Inject<WaitingAreaBounds> _waitingAreaBounds;
    Inject<VIPManager> _vipManager;
    Inject<InteractionManager> _interactionManager;

    bool _isSpawningVIPCustomer = false;
    float _lastCheckTime = 0;
    bool _puttingCustomerIntoWorld = false;
    DateTime _lastCustomerArrivalTime;
    DateTime _lastCustomerArrivalCheckTime;
    TaskRunner _customerLoadRoutine;
    DateTime _lastCafeViewTime;
};

}  // namespace Purrlane
