/*
 * Keeps a cat's two heart counts and adds its own state to what the item base archives.
 */
#include "simulation/cats/cat_instance.h"

#include "simulation/cats/cat_info_data.h"

namespace Purrlane {

CatInstance::CatInstance(std::shared_ptr<CatInfoData> data) : ItemInstance(std::move(data)) {}

// Both counts grow together, but `UpdateHeartsForLevel` rewrites just the second, so the total
// survives a level-up.
void CatInstance::IncrementTotalHeartsEarned(std::int64_t hearts) {
    _totalHeartsEarned += hearts;
    _heartsForLevel += hearts;
}

void CatInstance::Fields(Archive& archive) {
    ItemInstance::Fields(archive);
    archive("Level", Level);
    archive("_totalHeartsEarned", _totalHeartsEarned);
    archive("_heartsForLevel", _heartsForLevel);
    archive("IsPinned", IsPinned);
    archive("IsAssignedToStation", IsAssignedToStation);
    archive("MatchTimeProxy", MatchTime);
    archive("GiveXPForNextMatch", GiveXPForNextMatch);
    archive("UnlockTimestamp", UnlockTimestamp);
}

}  // namespace Purrlane
