#include "simulation/sessions/cat_interaction_instance.h"

#include "foundation/data/time_manager.h"

namespace Purrlane {

namespace {

constexpr double AlmostEndedSeconds = 5;

}  // namespace

void InteractionInstance::Fields(Archive& archive) {
    ItemInstance::Fields(archive);
    archive("CustomerID", CustomerID);
    archive("InteractionHasConcluded", InteractionHasConcluded);
    archive("InteractionShouldConclude", InteractionShouldConclude);
    archive("InteractionIsSuspended", InteractionIsSuspended);
    archive("InteractionShouldSuspend", InteractionShouldSuspend);
    archive("InteractionStartTimeProxy", InteractionStartTime);
    archive("SuspendStartTimeProxy", SuspendStartTime);
    archive("ResumeTimeProxy", ResumeTime);
    archive("InteractionSuspendDurationProxy", InteractionSuspendDuration);
}

TimeSpan CatInteractionInstance::GetTimeLeftInInteraction() const {
    return InteractionStartTime + SessionTime + InteractionSuspendDuration - TimeManager::Instance->GetTime();
}

void CatInteractionInstance::CheckShouldStopInteraction() {
    if (GetTimeLeftInInteraction() <= TimeSpan()) InteractionShouldConclude = true;
}

bool CatInteractionInstance::InteractionAlmostEnded() const {
    return GetTimeLeftInInteraction().TotalSeconds() <= AlmostEndedSeconds;
}

void CatInteractionInstance::Fields(Archive& archive) {
    InteractionInstance::Fields(archive);
    archive("CatID", CatID);
    archive("AnimationPairStartTimeProxy", AnimationPairStartTime);
    archive("SessionTimeProxy", SessionTime);
    archive("AnimationHistory", AnimationHistory);
    archive("HasDoneMatchAnimation", HasDoneMatchAnimation);
    archive("InteractionBaseReward", InteractionBaseReward);
    archive("InteractionBonusReward", InteractionBonusReward);
}

void CatInteractionInstance::OnBeforeSerialize() {
    InteractionInstance::OnBeforeSerialize();
    if (!AnimationHistory.empty()) AnimationHistory.erase(AnimationHistory.begin(), AnimationHistory.end() - 1);
}

}  // namespace Purrlane
