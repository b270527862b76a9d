#include "shell/ui/settings/settings_ui_controller.h"

#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

void SettingsUIController::OnInjected() {
    Initialise(*_backButtonManager);
}

void SettingsUIController::Initialise(BackButtonManager& backButtonManager) {
    SceneName = _sceneName;
    InitialiseBackButton(backButtonManager, ScreenBackPriority);
}

}  // namespace Purrlane
