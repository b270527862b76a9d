#pragma once

#include <string>

#include "foundation/data/base_data.h"
#include "shell/app/tracked_event.h"

namespace Purrlane {

/// Where one tracked event is sent.
struct TrackedEventData : BaseData {
    Purrlane::TrackedEvent TrackedEvent{};
    std::string EventName;
    /// Counted in the save.
    bool Stats = false;
    bool Analytics = false;
    bool Achievements = false;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("TrackedEvent", TrackedEvent);
        archive("EventName", EventName);
        archive("Stats", Stats);
        archive("Analytics", Analytics);
        archive("Achievements", Achievements);
    }
};

}  // namespace Purrlane
