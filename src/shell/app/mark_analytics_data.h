#pragma once

#include <string>

#include "foundation/data/base_data.h"
#include "shell/app/tracked_event.h"

namespace Purrlane {

/// A tutorial moment that is reported once per save.
struct MarkAnalyticsData : BaseData {
    std::string TutorialID;
    TrackedEvent EventType{};

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("TutorialID", TutorialID);
        archive("EventType", EventType);
    }
};

}  // namespace Purrlane
