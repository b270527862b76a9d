#include "shell/app/statistics_manager.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "foundation/data/data_manager.h"
#include "progression/goals/goal_manager.h"
#include "services/achievements/achievements_manager.h"
#include "services/reporting/analytics_manager.h"
#include "shell/app/mark_analytics_data.h"
#include "shell/app/mark_analytics_instance.h"
#include "shell/app/tracked_event_data.h"
#include "shell/app/world_manager.h"

namespace Purrlane {

namespace {

bool Holds(const std::vector<TrackedEvent>& events, TrackedEvent event) {
    return std::ranges::find(events, event) != events.end();
}

// Senders put only whole 32-bit numbers under "Amount".
int AmountOf(const EventParameters* parameters) {
    const std::string* amount = parameters ? parameters->Find("Amount") : nullptr;
    return amount ? Strings::ParseInt(*amount).value_or(1) : 1;
}

}  // namespace

void StatisticsManager::SetupEventLists() {
    for (const auto& row : _dataManager->TrackedEventDB.Items) {
        if (row->Analytics) _analyticsEvents.push_back(row->TrackedEvent);
        if (row->Stats) _statisticsEvents.push_back(row->TrackedEvent);
        if (row->Achievements) _achievementsEvents.push_back(row->TrackedEvent);
    }
}

void StatisticsManager::Route(TrackedEvent event, const EventParameters* parameters) {
    if (Holds(_analyticsEvents, event)) _analyticsManager->LogAnalytic(event, parameters);
    if (Holds(_statisticsEvents, event) || Holds(_achievementsEvents, event))
        _worldManager->IncrementEvent(event, AmountOf(parameters));
    if (Holds(_goalEvents, event)) _goalManager->ManageGoals(event, parameters);
    if (Holds(_achievementsEvents, event) && _achievementsManager)
        _achievementsManager->CheckAchievementsForTrackedEvent(event, parameters);
}

void StatisticsManager::TrySendMarkEvent(const std::string& tutorialID, TrackedEvent event) {
    const auto& waiting = _worldManager->GetMarkInstance()->WaitToMarkList;
    if (waiting.empty()) return;

    std::vector<std::shared_ptr<MarkAnalyticsData>> marks;
    std::ranges::copy_if(_dataManager->MarkAnalyticsDB.Items, std::back_inserter(marks),
                         [&](const auto& row) { return row->TutorialID == tutorialID && row->EventType == event; });
    // The last waiting entry with a mark of this step wins.
    std::shared_ptr<MarkAnalyticsData> chosen;
    for (const std::string& id : waiting) {
        const auto mark = std::ranges::find(marks, id, &MarkAnalyticsData::ID);
        if (mark != marks.end()) chosen = *mark;
    }
    if (!chosen) return;

    _analyticsManager->LogAnalytic(chosen->EventType, EventParameters{{"SpecialEventName", "markId_" + chosen->ID}});
    _worldManager->RemoveFromWaitMarkList(*chosen);
}

void StatisticsManager::RemoveTrackedEventToGoalTracking(TrackedEvent event) {
    if (const auto found = std::ranges::find(_goalEvents, event); found != _goalEvents.end()) _goalEvents.erase(found);
}

}  // namespace Purrlane
