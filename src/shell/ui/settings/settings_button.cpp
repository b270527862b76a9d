/*
 * Opens the settings window on a named action, and asks the menu manager on each update whether
 * the gear should be seen.
 */
#include "shell/ui/settings/settings_button.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "shell/ui/hud/menu_manager.h"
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

void SettingsButton::Update() {
    // Without a menu manager the gear stays visible.
    const bool show = !_menuManager || _menuManager->AllMenusAreClosed();
    // The nodes are touched only on a change; _shown starts true, so closed menus at the start
    // change nothing.
    if (show == _shown) return;
    _shown = show;
    // The disc takes the touches, so a hidden gear cannot be pressed either.
    if (const Ref<Image> disc = GetNode().GetComponent<Image>()) disc->SetEnabled(show);
    for (const Ref<Node>& child : GetNode().Children()) child->SetActive(show);
}

}  // namespace Purrlane
