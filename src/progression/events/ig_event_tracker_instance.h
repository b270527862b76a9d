#pragma once

#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The player's progress in the current timed event.
struct IGEventTrackerInstance {
    /// Empty once the event has been finished.
    std::string CurrentEventID;
    /// Collected over all ladders of this event.
    int CurrentEventCurrencyQuantity = 0;
    /// Ladders completed.
    int NumCompletions = 0;
    /// The tiers claimed in the current ladder, and what was really given for each.
    std::vector<int> RewardsClaimedIndexes;
    std::vector<std::string> RewardsActualGotItemsID;
    bool EventPackHasBeenCreated = false;
    bool EventBoosterActive = false;
    /// When the shop first listed the booster.
    DateTime EventBoosterCreateTime;

    void Fields(Archive& archive) {
        archive("CurrentEventID", CurrentEventID);
        archive("CurrentEventCurrencyQuantity", CurrentEventCurrencyQuantity);
        archive("NumCompletions", NumCompletions);
        archive("RewardsClaimedIndexes", RewardsClaimedIndexes);
        archive("RewardsActualGotItemsID", RewardsActualGotItemsID);
        archive("EventPackHasBeenCreated", EventPackHasBeenCreated);
        archive("EventBoosterActive", EventBoosterActive);
        archive("EventBoosterCreateTimeProxy", EventBoosterCreateTime);
    }
};

}  // namespace Purrlane
