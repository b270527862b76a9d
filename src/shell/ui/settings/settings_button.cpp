#include "shell/ui/settings/settings_button.h"

#include "shell/ui/settings/settings_ui_controller.h"

namespace Purrlane {

REGISTER_COMPONENT(SettingsButton);

void SettingsButton::Actions(ActionList& actions) {
    actions("ToggleSettingsMenu", this, &SettingsButton::ToggleSettingsMenu);
}

void SettingsButton::ToggleSettingsMenu() {
    if (!_settingsUIController || _settingsUIController->IsShowing) return;
    _settingsUIController->ShowUI();
}

}  // namespace Purrlane
