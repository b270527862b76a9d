#include "services/hub/hub_ui_controller.h"

#include <utility>

#include "engine/core/runtime.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "services/hub/news_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/screens/windows_in_front.h"

namespace Purrlane {

void HubUIController::OnInjected() {
    SceneName = SceneNameOfHub;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
    _newsManager->OnNewNewsStoryFound.Subscribe(this, &HubUIController::HandleOnNewNewsStoryFound);
    OnHidden.Subscribe(this, [this](UISceneController&) {
        if (_tutorialUIController && std::exchange(_tutorialCardAside, false))
            _tutorialUIController->StepAsideFor(false);
    });
}

void HubUIController::ShowUI(Callback<> onFinishedLoadingCallback) {
    _newsWaiting = false;
    if (_tutorialUIController && !std::exchange(_tutorialCardAside, true)) _tutorialUIController->StepAsideFor(true);
    UISceneController::ShowUI(std::move(onFinishedLoadingCallback));
}

void HubUIController::HandleOnNewNewsStoryFound(DateTime) {
    _newsWaiting = true;
    if (!_showWhenClear.IsRunning()) _showWhenClear = StartRoutine(ShowWhenClear());
}

// The start of a day brings its own windows (the welcome, the day's new offer once the store has started): the news
// follows them rather than opening under them, once the café has been clear a moment. A store that never starts holds
// it only a while. A player who opened the hub meanwhile has seen the news.
Routine HubUIController::ShowWhenClear() {
    for (float waited = 0; _hudUIController && !_hudUIController->OffersChecked() && waited < OffersWaitSeconds;
         waited += Time::UnscaledDelta()) {
        co_await NextFrame();
    }
    float clear = 0;
    while (clear < ClearSeconds) {
        co_await NextFrame();
        clear = AnyWindowInFront(_menuManager, _modalDialogueController, _popupPackController)
                    ? 0
                    : clear + Time::UnscaledDelta();
    }
    if (!IsShowing && _newsWaiting) ShowUI();
}

// The hub holds only the world's blocker, which its screen takes down on the way out: taking a HUD-and-world layer
// here as well would close another screen's blocker.
void HubUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    UISceneController::HideUI(std::move(onFinishedUnloadingCallback));
}

}  // namespace Purrlane
