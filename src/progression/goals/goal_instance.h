#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "foundation/resources/icon_sprite_type.h"
#include "minigames/framework/minigame_type.h"
#include "progression/goals/goal_type.h"
#include "shell/app/item_instance.h"
#include "shell/app/item_instance_provider.h"
#include "shell/app/tracked_event.h"
#include "shell/economy/currency.h"
#include "shell/economy/item_rarity.h"
#include "simulation/cats/cat_trait.h"

namespace Purrlane {

struct GoalInfoData;
struct SnapshotObjectiveInstance;

/// One goal and its progress. `ItemID` is the id of its tutorial row or template.
struct GoalInstance : ItemInstance {
    /// Made from a tutorial or late-tutorial row.
    bool IsBurntIn = false;
    /// May exceed `Amount`.
    float currentAmount = 0;
    bool RewardGiven = false;
    /// Shown alone on the tutorial card.
    bool SoloGoal = false;
    bool LateTutorialGoal = false;
    /// Idle seconds before the help page opens by itself; -1 for never.
    float SecondsToForceHelp = -1;
    /// The tutorial card has started the completion run.
    bool RewardDoubleCheck = false;
    /// The customers whose bio has already counted.
    std::vector<std::string> customerBioNamesUsed;
    DateTime DayCreated;
    GoalType Type{};
    std::string CatID;
    CatTrait Trait{};
    Currency CollectType{};
    ItemRarity BasketRarity{};
    float Amount = 0;
    /// An item code.
    std::string RewardType;
    /// The progress popup has shown the goal finished.
    bool RewardShown = false;
    /// A localisation key for solo and late-tutorial goals, else finished text.
    std::string Description;
    IconSpriteType GoalIcon{};
    MinigameType Minigame{};
    TrackedEvent EventType{};
    int VarInt = 0;
    /// By type: a station id, a furniture id, a map's name or the JSON of a photo objective.
    std::string VarString;

    GoalInstance() = default;
    GoalInstance(const std::shared_ptr<GoalInfoData>& data, DateTime dayCreated);

    /// Null unless this is a photo goal with a readable objective.
    std::shared_ptr<Purrlane::SnapshotObjectiveInstance> SnapshotObjectiveInstance();

    void Fields(Archive& archive) override;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override { _snapshotObjectiveInstance.reset(); }

private:
    std::shared_ptr<Purrlane::SnapshotObjectiveInstance> _snapshotObjectiveInstance;
};

using GoalProvider = ItemInstanceProvider<GoalInstance>;
using LateTutorialGoalProvider = ItemInstanceProvider<GoalInstance>;

/// Finished tutorial goals whose reward has not been paid yet. A goal may stand here more than once.
struct UnclaimedGoalRewardsInstance {
    InstanceList<GoalInstance> UnclaimedRewardList;

    void Fields(Archive& archive) { archive("UnclaimedRewardList", UnclaimedRewardList); }
};

}  // namespace Purrlane
