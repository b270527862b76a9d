#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "shell/app/item_instance.h"
#include "shell/app/item_instance_provider.h"

namespace Purrlane {

struct CatInfoData;

/// One of the player's cats, known everywhere by its `ItemID`.
struct CatInstance : ItemInstance {
    /// 0 for a cat that is unlocked but not adopted yet.
    int Level = 1;
    /// A pinned cat is never the one sent away to make room.
    bool IsPinned = false;
    bool IsAssignedToStation = false;
    DateTime MatchTime;
    bool GiveXPForNextMatch = true;
    /// Unix seconds at which the cat entered the roster.
    std::int64_t UnlockTimestamp = 0;

    CatInstance() = default;
    explicit CatInstance(std::shared_ptr<CatInfoData> data);

    std::int64_t TotalHeartsEarned() const { return _totalHeartsEarned; }
    /// Earned since the last level-up.
    std::int64_t HeartsForLevel() const { return _heartsForLevel; }
    void IncrementTotalHeartsEarned(std::int64_t hearts);
    void UpdateHeartsForLevel(std::int64_t hearts) { _heartsForLevel = hearts; }
    /// -1, 0 or 1.
    static int CompareLevel(const CatInstance& a, const CatInstance& b) {
        return (a.Level > b.Level) - (a.Level < b.Level);
    }

    void Fields(Archive& archive) override;

private:
    std::int64_t _totalHeartsEarned = 0;
    std::int64_t _heartsForLevel = 0;
};

using CatProvider = ItemInstanceProvider<CatInstance>;

}  // namespace Purrlane
