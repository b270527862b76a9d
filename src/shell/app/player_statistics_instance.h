#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/archive.h"
#include "foundation/lib/prelude.h"
#include "shell/app/tracked_event.h"

namespace Purrlane {

/// How often one event has happened.
struct TrackedStatisticInstance {
    Purrlane::TrackedEvent TrackedEvent{};
    int EventCount = 0;

    void IncrementEventCount(int amount = 1) { EventCount += amount; }

    void Fields(Archive& archive) {
        archive("TrackedEvent", TrackedEvent);
        archive("EventCount", EventCount);
    }
};

/// The saved event counters, in the order in which each was first counted or read.
struct PlayerStatisticsInstance {
    std::vector<TrackedStatisticInstance> TrackedStatistics;

    void IncrementStatistic(TrackedEvent event, int amount = 1) { CounterOf(event).IncrementEventCount(amount); }
    int GetStatistic(TrackedEvent event) { return CounterOf(event).EventCount; }

    void Fields(Archive& archive) { archive("TrackedStatistics", TrackedStatistics); }

private:
    TrackedStatisticInstance& CounterOf(TrackedEvent event) {
        const auto counter = std::ranges::find(TrackedStatistics, event, &TrackedStatisticInstance::TrackedEvent);
        return counter != TrackedStatistics.end() ? *counter : TrackedStatistics.emplace_back(event);
    }
};

}  // namespace Purrlane
