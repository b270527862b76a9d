#include "services/achievements/game_service_window.h"

#include <utility>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/input/input_blocker_manager.h"

namespace Purrlane {
namespace {

constexpr float PopSeconds = 0.25f;
constexpr float PopStart = 0.85f;
constexpr float PopPeak = 1.04f;
constexpr float ShrinkSeconds = 0.12f;

}  // namespace

Routine GameServiceWindow::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    _audioManager->PlaySFX(AudioEvent::SwooshIn);
    if (!std::exchange(_hasBlocker, true))
        _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, false, nullptr, true);
    const Ref<Node> window = GetNode().Find("Window");
    window->SetScale(PopStart);
    co_await Tween::Scale(window, PopPeak, PopSeconds * 0.7f).Ease(Ease::OutQuad);
    co_await Tween::Scale(window, 1, PopSeconds * 0.3f).Ease(Ease::InOutQuad);
}

Routine GameServiceWindow::AnimateOut(Ref<UIMenuController> controller) {
    _audioManager->PlaySFX(AudioEvent::SwooshOut);
    const Ref<Node> window = GetNode().Find("Window");
    Tween::KillAll(window);
    co_await Tween::Scale(window, PopStart, ShrinkSeconds).Ease(Ease::InQuad);
    HideMenu();
}

void GameServiceWindow::CleanUpBeforeHideUI() {
    if (std::exchange(_hasBlocker, false))
        _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, InputBlocker::FadeSeconds);
}

}  // namespace Purrlane
