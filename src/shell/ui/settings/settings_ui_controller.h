#pragma once

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;

/// Opens and closes the settings window over the café. The scene is unloaded on every hide, so each show builds the
/// window afresh from the current values.
class SettingsUIController : public UISceneController {
public:
    static constexpr const char* SettingsSceneName = "SettingsUI";

    void Initialise(BackButtonManager& backButtonManager);

private:
    void OnInjected() override;

    std::string _sceneName = SettingsSceneName;

    Inject<BackButtonManager> _backButtonManager;
};

}  // namespace Purrlane
