/*
 * Prepares the settings window's controller once its dependencies are injected, and turns the two
 * answers to an account link into a redraw and a dialogue. Both answers look the window up through
 * Screen() at that moment, so the dialogue appears whether or not the window is loaded.
 */
#include "shell/ui/settings/settings_ui_controller.h"

#include "foundation/resources/localization_manager.h"
#include "platform/accounts/facebook_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/settings/settings_ui_behaviour.h"

namespace Purrlane {

void SettingsUIController::OnInjected() {
    Initialise(*_backButtonManager);
}

void SettingsUIController::Initialise(BackButtonManager& backButtonManager) {
    SceneName = _sceneName;
    InitialiseBackButton(backButtonManager, ScreenBackPriority);
}

Ref<SettingsUIBehaviour> SettingsUIController::Screen() const {
    // Also null when the node carries no SettingsUIBehaviour, so callers must test the result.
    return UIBehaviour ? UIBehaviour->GetNode().GetComponent<SettingsUIBehaviour>() : nullptr;
}

void SettingsUIController::AccountConnected() {
    // Unlike the refusal below, this redraws only an active window.
    if (const auto screen = Screen(); screen && screen->IsActive) screen->RefreshPanel();
    _modalDialogueManager->CreateNotificationDialogue(
        _localizationManager->GetString("EXTERNAL_LOGIN_SUCCESSFUL_TITLE"),
        _localizationManager->GetString("EXTERNAL_LOGIN_SUCCESSFUL_DESC"), false, {});
}

void SettingsUIController::AccountPreviouslyConnected() {
    // Logout is called before the redraw, so that whatever the panel reads is read after it.
    _facebookManager->Logout();
    if (const auto screen = Screen()) screen->RefreshPanel();
    _modalDialogueManager->CreateAlertDialogue(_localizationManager->GetString("ERROR_EXTERNAL_LOGIN_FAILED_TITLE"),
                                               _localizationManager->GetString("ERROR_EXTERNAL_LOGIN_FAILED_DESC"), {});
}

}  // namespace Purrlane
