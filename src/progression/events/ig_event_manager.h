#pragma once

#include <memory>
#include <string>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"
#include "progression/events/ig_event_type.h"
#include "shell/app/startable_manager.h"
#include "shell/economy/currency.h"

namespace Purrlane {

class AudioManager;
class DataManager;
class DeliveryRewardUIController;
class EventUIController;
class FurnitureManager;
class GlobalSettings;
class InventoryManager;
class LocalizationManager;
class MenuManager;
class ModalDialogueManager;
class StatisticsManager;
class TimeManager;
class WorldManager;
struct IGEventData;
struct IGEventTrackerInstance;

/// Runs the café's timed events. It picks the current row of the event table, keeps the saved progress record up to
/// date, answers what the event screen, the HUD button, the baskets and the shop ask of the ladder of six rewards, and
/// gives the multiplier that every currency gain consults. A regular event brings its own currency and a ladder whose
/// tiers have cumulative targets; once all six are claimed the ladder starts again on top of what it took. The other
/// kinds double fish coins, tokens or both while they run.
class IGEventManager : public Object, public ITickable, public IGameStartable {
public:
    using NewEventStartedHandler = Event<std::shared_ptr<IGEventData>>;
    using EventFinishedHandler = Event<std::shared_ptr<IGEventData>>;
    using EventCurrencyModifiedHandler = Event<>;
    using EventStatusUpdatedHandler = Event<bool>;

    /// Events exist only past the early game (the player's level is above 4).
    static constexpr float MIN_PLAYER_LEVEL_FOR_EVENTS = 5.0f;
    static constexpr float TickSeconds = 1.0f;
    /// How long the booster offer stays listed after the shop first listed it.
    static constexpr std::int64_t BoosterOfferSeconds = 86400;

    /// A fresh start only, not the resumption of a saved event.
    NewEventStartedHandler OnNewEventStarted;
    /// With the ending row, while it is still current and the tracker still holds its progress.
    EventFinishedHandler OnEventFinished;
    EventCurrencyModifiedHandler OnEventCurrencyModified;
    /// At the end of every status calculation: is an event current.
    EventStatusUpdatedHandler OnEventStatusUpdated;

    bool EventIsActive = false;
    /// The current row; still set while the event is being finished.
    std::shared_ptr<IGEventData> ActiveIGEvent;
    /// The row with the earliest start among those that have not ended, as of the last status calculation.
    std::shared_ptr<IGEventData> NextIGEvent;
    /// Set by the baskets when they paid tiers at the end of an event.
    bool UnclaimedEventRewardsPaidOut = false;
    int MaximumTier = 5;

    void GameStarted() override;
    void Tick() override;
    void CalculateEventStatus();
    void HandlePlayerLeveledUp(float level);

    IGEventState GetEventState() const;

    // The ladder. With no current row nothing is claimable and nothing is reached.
    bool CanPlayerReceiveReward(int tier) const;
    bool HasPlayerClaimedReward(int tier) const;
    /// The highest tier reached and not claimed, or -1.
    int IsAnyRewardAvailable() const;
    /// `cycles` whole ladders plus the targets of tiers 0..tier.
    int SumOfTargets(int tier, int cycles) const;
    int GetCurrentRewardTier() const;
    int GetCurrentEventCurrencyRelatedToCurrentTier() const;
    float GetCurrentTierProgress() const;
    int GetNextRewardTier() const;
    int GetCurrencyRequiredForRewardTier(int tier) const;

    TimeSpan GetTimeLeftForCurrentEvent() const;
    TimeSpan GetTimeUntilEvent(const IGEventData& row) const;
    float GetModifierForCurrency(Currency currency) const;
    int GetMinimumEventCurrencyGainForSC(float amount) const;
    bool ShouldShowEventBoosterPack() const;
    bool ShouldShowEventBoosterPanel() const;

    // The saved progress of the current event.
    int CurrentEventCurrencyQuantity() const;
    void SetCurrentEventCurrencyQuantity(int value);
    int NumCompletions() const;
    void SetNumCompletions(int value);
    bool EventPackHasBeenCreated() const;
    void SetEventPackHasBeenCreated(bool value);
    DateTime EventBoosterCreateTime() const;
    void SetEventBoosterCreateTime(DateTime value);

    /// Only the inventory calls this, with the change of the event currency.
    void AddEventCurrency(int amount);
    void MarkRewardClaimed(int tier, const std::string& itemID);
    /// The completion check after a claim.
    void HandlePlayerClaimedReward();
    /// Shows the owed completion dialogue.
    void HandleAllMenusClosed();
    /// Ends the current event and starts a three-day regular test event made here.
    void StartFakeDebugEvent();

protected:
    void OnInjected() override;

private:
    static bool EventShouldBeActive(const IGEventData& row, DateTime now);
    void DetermineNextEvent();
    void InitializeNewEvent(const std::shared_ptr<IGEventData>& row);
    void ReplaceAlreadyOwnedTierRewards(IGEventData& row);
    void CleanupEvent();
    bool PlayerIsBelowEventLevel() const;
    std::shared_ptr<IGEventTrackerInstance> Tracker() const;

    Inject<TimeManager> _timeManager;
    Inject<StartableManager> _startableManager;
    Inject<DataManager> _dataManager;
    Inject<WorldManager> _worldManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<AudioManager> _audioManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<MenuManager> _menuManager;
    /// The event screen; rooms and tests without it still run events.
    Inject<EventUIController> _eventUIController{IfBound};
    Inject<DeliveryRewardUIController> _deliveryRewardUIController{IfBound};
    Inject<StatisticsManager> _statisticsManager;
    Inject<FurnitureManager> _furnitureManager;

    std::shared_ptr<IGEventTrackerInstance> _eventTracker;
    bool _waitingToInformEventCompleted = false;
    float _lastCheckTime = 0;
};

}  // namespace Purrlane
