#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "shell/app/item_instance.h"
#include "shell/app/item_instance_provider.h"

namespace Purrlane {

/// A customer's timed interaction. It has no ids of its own: it is known by its customer.
struct InteractionInstance : ItemInstance {
    /// The customer's `InstanceID`.
    std::string CustomerID;
    /// "Should" asks the run loop to stop; "has" and "is" say that it has, and has cleaned up.
    bool InteractionHasConcluded = false;
    bool InteractionShouldConclude = false;
    bool InteractionIsSuspended = false;
    bool InteractionShouldSuspend = false;
    DateTime InteractionStartTime;
    DateTime SuspendStartTime;
    DateTime ResumeTime;
    /// Added to the end of the session.
    TimeSpan InteractionSuspendDuration;

    void SuspendInteraction() { InteractionShouldSuspend = true; }

    void Fields(Archive& archive) override;
};

/// The session of one cat with one customer.
struct CatInteractionInstance : InteractionInstance {
    /// The cat's `ItemID`.
    std::string CatID;
    DateTime AnimationPairStartTime;
    /// Not saved, so a restored session finds its current pair finished.
    DateTime AnimationPairFinishTime;
    /// The length without suspensions.
    TimeSpan SessionTime;
    /// The customer's animations, oldest first. Saving drops all but the last.
    std::vector<std::string> AnimationHistory;
    bool HasDoneMatchAnimation = false;
    int InteractionBaseReward = 0;
    int InteractionBonusReward = 0;

    // TODO(InteractionManager): bind the session to its cat and customer, decide its length, run and resume it.

    /// Negative once the end has passed.
    TimeSpan GetTimeLeftInInteraction() const;
    void CheckShouldStopInteraction();
    bool InteractionAlmostEnded() const;

    void Fields(Archive& archive) override;
    void OnBeforeSerialize() override;
};

using CatInteractionsProvider = ItemInstanceProvider<CatInteractionInstance>;

}  // namespace Purrlane
