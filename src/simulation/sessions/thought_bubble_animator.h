#pragma once

#include "simulation/animation/animator_base.h"

namespace Purrlane {

/// Plays a bubble skeleton's three moods: it forms, it idles, it unforms.
class ThoughtBubbleAnimator : public AnimatorBase {
public:
    void SetupAnimator();
    void SetMode(AnimationMode mode) override;
};

/// The burst at a customer's feet when a cat that matches the wish starts its visit: a plain or a perfect match. It is
/// hidden until played, and keeps its place in the sort.
class TraitMatchEffect : public AnimatorBase {
public:
    static constexpr int HiddenSortingOrder = -1000;

    void SetupAnimator();
    void PlayAnimationOneShot(const std::string& animation) override;
};

}  // namespace Purrlane
