#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "shell/app/item_instance.h"
#include "shell/app/item_instance_provider.h"

namespace Purrlane {

struct CatStationInfoData;

/// One play station of the lounge. The queries need its row to be linked.
struct CatStationInstance : ItemInstance {
    /// 0 while it is locked.
    int Level = 0;
    int HeartsCollectedThisLevel = 0;
    /// Earned by cats that have finished, and waiting for a tap.
    int HeartsToCollect = 0;
    /// The `ItemID`s of the queue. The first cat is playing.
    std::vector<std::string> AssignedCats;
    /// When the playing cat's turn began.
    DateTime InteractionStartTime;

    CatStationInstance() = default;
    explicit CatStationInstance(std::shared_ptr<CatStationInfoData> data);

    bool QueueIsEmpty() const { return AssignedCats.empty(); }
    bool QueueIsFull() const;
    /// Zero for an empty queue, and negative once the time has passed.
    TimeSpan GetTimeUntilCurrentInteractionEnds() const { return GetTimeUntilTurnsEnd(1); }
    TimeSpan GetTimeUntilAllInteractionsEnd() const {
        return GetTimeUntilTurnsEnd(static_cast<int>(AssignedCats.size()));
    }

    void Fields(Archive& archive) override;

private:
    const CatStationInfoData& Row() const;
    TimeSpan GetTimeUntilTurnsEnd(int turns) const;
};

using CatStationInstanceProvider = ItemInstanceProvider<CatStationInstance>;

}  // namespace Purrlane
