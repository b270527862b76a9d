#pragma once

#include <vector>

#include "minigames/snapshots/snapshot_content_instance.h"

namespace Purrlane {

/// What a photo goal asks for: so many subjects in one picture that satisfy a pattern.
struct SnapshotObjectiveInstance {
    Purrlane::SnapshotContentInstance SnapshotContentInstance;
    int RequiredCount = 0;

    SnapshotObjectiveInstance() = default;
    SnapshotObjectiveInstance(int requiredCount, std::string itemID, SnapshotObjectiveType type,
                              SnapshotInteractionState state)
        : SnapshotContentInstance(std::move(itemID), type, state), RequiredCount(requiredCount) {}

    /// Only a panorama meets such an objective, whatever its count.
    bool RequiresFullCafe() const;
    bool AttemptContentMatch(const std::vector<Purrlane::SnapshotContentInstance>& subjects) const;
    std::string GetLocalisationKeyForObjective() const;
    std::string ToString() const;
    void Fields(Archive& archive);
};

}  // namespace Purrlane
