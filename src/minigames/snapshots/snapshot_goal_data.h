/*
 * Extends the base data with a count range, a subject type, an interaction state and a flag for a
 * specific target, each archived under its member's name.
 */
#pragma once

#include "foundation/data/base_data.h"
#include "minigames/snapshots/snapshot_objective_type.h"

namespace Purrlane {

/// A template for photo goals.
struct SnapshotGoalData : BaseData {
    int RequiredCountMin = 0;
    int RequiredCountMax = 0;
    // Member and type share a name, so the type is qualified to keep its meaning inside the
    // struct.
    Purrlane::SnapshotObjectiveType SnapshotObjectiveType{};
    Purrlane::SnapshotInteractionState SnapshotInteractionState{};
    /// The goal names one of the player's cats.
    bool GenerateSpecificTarget = false;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("RequiredCountMin", RequiredCountMin);
        archive("RequiredCountMax", RequiredCountMax);
        archive("SnapshotObjectiveType", SnapshotObjectiveType);
        archive("SnapshotInteractionState", SnapshotInteractionState);
        archive("GenerateSpecificTarget", GenerateSpecificTarget);
    }
};

}  // namespace Purrlane
