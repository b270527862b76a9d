/*
 * Pops a window in and out by its scale, first killing its running tweens so that two never fight
 * over it.
 */
#include "shell/ui/screens/window_pop.h"

#include "engine/tween/tween.h"

namespace Purrlane {

Routine PopWindowIn(Ref<Node> window) {
    if (!window) co_return;
    Tween::KillAll(window);
    window->SetScale(WindowPop::From);
    co_await Sequence(window.Get())
        .Append(Tween::Scale(window, WindowPop::Over, WindowPop::Seconds * 0.6f).Ease(Ease::OutQuad))
        .Append(Tween::Scale(window, 1, WindowPop::Seconds * 0.4f).Ease(Ease::InOutQuad));
}

Routine PopWindowOut(Ref<Node> window) {
    if (!window) co_return;
    Tween::KillAll(window);
    co_await Tween::Scale(window, WindowPop::From, WindowPop::OutSeconds).Ease(Ease::InQuad);
}

}  // namespace Purrlane
