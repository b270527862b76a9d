/*
 * Judges a picture's subjects against one pattern and a count, and picks the text key that
 * describes the goal. The panorama condition is separate: `AttemptContentMatch` doesn't look at
 * the frame, so `RequiresFullCafe` has to be asked as well.
 */
#include "minigames/snapshots/snapshot_objective_instance.h"

#include <algorithm>

#include "engine/core/format.h"

namespace Purrlane {

bool SnapshotObjectiveInstance::RequiresFullCafe() const {
    return SnapshotContentInstance.SnapshotObjectiveType == SnapshotObjectiveType::FullCafe;
}

bool SnapshotObjectiveInstance::AttemptContentMatch(
    const std::vector<Purrlane::SnapshotContentInstance>& subjects) const {
    const auto satisfies = [this](const auto& subject) { return SnapshotContentInstance.IsSatisfiedBy(subject); };
    // More than enough also passes: with a count of 2, three matching cats do. A count of 0 is met
    // even by an empty picture.
    return std::ranges::count_if(subjects, satisfies) >= RequiredCount;
}

std::string SnapshotObjectiveInstance::GetLocalisationKeyForObjective() const {
    const auto& pattern = SnapshotContentInstance;
    switch (pattern.SnapshotObjectiveType) {
        case SnapshotObjectiveType::FullCafe: return "SNAPSHOT_GOAL_FULL_CAFE";
        case SnapshotObjectiveType::Customer: return "SNAPSHOT_GOAL_SPECIFIC_SUBJECT";
        case SnapshotObjectiveType::Cat:
            // The count goes first, so the cat's ID and state choose the key only when a single
            // cat is asked for.
            if (RequiredCount != 1) return "SNAPSHOT_GOAL_RELAXING_CATS";
            if (pattern.ItemID != SnapshotContentInstance::AnyID) return "SNAPSHOT_GOAL_SPECIFIC_SUBJECT";
            // One cat of any ID with `Interacting` gets the interaction key; `None` and
            // `NotInteracting` fall through to the relaxing one.
            if (pattern.InteractionState == SnapshotInteractionState::Interacting) return "SNAPSHOT_GOAL_INTERACTION";
            return "SNAPSHOT_GOAL_RELAXING_CATS";
        // Of the four types only `Free` ends here, and what it gets is a plain message, not a key.
        default: return "error creating objective string";
    }
}

std::string SnapshotObjectiveInstance::ToString() const {
    return Format("{0}x {1}, Key: {2}", RequiredCount, SnapshotContentInstance, GetLocalisationKeyForObjective());
}

void SnapshotObjectiveInstance::Fields(Archive& archive) {
    archive("SnapshotContentInstance", SnapshotContentInstance);
    archive("RequiredCount", RequiredCount);
    bool requiresFullCafe = RequiresFullCafe();  // Written, but ignored when read.
    archive("RequiresFullCafe", requiresFullCafe);
}

}  // namespace Purrlane
