/*
 * Describes one row of the table from which GoalCreator draws daily goals and the all-complete
 * goal, with the ranges for its target and reward.
 */
#pragma once

#include <string>

#include "foundation/data/base_data.h"
#include "progression/goals/goal_type.h"
#include "shell/economy/currency.h"

namespace Purrlane {

/// A template for daily goals. The upper bounds are exclusive.
struct GoalCreationData : BaseData {
    Purrlane::GoalType GoalType{};
    Currency CollectType{};
    /// A currency code.
    std::string RewardType;
    int UnlockLevel = 0;
    int MinReward = 0;
    // The draw is rounded afterwards, so a range of 10 to 20 can still give 20: a drawn 19 becomes
    // 20.
    int MaxReward = 0;
    int MinTarget = 0;
    int MaxTarget = 0;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("GoalType", GoalType);
        archive("CollectType", CollectType);
        archive("RewardType", RewardType);
        archive("UnlockLevel", UnlockLevel);
        archive("MinReward", MinReward);
        archive("MaxReward", MaxReward);
        archive("MinTarget", MinTarget);
        archive("MaxTarget", MaxTarget);
    }
};

}  // namespace Purrlane
