#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class SettingsUIController;

/// The HUD's gear: it opens the settings window. A second tap while the window shows does nothing.
class SettingsButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void ToggleSettingsMenu();

private:
    /// Rooms for developers have no settings window.
    Inject<SettingsUIController> _settingsUIController{IfBound};
};

}  // namespace Purrlane
