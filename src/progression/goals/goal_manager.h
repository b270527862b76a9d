#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"
#include "progression/events/ig_event_type.h"
#include "progression/goals/goal_type.h"
#include "shell/app/event_parameters.h"
#include "shell/app/tracked_event.h"

namespace Purrlane {

class AnalyticsManager;
class DataManager;
class GoalCreator;
class GoalPopupUIController;
class IGEventManager;
class MenuManager;
class StatisticsManager;
class TimeManager;
class TutorialUIContainer;
class TutorialUIController;
class WorldManager;
struct GoalInstance;

/// The goal service of the café. It keeps three daily goal slots, the all-complete goal that counts the slot goals
/// collected, and at most one goal of the lounge tutorial. The early tutorial runs in the same slots: its rows come
/// first, one at a time, and a solo goal stands alone on the tutorial card. Goals are restored from the save, replaced
/// after a local day change and advanced by the tracked events that the goals in play ask for. The manager pays
/// nothing itself: `GiveReward` marks a goal collected and moves the flow on; the screen that collected it pays.
class GoalManager : public Object {
public:
    static constexpr int SlotCount = 3;
    /// Reward-code prefixes that the all-complete goal may carry while each kind of event runs.
    static const std::map<IGEventState, std::vector<std::string>> AvailableRewardsForEventStatus;

    /// The daily slots; any of them may be empty. The goal board reads them directly.
    std::array<std::shared_ptr<GoalInstance>, SlotCount> _goalInstances;
    std::shared_ptr<GoalInstance> AllCompleteGoalInstance;
    std::shared_ptr<GoalInstance> LateTutorialGoalInstance;

    /// A goal left the slots or the card and the next one is in place.
    Event<> OnGoalRemoved;
    /// Progress or the contents of the slots changed.
    Event<> OnGoalsUpdated;

    void OnInjected() override;
    /// Once at start-up, after the tracked-event lists are set up.
    void Setup();
    /// Restores the slots from the save, retires goals of an earlier day (every non-solo slot goal when `forceNew`)
    /// and fills the empty slots.
    void GetNewGoals(bool forceNew);
    /// Restores the lounge tutorial's goal, or starts the next one once the player's level allows it.
    void GetNewLateTutorialGoal();
    /// Only the statistics bus calls this, for the events that goals in play track.
    void ManageGoals(TrackedEvent event, const EventParameters* data);
    /// Marks a finished goal collected; returns the goal that now stands where it stood.
    std::shared_ptr<GoalInstance> GiveReward(std::shared_ptr<GoalInstance> goal);
    /// A slot goal is finished and waits to be collected.
    bool CheckGoalsReady() const;
    /// A daily slot holds the goal with this id.
    bool IsGoalActive(const std::string& goalID) const;
    bool IsCurrentSoloGoal() const;
    /// The tutorial's analytics for taps, drags and the album while its first steps are on the card.
    void SendAnalyticIfRelevant(TrackedEvent event);
    void HandleEventStatusUpdated(bool eventActive);
    /// Empties the first slot holding a goal with the same id; returns its index, 0 when none did.
    int RemoveGoal(const std::shared_ptr<GoalInstance>& goal);
    EventParameters GetEventInfo(const GoalInstance& goal) const;
    /// A saved non-solo daily goal was made on an earlier local date.
    bool CheckGoalsDailyReset() const;

private:
    /// Puts a solo goal on the tutorial card, and brings the card out when it is away.
    void PutOnTutorialCard(const std::shared_ptr<GoalInstance>& goal);
    bool TutorialCardIsUp() const;
    void PlayFeedback(const std::shared_ptr<GoalInstance>& goal);
    using Matcher = std::function<bool(const GoalInstance&)>;

    void GetNewAllCompleteGoal();
    IGEventState CurrentEventState() const;
    void RetireSlotGoal(int slot, const std::shared_ptr<GoalInstance>& goal);
    void ShowPopup(const std::shared_ptr<GoalInstance>& goal);

    // Triggers: each advances the goals that one tracked event is for.
    /// Walks the slots in order up to the first empty one, adding 1 to each goal of the type that matches; false when
    /// the walk met an empty slot.
    bool AdvanceSlots(GoalType type, const Matcher& matches = {});
    void AdvanceSlots(GoalType first, GoalType second);
    void OnAssignGoalTrigger(const EventParameters* data);
    void OnEarnGoalTrigger(const EventParameters* data);
    void OnSnapshotTakenGoalTrigger(const EventParameters* data);
    void OnBiosOpenedGoalTrigger(const EventParameters* data);
    void OnPlaceFurnitureGoalTrigger(const EventParameters* data);
    void OnPlayerMapSwitchTrigger(const EventParameters* data);
    void OnLoungeGoalTrigger(GoalType type);

    Inject<WorldManager> _worldManager;
    Inject<GoalCreator> _goalCreator;
    Inject<StatisticsManager> _statisticsManager;
    Inject<DataManager> _dataManager;
    /// The tutorial card; rooms and tests without it run the goals alone.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
    Inject<TutorialUIContainer> _tutorialUIContainer{IfBound};
    Inject<TimeManager> _timeManager;
    /// The running event picks the all-complete goal's reward; rooms and tests without one have none.
    Inject<IGEventManager> _igEventManager{IfBound};
    Inject<GoalPopupUIController> _goalPopupUIController{IfBound};
    /// Holds the HUD's to-do button.
    Inject<MenuManager> _menuManager{IfBound};
    Inject<AnalyticsManager> _analyticsManager;
};

}  // namespace Purrlane
