/*
 * Describes an achievement row and passes its fields to an archive under fixed names, after the ID
 * that the base handles.
 */
#pragma once

#include <string>

#include "engine/core/enum.h"
#include "foundation/data/base_data.h"
#include "shell/app/tracked_event.h"

namespace Purrlane {

/// The kinds of achievement.
NAMED_ENUM(AchievementType, Progression, Milestone);

/// One achievement of the game services.
struct AchievementsData : BaseData {
    // The namespace is needed because the member bears its type's name and hides it inside the
    // struct.
    Purrlane::AchievementType AchievementType{};
    int Target = 0;
    int Point = 0;
    Purrlane::TrackedEvent TrackedEvent{};
    std::string GooglePlayID;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("AchievementType", AchievementType);
        archive("Target", Target);
        archive("Point", Point);
        archive("TrackedEvent", TrackedEvent);
        archive("GooglePlayID", GooglePlayID);
    }
};

}  // namespace Purrlane
