/*
 * Plays the pop and the swoosh of a window's opening and closing, and holds a single
 * input-blocking layer from AnimateIn until CleanUpBeforeHideUI.
 */
#include "services/achievements/game_service_window.h"

#include <utility>

#include "shell/app/audio_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/screens/window_pop.h"

namespace Purrlane {

Routine GameServiceWindow::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    _audioManager->PlaySFX(AudioEvent::SwooshIn);
    // The exchange sets the flag and gives its old value, so a repeated AnimateIn adds no second
    // layer and the clean-up removes only one that was added.
    if (!std::exchange(_hasBlocker, true))
        _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, false, nullptr, true);
    co_await PopWindowIn(GetNode().Find("Window"));
}

Routine GameServiceWindow::AnimateOut(Ref<UIMenuController> controller) {
    _audioManager->PlaySFX(AudioEvent::SwooshOut);
    co_await PopWindowOut(GetNode().Find("Window"));
    HideMenu();
}

void GameServiceWindow::CleanUpBeforeHideUI() {
    if (std::exchange(_hasBlocker, false))
        _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, InputBlocker::FadeSeconds);
}

}  // namespace Purrlane
