/*
 * Creates a mouse that drives between two points and reports through two events, leaving every
 * reaction to its subscribers. Its movement tween and its skeleton's animation are separate:
 * pausing clears only the animation, so whoever wants the mouse to stand still also has to kill
 * MovementTween.
 */
#include "layout/lounge/ad_mouse_behaviour.h"

#include "simulation/animation/animator_base.h"

namespace Purrlane {

REGISTER_COMPONENT(AdMouseBehaviour);

namespace {

constexpr const char* DrivingAnimation = "Driving";

}  // namespace

Ref<AdMouseBehaviour> AdMouseBehaviour::Factory::Create(Vec2 startPosition, Vec2 endPosition, float travelTime) {
    const Ref<AdMouseBehaviour> mouse = Engine::Factory<AdMouseBehaviour>::Create();
    mouse->GetNode().SetPosition(startPosition);
    mouse->MovementTween = Tween::Move(mouse->GetNode(), endPosition, travelTime)
                               .OnComplete(&*mouse, &AdMouseBehaviour::TriggerOnReachedDestination);
    return mouse;
}

void AdMouseBehaviour::Awake() {
    // Inactive children are searched too, so a rig that is switched off is still found.
    Skeleton = GetNode().GetComponentInChildren<Rig>(Include::Inactive);
}

void AdMouseBehaviour::Start() {
    InteractableBehaviour::Start();
}

void AdMouseBehaviour::Update() {
    if (!Skeleton) return;
    // Worked out again on each update, because the order depends on a position that the tween
    // keeps changing.
    Skeleton->SetSortingOrder(AnimatorBase::CalculateSortingOrderFromCoordinate(GetNode().Position()));
}

void AdMouseBehaviour::OnTapEnd(PointerEvent& event) {
    OnTapped.Raise();
}

void AdMouseBehaviour::TriggerOnReachedDestination() {
    OnReachedDestination.Raise();
}

void AdMouseBehaviour::PauseAnimation() {
    if (Skeleton) Skeleton->ClearTrack(0);
}

void AdMouseBehaviour::UnPauseAnimation() {
    if (Skeleton) Skeleton->Play(DrivingAnimation, true);
}

}  // namespace Purrlane
