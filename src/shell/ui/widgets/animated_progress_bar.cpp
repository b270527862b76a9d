/*
 * Runs one tween on the static bar's fill: the routine waits for it, and SkipAnimation can end it
 * early through _fill.
 */
#include "shell/ui/widgets/animated_progress_bar.h"

#include "foundation/lib/scene_object_extension.h"

namespace Purrlane {
namespace {

constexpr float FillSeconds = 1;

}  // namespace

REGISTER_COMPONENT(AnimatedProgressBar);

void AnimatedProgressBar::Awake() {
    StaticBar = SceneObjectExtension::SearchForNamedChild<Image>(GetNode(), "StaticBar");
    GreenBar = SceneObjectExtension::SearchForNamedChild<Image>(GetNode(), "GreenBar");
}

Routine AnimatedProgressBar::AnimateProgressBarOverTime(float initialPercentage, float targetPercentage,
                                                        float animationTime) {
    GreenBar->GetNode().SetActive(false);
    ProgressBarHasFinished = false;
    StaticBar->SetFillAmount(initialPercentage);
    // The two tests meet at exactly 1. From 0.4 to 0.7 the bar only fills; from 0.4 to 1 it fills,
    // then shows green; with 1.2 it stays at 0.4 under the green bar.
    if (targetPercentage <= 1) {
        const Ref<Image> bar = StaticBar;
        _fill = Tween::To(
            &*bar, [bar] { return bar->FillAmount(); }, [bar](float fill) { bar->SetFillAmount(fill); },
            targetPercentage, FillSeconds);
        co_await _fill;
        ProgressBarHasFinished = true;
    }
    if (targetPercentage >= 1) {
        GreenBar->GetNode().SetActive(true);
        ProgressBarHasFinished = true;
    }
}

void AnimatedProgressBar::SkipAnimation(float finalPercentage) {
    // Completing the tween first gives finalPercentage the last word over the tween's own end
    // value.
    _fill.Complete();
    StaticBar->SetFillAmount(finalPercentage);
}

}  // namespace Purrlane
