/*
 * Shows the privacy terms until the player accepts them, and an icon that follows the platform
 * client's online state. While the dialogue is enabled, its buttons are bound and its texts
 * filled; disabling it unbinds them and drops the stored action, so each showing needs a new
 * ShowGDPRWindow call. Submitting runs that action, hides the node and logs the event. References
 * to texts, buttons and the icon are tested before use, so a layout may lack some of them.
 */
#include "platform/accounts/privacy_dialogues.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/os/application.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "platform/client/platform_server.h"
#include "services/reporting/analytics_manager.h"
#include "shell/app/global_settings.h"
#include "shell/ui/input/custom_button.h"

namespace Purrlane {

REGISTER_COMPONENT(ModalDialogueGDPR);
REGISTER_COMPONENT(OfflineModeIconBehaviour);

void ModalDialogueGDPR::Fields(Archive& archive) {
    archive("title", _title);
    archive("description", _description);
    archive("acceptText", _acceptText);
    archive("submitButton", _submitButton);
    archive("submitText", _submitText);
    archive("privacyButton", _privacyButton);
    archive("privacyText", _privacyText);
    archive("termsButton", _termsButton);
    archive("termsText", _termsText);
}

void ModalDialogueGDPR::Start() {
    SetColours();
}

// The submit button keeps the light lettering of every coloured button.
void ModalDialogueGDPR::SetColours() {
    const Color brown = ColourReference::GetColour(ColourEnum::BrownColourText);
    for (const Ref<Text>& text : {_acceptText, _description}) {
        if (text) text->SetColor(brown);
    }
}

void ModalDialogueGDPR::ShowGDPRWindow(Callback<> onAccepted) {
    // Activating the node is what leads to OnEnable, where the buttons and texts are set up.
    GetNode().SetActive(true);
    _onAccepted = std::move(onAccepted);
}

void ModalDialogueGDPR::OnEnable() {
    RegisterListeners();
    SetLocalizedText();
}

void ModalDialogueGDPR::OnDisable() {
    for (const Ref<CustomButton>& button : {_privacyButton, _termsButton, _submitButton}) {
        // An empty callback unbinds the button; RegisterListeners binds it again at the next
        // showing.
        if (button) button->RegisterEvent({});
    }
    _onAccepted = {};
}

void ModalDialogueGDPR::RegisterListeners() {
    if (_privacyButton) _privacyButton->RegisterEvent({this, &ModalDialogueGDPR::ShowPrivacyPage});
    if (_termsButton) _termsButton->RegisterEvent({this, &ModalDialogueGDPR::ShowTOSPage});
    if (_submitButton) _submitButton->RegisterEvent({this, &ModalDialogueGDPR::SubmitGDPRInfo});
}

void ModalDialogueGDPR::SetText(const Ref<Text>& text, const std::string& key, bool isUpperCase) {
    if (!text) return;
    const std::string shown = _localizationManager->GetString(key);
    // Upper-casing comes after the lookup, so it works on the translated text and not on the key.
    text->SetText(isUpperCase ? Strings::ToUpper(shown) : shown);
}

void ModalDialogueGDPR::SetLocalizedText() {
    SetText(_title, "GDPR_PRIVACY_POLICY_TITLE");
    if (_description) {
        // Takes two lookups: the text for the chosen place is itself localised, and is then put
        // into the description's placeholder.
        const char* place = _globalSettings->SaveLocally ? "GDPR_KEPT_ON_THIS_DEVICE" : "GDPR_KEPT_ON_SERVER";
        _description->SetText(Format(_localizationManager->GetString("GDPR_PRIVACY_POLICY_DESC"),
                                     _localizationManager->GetString(place)));
    }
    SetText(_submitText, "GDPR_SUBMIT", true);
    SetText(_acceptText, "GDPR_ACCEPT");
    SetText(_privacyText, "SETTINGS_PRIVACY_POLICY");
    SetText(_termsText, "SETTINGS_TERMS_OF_SERVICE");
}

void ModalDialogueGDPR::ShowPrivacyPage() {
    _analyticsManager->LogAnalytic(TrackedEvent::OpenedPrivacyPolicy);
    // The page constant brings the slash between the server's address and the path.
    Application::OpenUrl(*_serverUrl + PrivacyPage);
}

void ModalDialogueGDPR::ShowTOSPage() {
    _analyticsManager->LogAnalytic(TrackedEvent::OpenedTOS);
    Application::OpenUrl(*_serverUrl + TermsPage);
}

// Hiding forgets the action, so it is taken first.
void ModalDialogueGDPR::SubmitGDPRInfo() {
    const Callback<> onAccepted = _onAccepted;
    // Runs while the dialogue is still active, before it hides itself.
    onAccepted();
    GetNode().SetActive(false);
    _analyticsManager->LogAnalytic(TrackedEvent::PostGDPR);
}

void OfflineModeIconBehaviour::Fields(Archive& archive) {
    archive("icon", _icon);
}

void OfflineModeIconBehaviour::OnInjected() {
    // Paired with the Unsubscribe in OnDestroy, so that the client does not keep a pointer to a
    // destroyed component.
    _platformServer->Subscribe(this);
}

void OfflineModeIconBehaviour::Awake() {
    // Sets the icon from the current state; GoOnline and GoOffline then follow later changes.
    _platformServer->IsOnline() ? GoOnline() : GoOffline();
}

void OfflineModeIconBehaviour::OnDestroy() {
    _platformServer->Unsubscribe(this);
}

void OfflineModeIconBehaviour::GoOnline() {
    if (_icon) _icon->SetEnabled(false);
}

void OfflineModeIconBehaviour::GoOffline() {
    if (_icon) _icon->SetEnabled(true);
}

}  // namespace Purrlane
