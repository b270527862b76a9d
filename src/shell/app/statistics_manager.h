#pragma once

#include <string>
#include <vector>

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "shell/app/event_parameters.h"
#include "shell/app/tracked_event.h"

namespace Purrlane {

class AchievementsManager;
class AnalyticsManager;
class DataManager;
class GoalManager;
class WorldManager;

/// The one bus between what the player does and whoever keeps track of it: analytics, the saved counters, goals and
/// achievements. The table `AnalyticData` decides where each event goes; goals add their own events while they last.
/// Until `SetupEventLists` has run, events go nowhere.
class StatisticsManager : public Object {
public:
    void SetupEventLists();

    void SendEvent(TrackedEvent event) { Route(event, nullptr); }
    void SendEvent(TrackedEvent event, const EventParameters& parameters) { Route(event, &parameters); }

    /// Sends the tutorial's one-off mark for this step, if one is still waiting.
    void TrySendMarkEvent(const std::string& tutorialID, TrackedEvent event);

    /// An event may be registered more than once; it stays routed to goals until every registration is removed.
    void AddTrackedEventToGoalTracking(TrackedEvent event) { _goalEvents.push_back(event); }
    void RemoveTrackedEventToGoalTracking(TrackedEvent event);

private:
    void Route(TrackedEvent event, const EventParameters* parameters);

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<AnalyticsManager> _analyticsManager;
    Inject<GoalManager> _goalManager{IfBound};
    Inject<AchievementsManager> _achievementsManager{IfBound};

    std::vector<TrackedEvent> _analyticsEvents;
    std::vector<TrackedEvent> _statisticsEvents;
    std::vector<TrackedEvent> _achievementsEvents;
    std::vector<TrackedEvent> _goalEvents;
};

}  // namespace Purrlane
