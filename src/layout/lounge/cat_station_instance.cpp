/*
 * Answers the queue and timing questions of a station's saved record by combining its own state
 * with the linked row, and lists what is saved.
 */
#include "layout/lounge/cat_station_instance.h"

#include "foundation/data/time_manager.h"
#include "layout/lounge/cat_station_info_data.h"

namespace Purrlane {

CatStationInstance::CatStationInstance(std::shared_ptr<CatStationInfoData> data) : ItemInstance(std::move(data)) {}

// `std::ssize` keeps the comparison signed, so the -1 capacity of a level above the maximum counts
// as full. A locked station has capacity 0 and is full even when empty.
bool CatStationInstance::QueueIsFull() const {
    return std::ssize(AssignedCats) >= Row().GetQueueCapacityForStationLevel(Level);
}

TimeSpan CatStationInstance::GetTimeUntilTurnsEnd(int turns) const {
    if (QueueIsEmpty()) return {};
    // Turns run back to back from one start time: three turns of 600 seconds, begun 100 seconds
    // ago, leave 1700.
    return InteractionStartTime.AddSeconds(Row().InteractionTime * turns) - TimeManager::Instance->GetTime();
}

const CatStationInfoData& CatStationInstance::Row() const {
    const auto row = DataAs<CatStationInfoData>();
    if (!row) MissingReference::Throw(TypeName<CatStationInfoData>());
    return *row;
}

void CatStationInstance::Fields(Archive& archive) {
    ItemInstance::Fields(archive);
    archive("Level", Level);
    archive("HeartsCollectedThisLevel", HeartsCollectedThisLevel);
    archive("HeartsToCollect", HeartsToCollect);
    archive("AssignedCats", AssignedCats);
    archive("InteractionStartTimeProxy", InteractionStartTime);
}

}  // namespace Purrlane
