/*
 * Sets up two animators that map modes to pose names and draw through the Rig found below their
 * node, even an inactive one. The first declares itself ready at the end of its setup, while the
 * second stays disabled, with its ticks off, until a one-shot is played.
 */
#include "simulation/sessions/thought_bubble_animator.h"

namespace Purrlane {

REGISTER_COMPONENT(ThoughtBubbleAnimator);
REGISTER_COMPONENT(TraitMatchEffect);

void ThoughtBubbleAnimator::SetupAnimator() {
    _modesToPoses = {{AnimationMode::Forming, {"Forming"}},
                     {AnimationMode::Idle, {"Idle"}},
                     {AnimationMode::Unforming, {"Unforming"}}};
    SkeletonView = GetNode().GetComponentInChildren<Rig>(Include::Inactive);
    BaseRenderer = SkeletonView;
    ReadyForStartup();
}

void ThoughtBubbleAnimator::SetMode(AnimationMode mode) {
    AnimatorBase::SetMode(mode);
}

void TraitMatchEffect::SetupAnimator() {
    _modesToPoses = {{AnimationMode::NormalMatch, {"Normal"}}, {AnimationMode::PerfectMatch, {"Perfect"}}};
    _modesToPres.clear();
    SkeletonView = GetNode().GetComponentInChildren<Rig>(Include::Inactive);
    BaseRenderer = SkeletonView;
    DisableAnimatorTicks();
    if (BaseRenderer) {
        BaseRenderer->SetEnabled(false);
        BaseRenderer->SetSortingOrder(HiddenSortingOrder);
    }
    ShouldUpdateRendererSortingOrder = false;
}

void TraitMatchEffect::PlayAnimationOneShot(const std::string& animation) {
    // Setup left the renderer disabled, so it has to be switched on before the base plays the
    // pose.
    if (BaseRenderer) BaseRenderer->SetEnabled(true);
    AnimatorBase::PlayAnimationOneShot(animation);
}

}  // namespace Purrlane
