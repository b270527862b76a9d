/*
 * Creates bubbles through injected factories, ties each to its entity and passes on what it should
 * show. Both create methods go through Belong, so a bubble has its owner and movement settings
 * before the caller receives it. The setters use the bubble they are given without a null check.
 */
#include "simulation/sessions/thought_bubble_manager.h"

#include "foundation/resources/resource_manager.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

// The owner set here is where the bubble sends its taps.
void ThoughtBubbleManager::Belong(ThoughtBubbleBase& bubble, Ref<BehaviourBase> entity) {
    bubble.Owner = entity;
    bubble.SetThoughtBubbleMovementParameters(DefaultBobLimit, DefaultBobSmoothTime, DefaultMoveToPointSmoothTime,
                                              DefaultMaxSpeed);
}

Ref<ThoughtBubble> ThoughtBubbleManager::CreateEmptyThoughtBubble(Ref<BehaviourBase> entity) {
    const Ref<ThoughtBubble> bubble = _thoughtBubbleFactory->Create();
    Belong(*bubble, entity);
    return bubble;
}

Ref<VIPThoughtBubble> ThoughtBubbleManager::CreateVIPThoughtBubble(Ref<BehaviourBase> entity) {
    const Ref<VIPThoughtBubble> bubble = _vipThoughtBubbleFactory->Create();
    Belong(*bubble, entity);
    return bubble;
}

void ThoughtBubbleManager::SetIconForThoughtBubble(Ref<ThoughtBubble> bubble, IconSpriteType icon) {
    bubble->SetAttentionIcon(_resourceManager->GetSpriteFromEnum(icon));
}

void ThoughtBubbleManager::SetupTraitsForThoughtBubble(Ref<ThoughtBubbleBase> bubble,
                                                       const std::vector<CatTrait>& traits, Color colour) {
    bubble->SetupTraits(traits, colour);
}

void ThoughtBubbleManager::SetThoughtBubbleAlert(Ref<ThoughtBubbleBase> bubble) {
    bubble->SetAlert(true);
}

void ThoughtBubbleManager::SetSpecificCatForThoughtBubble(Ref<ThoughtBubble> bubble, const std::string& catID) {
    // The portrait is scaled to 0.4 on both axes, while SetIconForThoughtBubble passes no scale.
    bubble->SetAttentionIcon(_resourceManager->GetSpriteFromCatPortrait(catID), Vec2(CatPortraitScale));
}

}  // namespace Purrlane
