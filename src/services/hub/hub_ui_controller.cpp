#include "services/hub/hub_ui_controller.h"

#include "services/hub/news_manager.h"
#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

void HubUIController::OnInjected() {
    SceneName = SceneNameOfHub;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
    _newsManager->OnNewNewsStoryFound.Subscribe(this, &HubUIController::HandleOnNewNewsStoryFound);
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
