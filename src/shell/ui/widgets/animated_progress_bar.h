#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// A bar that fills from one fraction to another, and lays a green bar over itself once it is full.
class AnimatedProgressBar : public Component {
public:
    /// The fill always takes a second. A target above 1 shows the green bar at once, without filling.
    Routine AnimateProgressBarOverTime(float initialPercentage, float targetPercentage, float animationTime);
    void SkipAnimation(float finalPercentage);

    /// The children "StaticBar" (the fill) and "GreenBar" (shown when full).
    Ref<Image> StaticBar, GreenBar;
    bool ProgressBarHasFinished = false;

private:
    void Awake() override;

    Tween _fill;
};

}  // namespace Purrlane
