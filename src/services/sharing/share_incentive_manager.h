#pragma once

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class DataManager;
class InventoryManager;
class TimeManager;
class WorldManager;

/// The reward in fish coins for sharing a picture. It is offered from the start, paid once, and offered again when
/// the configured interval has gone by since the last paid share; that time is kept in the saved world.
class ShareIncentiveManager : public Object {
public:
    bool IsSharingIncentiveActive() const;
    int GetIncentivisedShareReward() const;
    /// Ends the incentive and pays its reward.
    void GiveSnapshotIncentive();
    void EndShapshotShareIncentive();

    // For the developer tools.
    void ForceIncentivisedShareRewardActive();
    void ToggleIncentivisedShareRewardActive();

private:
    int IntervalSeconds() const;

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<TimeManager> _timeManager;
    Inject<InventoryManager> _inventoryManager;
};

}  // namespace Purrlane
