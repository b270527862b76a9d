#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class MenuManager;
class SettingsUIController;

/// The HUD's gear: it opens the settings window. A second tap while the window shows does nothing. While a screen of
/// the menu bar is up the gear steps out of sight, since that screen's close cross stands where it is.
class SettingsButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void ToggleSettingsMenu();

private:
    void Update() override;

    /// Rooms for developers have no settings window.
    Inject<SettingsUIController> _settingsUIController{IfBound};
    Inject<MenuManager> _menuManager{IfBound};
    bool _shown = true;
};

}  // namespace Purrlane
