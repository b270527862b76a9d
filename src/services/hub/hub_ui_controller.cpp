#include "services/hub/hub_ui_controller.h"

#include <utility>

#include "progression/tutorial/tutorial_ui_controller.h"
#include "services/hub/news_manager.h"
#include "shell/ui/input/back_button_manager.h"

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
    if (_tutorialUIController && !std::exchange(_tutorialCardAside, true)) _tutorialUIController->StepAsideFor(true);
    UISceneController::ShowUI(std::move(onFinishedLoadingCallback));
}

void HubUIController::HandleOnNewNewsStoryFound(DateTime) {
    if (!IsShowing) ShowUI();
}

// The hub holds only the world's blocker, which its screen takes down on the way out: taking a HUD-and-world layer
// here as well would close another screen's blocker.
void HubUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    UISceneController::HideUI(std::move(onFinishedUnloadingCallback));
}

}  // namespace Purrlane
