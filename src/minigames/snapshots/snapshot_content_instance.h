#pragma once

#include <string>

#include "engine/core/archive.h"
#include "foundation/lib/prelude.h"
#include "minigames/snapshots/snapshot_objective_type.h"

namespace Purrlane {

struct ItemInstance;

/// One subject of a picture, or a pattern that subjects are matched against. The default pattern matches anything.
struct SnapshotContentInstance {
    static constexpr const char* AnyID = "-";

    std::string ItemID = AnyID;
    Purrlane::SnapshotObjectiveType SnapshotObjectiveType = Purrlane::SnapshotObjectiveType::Free;
    SnapshotInteractionState InteractionState = SnapshotInteractionState::None;

    SnapshotContentInstance() = default;
    SnapshotContentInstance(std::string itemID, Purrlane::SnapshotObjectiveType type, SnapshotInteractionState state)
        : ItemID(std::move(itemID)), SnapshotObjectiveType(type), InteractionState(state) {}
    explicit SnapshotContentInstance(const ItemInstance& subject);

    bool IsSatisfiedBy(const SnapshotContentInstance& subject) const;
    std::string ToString() const;
    void Fields(Archive& archive);
};

}  // namespace Purrlane
