#pragma once

#include "engine/core/archive.h"
#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The saved time stamps of the timed features, in game time.
struct ScheduleInstance {
    /// The developer's offset, which is added to game time.
    TimeSpan TimeCheated;
    /// These two only travel with the save.
    DateTime LastFreeChestTime;
    DateTime LastCustomerDueToFinishNotificationTime;
    DateTime LastVIPArrivalTime;
    DateTime LastVideoMinigamePlayTime;
    DateTime LastUniqueCustomerArrivalTime;
    DateTime NextTieredIAPTime;
    DateTime LastSnapshotIncentivisedShareTime;
    DateTime LastAdMouseTriggerTime;
    /// A new save is made before game time is known, so these two start at the device's local time.
    DateTime LastVideoWatchedTime = DateTime::Now();
    DateTime LastInterstitialWatchedTime = LastVideoWatchedTime;

    void Fields(Archive& archive) {
        archive("TimeCheatedProxy", TimeCheated);
        archive("_lastFreeChestTimeProxy", LastFreeChestTime);
        archive("_lastCustomerDueToFinishNotificationTimeProxy", LastCustomerDueToFinishNotificationTime);
        archive("_lastVIPCustomerArrivalTimeProxy", LastVIPArrivalTime);
        archive("_lastVideoMinigamePlayTime", LastVideoMinigamePlayTime);
        archive("_lastUniqueCustomerArrivalTimeProxy", LastUniqueCustomerArrivalTime);
        archive("_nextTieredIAPTimeProxy", NextTieredIAPTime);
        archive("_lastSnapshotIncentivisedShareTimeProxy", LastSnapshotIncentivisedShareTime);
        archive("_lastAdMouseTriggerTimeProxy", LastAdMouseTriggerTime);
        archive("_lastVideoWatchedTimeProxy", LastVideoWatchedTime);
        archive("_lastInterstitialWatchedTimeProxy", LastInterstitialWatchedTime);
    }
};

}  // namespace Purrlane
