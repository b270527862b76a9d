/*
 * Turns a goal description into a goal with progress of its own and moves that goal to and from
 * the save. The constructor copies the description's values, so the goal keeps its terms apart
 * from the row it came from. A photo goal carries its objective as JSON in VarString; the
 * objective is parsed on first use, and its current state is written back before saving.
 */
#include "progression/goals/goal_instance.h"

#include "minigames/snapshots/snapshot_objective_instance.h"
#include "progression/goals/goal_info_data.h"

namespace Purrlane {

GoalInstance::GoalInstance(const std::shared_ptr<GoalInfoData>& data, DateTime dayCreated)
    : ItemInstance(data),
      SoloGoal(data->SoloGoal),
      LateTutorialGoal(data->LateTutorialGoal),
      SecondsToForceHelp(data->SecondsToForceHelp),
      DayCreated(dayCreated),
      Type(data->Type),
      CatID(data->CatID),
      Trait(data->Trait),
      CollectType(data->CollectType),
      BasketRarity(data->BasketRarity),
      Amount(data->Amount),
      RewardType(data->RewardType),
      Description(data->Description),
      GoalIcon(data->GoalIcon),
      Minigame(data->Minigame),
      EventType(data->EventType),
      VarInt(data->VarInt),
      VarString(data->VarString) {}

// Parses once and then hands out the same object, so changes made through it last. A failed parse
// leaves the cache empty: the result is null, and the next call tries again.
std::shared_ptr<SnapshotObjectiveInstance> GoalInstance::SnapshotObjectiveInstance() {
    if (Type != GoalType::Photo) return nullptr;
    if (_snapshotObjectiveInstance) return _snapshotObjectiveInstance;
    try {
        auto objective = std::make_shared<Purrlane::SnapshotObjectiveInstance>();
        FromJsonText(VarString, *objective);
        _snapshotObjectiveInstance = std::move(objective);
    } catch (const JsonError& error) {
        Log::Warning("Photo goal {0} has an unreadable objective: {1}", ItemID, error.what());
    }
    return _snapshotObjectiveInstance;
}

void GoalInstance::Fields(Archive& archive) {
    ItemInstance::Fields(archive);
    archive("IsBurntIn", IsBurntIn);
    archive("currentAmount", currentAmount);
    archive("RewardGiven", RewardGiven);
    archive("SoloGoal", SoloGoal);
    archive("LateTutorialGoal", LateTutorialGoal);
    archive("SecondsToForceHelp", SecondsToForceHelp);
    archive("RewardDoubleCheck", RewardDoubleCheck);
    archive("customerBioNamesUsed", customerBioNamesUsed);
    // The key differs from the field's name; saves are read by key, so it must stay as it is.
    archive("DayCreatedProxy", DayCreated);
    archive("Type", Type);
    archive("CatID", CatID);
    archive("Trait", Trait);
    archive("CollectType", CollectType);
    archive("BasketRarity", BasketRarity);
    archive("Amount", Amount);
    archive("RewardType", RewardType);
    archive("RewardShown", RewardShown);
    archive("Description", Description);
    archive("GoalIcon", GoalIcon);
    archive("Minigame", Minigame);
    archive("EventType", EventType);
    archive("VarInt", VarInt);
    archive("VarString", VarString);
}

void GoalInstance::OnBeforeSerialize() {
    ItemInstance::OnBeforeSerialize();
    // An objective that was never parsed leaves VarString untouched, unreadable text included.
    if (_snapshotObjectiveInstance) VarString = ToJsonText(*_snapshotObjectiveInstance);
}

}  // namespace Purrlane
