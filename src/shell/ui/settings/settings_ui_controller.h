#pragma once

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class FacebookManager;
class LocalizationManager;
class ModalDialogueManager;
class SettingsUIBehaviour;

/// Opens and closes the settings window over the café. The scene is unloaded on every hide, so each show builds the
/// window afresh from the current values. It also hears the answer to linking the account, which may come after the
/// window has closed.
class SettingsUIController : public UISceneController {
public:
    static constexpr const char* SettingsSceneName = "SettingsUI";

    void Initialise(BackButtonManager& backButtonManager);

    /// The settings window while its scene is loaded.
    Ref<SettingsUIBehaviour> Screen() const;
    /// The account is linked: the window, if it still shows, is redrawn, and the player is told.
    void AccountConnected();
    /// The outside account belongs to another player: its sign-in is undone, the window redrawn while it exists, and
    /// the player is told.
    void AccountPreviouslyConnected();

private:
    void OnInjected() override;

    std::string _sceneName = SettingsSceneName;

    Inject<BackButtonManager> _backButtonManager;
    Inject<FacebookManager> _facebookManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
};

}  // namespace Purrlane
