/*
 * Decides whether a share is rewarded from a single saved time, that of the last paid share, and
 * the configured interval. Ending or forcing the reward only moves that time, so there is no
 * separate flag to keep in step.
 */
#include "services/sharing/share_incentive_manager.h"

#include "engine/core/log.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"

namespace Purrlane {

bool ShareIncentiveManager::IsSharingIncentiveActive() const {
    const DateTime activeFrom =
        _worldManager->GetLastSnapshotIncentivisedShareTime() + TimeSpan::FromSeconds(IntervalSeconds());
    // The comparison is strict: with an interval of 100 seconds and a last share at second 1000,
    // the reward is still off at 1100 and on just after.
    return activeFrom < _timeManager->GetTime();
}

int ShareIncentiveManager::GetIncentivisedShareReward() const {
    return _dataManager->MiscConfigData->IncentivisedShareReward;
}

void ShareIncentiveManager::GiveSnapshotIncentive() {
    // Nothing here tests whether the reward is due, so the caller has to ask
    // IsSharingIncentiveActive first.
    EndShapshotShareIncentive();
    _inventoryManager->ModifyCurrency(Currency::SC, GetIncentivisedShareReward());
}

void ShareIncentiveManager::EndShapshotShareIncentive() {
    _worldManager->SetLastSnapshotIncentivisedShareTime(_timeManager->GetTime());
}

void ShareIncentiveManager::ForceIncentivisedShareRewardActive() {
    // Dating the last share one whole interval back turns the reward on as soon as the clock moves
    // past this moment.
    _worldManager->SetLastSnapshotIncentivisedShareTime(_timeManager->GetTime() -
                                                        TimeSpan::FromSeconds(IntervalSeconds()));
}

void ShareIncentiveManager::ToggleIncentivisedShareRewardActive() {
    if (IsSharingIncentiveActive()) {
        Log::Info("Toggle share incentive: OFF");
        EndShapshotShareIncentive();
    } else {
        Log::Info("Toggle share incentive: ON");
        ForceIncentivisedShareRewardActive();
    }
}

int ShareIncentiveManager::IntervalSeconds() const {
    return _dataManager->MiscConfigData->IncentivisedShareIntervalSeconds;
}

}  // namespace Purrlane
