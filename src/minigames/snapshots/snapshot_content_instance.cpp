/*
 * Describes an item as a photo subject and tests such subjects against patterns of the same type.
 * The constructor reads type and state once, so a later change in the cat isn't seen here.
 */
#include "minigames/snapshots/snapshot_content_instance.h"

#include "customers/visits/customer_instance.h"
#include "engine/core/format.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

SnapshotContentInstance::SnapshotContentInstance(const ItemInstance& subject) : ItemID(subject.ItemID) {
    if (dynamic_cast<const CatInstance*>(&subject)) {
        // Before `::` the compiler looks only for types and namespaces, so the right side means
        // the enum although a member has the same name.
        SnapshotObjectiveType = SnapshotObjectiveType::Cat;
        const Ref<CatBehaviour> body = subject.Behaviour.As<CatBehaviour>();
        // A cat without a body or a mind counts as not interacting.
        const Ref<CatAI> mind = body ? body->CatMind() : Ref<CatAI>();
        InteractionState = mind && mind->InteractionInstance ? SnapshotInteractionState::Interacting
                                                             : SnapshotInteractionState::NotInteracting;
    } else if (dynamic_cast<const CustomerInstance*>(&subject)) {
        // Customers keep the state `None`, so a pattern that asks for `Interacting` doesn't match
        // them.
        SnapshotObjectiveType = SnapshotObjectiveType::Customer;
    }
}

bool SnapshotContentInstance::IsSatisfiedBy(const SnapshotContentInstance& subject) const {
    // Wildcards count only on the pattern's side: {"-", Cat, None} accepts any cat, but a `Free`
    // subject fails a `Cat` pattern.
    return (ItemID == AnyID || ItemID == subject.ItemID) &&
           (SnapshotObjectiveType == SnapshotObjectiveType::Free ||
            SnapshotObjectiveType == subject.SnapshotObjectiveType) &&
           (InteractionState == SnapshotInteractionState::None || InteractionState == subject.InteractionState);
}

std::string SnapshotContentInstance::ToString() const {
    return Format("ItemID: {0}, Type: {1}, Interaction: {2}", ItemID, SnapshotObjectiveType, InteractionState);
}

void SnapshotContentInstance::Fields(Archive& archive) {
    archive("ItemID", ItemID);
    archive("SnapshotObjectiveType", SnapshotObjectiveType);
    archive("InteractionState", InteractionState);
}

}  // namespace Purrlane
