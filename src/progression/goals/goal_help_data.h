#pragma once

#include <string>
#include <vector>

#include "foundation/data/base_data.h"
#include "progression/goals/goal_type.h"

namespace Purrlane {

/// The help page of one goal type: a text key and a picture for each tile.
struct GoalHelpData : BaseData {
    GoalType Type{};
    std::string Title;
    std::vector<std::string> Descriptions;
    std::vector<std::string> SpriteNames;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Type", Type);
        archive("Title", Title);
        archive("Descriptions", Descriptions);
        archive("SpriteNames", SpriteNames);
    }
};

}  // namespace Purrlane
