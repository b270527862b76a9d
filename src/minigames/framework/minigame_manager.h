#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "foundation/lib/prelude.h"
#include "minigames/framework/minigame_settings.h"
#include "minigames/framework/minigame_type.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/entities/map_context_switchable.h"

namespace Purrlane {

class CatAI;
class CustomerAI;
class DataManager;
class InputBlockerManager;
class MapContextManager;
class MapContextSwitchableManager;
class MinigameController;
class MinigameInitiatorManager;
class TimeManager;
class WorldManager;
struct CatInstance;
struct CustomerInstance;
struct ItemInstance;
struct MinigameInitiatorInstance;

/// Decides when a minigame is offered and on whom. Every type counts down its cadence; a type whose time has come
/// waits in line until nothing else is offered or played, twenty seconds have passed since the last offer and the
/// café has a cat or a customer for it. Then one host shows its alert, a cat leaves paw prints, or the reward chest
/// appears; the tap opens the minigame window, and the window's end comes back here.
class MinigameManager : public Object, public ITickable, public IMapContextSwitchable {
public:
    static constexpr float minResetCooldown = 15;
    static constexpr float strictMinigameLevelReq = 2.5f;
    static constexpr std::int64_t MIN_TIME_BETWEEN_MINIGAME_SPAWNS = 20;
    static constexpr float TickSeconds = 1;

    /// Start-up, before any cat or customer exists: the countdowns and the empty candidate lists.
    void InitializeMinigameStates();
    void CheckIfPlayerEligibleForMinigames();
    void Tick() override;

    void RegisterForMinigame(MinigameType type, std::shared_ptr<ItemInstance> instance);
    void DeregisterForMinigame(MinigameType type, const std::shared_ptr<ItemInstance>& instance);
    void DeregisterForAllMinigames(const std::shared_ptr<ItemInstance>& instance);
    void SetMinigameWaitingToStart(bool waiting) { IsMinigameWaitingToStart = waiting; }

    /// The player tapped an offer. Refused while the last window is still on its way out, so that nothing is left
    /// blocking the café: true when the window opens.
    bool CreateMinigame(std::shared_ptr<CustomerInstance> customer, MinigameType type);
    bool CreateMinigame(std::shared_ptr<CatInstance> cat, MinigameType type);
    bool CreateMinigame(std::shared_ptr<MinigameInitiatorInstance> initiator);
    /// Ends the minigame that is offered or open; with the reward the window plays its win first.
    void DestroyMinigame(bool giveReward);
    /// True while a window can be opened: none is open, closing or still on its way out.
    bool CanOpenMinigameWindow() const;

    /// Offers the type to a random one of the cats that lie in the current map and are free. Developer commands call
    /// it too, past every gate.
    void StartCatMinigame(std::vector<std::shared_ptr<ItemInstance>> candidates, MinigameType type);
    void StartCustomerMinigame(std::vector<std::shared_ptr<ItemInstance>> candidates, MinigameType type);
    void StartOpenCompartmentsMinigame();
    void StartMinigame(MinigameType type);
    /// Offers the type to this one cat or customer, past the countdowns and the level gate, unless another offer is
    /// out.
    void StartMinigame(std::shared_ptr<ItemInstance> host, MinigameType type);
    void ResetMinigameTimers();

    // Map switches: a finished one ends whatever is offered or open.
    void OnMapContextSwitchLoadingScreenShown(MapID) override {}
    void OnMapContextSwitchCompleted(MapID) override { DestroyMinigame(false); }

    /// Seconds left on the type's countdown; negative once it is due.
    double GetTimeUntilMinigame(MinigameType type) const;
    const std::vector<MinigameType>& PendingMinigames() const { return _pendingMinigames; }
    const std::vector<std::shared_ptr<ItemInstance>>& Candidates(MinigameType type) const;
    std::shared_ptr<MinigameSettings> Settings(MinigameType type) const;

    bool StopMinigames = false;
    bool IsMinigameWaitingToStart = false;
    bool IsMinigameActive = false;
    std::int64_t LastMinigameTimestamp = 0;

private:
    void OnInjected() override;
    void HandleCurrencyModified(const InventoryManager::Receipt& receipt);
    void AttemptToStartMinigame(MinigameType type);
    bool MinigameCanBePlayed(MinigameType type) const;
    float GetCadenceForMinigameType(MinigameType type) const;
    float GetRandomReduceTime(float cadence);
    /// One of them, drawn uniformly.
    std::shared_ptr<ItemInstance> PickCandidate(const std::vector<std::shared_ptr<ItemInstance>>& candidates);
    /// Seconds until the chest is due again, from the time it was last placed.
    TimeSpan ChestCountdown(float cadence) const;
    void ActivateMinigame();
    void HandleCustomerStartLeave();

    Inject<TimeManager> _timeManager;
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<MinigameController> _minigameController;
    Inject<DataManager> _dataManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<MinigameInitiatorManager> _minigameInitiatorManager;
    Inject<WorldManager> _worldManager;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    Inject<MapContextManager> _mapContextManager;

    std::vector<std::shared_ptr<MinigameSettings>> _minigameSettings;
    std::map<MinigameType, std::shared_ptr<MinigameSettings>> _minigameSettingsDictionary;
    std::map<MinigameType, TimeSpan> _minigameTimers;
    std::map<MinigameType, std::vector<std::shared_ptr<ItemInstance>>> _minigameAvailableInstances;
    std::vector<MinigameType> _pendingMinigames;
    Ref<CustomerAI> _currentCustomerAI;
    float _lastCheckTime = 0;
    /// The scheduler's own draws, seeded from the game's clock at start-up, so that they leave the rest of the game's
    /// chances as they were; with a fixed clock they repeat.
    RandomGenerator _random{0};
};

}  // namespace Purrlane
