/*
 * Runs the sign-up dialogue from opening to reward. Show stores the caller's callback, blocks the
 * input behind and scales the dialogue up; a submitted address goes to the account manager, which
 * answers through the success or the failure handler. Two flags, one for a pending request and one
 * for a finished sign-up, decide whether a press of the button counts. Show must come before a
 * submission, because success calls the stored callback.
 */
#include "services/hub/shelf/email_input_dialogue.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "foundation/resources/localization_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/input_blocker_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(EmailInputDialogue);

void EmailInputDialogue::Fields(Archive& archive) {
    archive("animateTime", AnimateTime);
}

void EmailInputDialogue::Actions(ActionList& actions) {
    actions("Submit", this, &EmailInputDialogue::HandleEmailSubmitted);
    actions("Close", this, &EmailInputDialogue::Close);
}

void EmailInputDialogue::Awake() {
    if (const Ref<Node> field = GetNode().Find("Container/InputField")) _inputField = field->GetComponent<InputField>();
}

void EmailInputDialogue::Show(Callback<> onSuccess) {
    _onSuccess = std::move(onSuccess);
    // Showing the dialogue twice without a Close between adds one blocking layer, matching the one
    // that Close removes.
    if (!_isBlocking) {
        _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, true, {this, [this] { Close(); }},
                                                  true);
        _isBlocking = true;
    }
    GetNode().SetActive(true);
    GetNode().SetScale(0.0f);
    // Stopping the old routine matters when a closing animation is still running: it would
    // otherwise go on to deactivate the node just shown.
    _animation.Stop();
    _animation = StartRoutine(ScaleTo(1, false));
}

void EmailInputDialogue::Close() {
    // Comes before the test for an active node, so the input is freed even when the dialogue is
    // already hidden by a parent.
    if (std::exchange(_isBlocking, false)) {
        _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, BlockerFadeSeconds);
    }
    if (!GetNode().IsActiveInHierarchy()) return;
    _animation.Stop();
    _animation = StartRoutine(ScaleTo(0, true));
}

Routine EmailInputDialogue::ScaleTo(float scale, bool deactivate) {
    Tween::KillAll(GetNode());
    // The easing overshoots the full size on opening and swells a little before shrinking on
    // closing. The node is deactivated only after the shrinking has ended.
    co_await Tween::Scale(GetNode(), scale, AnimateTime).Ease(deactivate ? Ease::InBack : Ease::OutBack);
    if (deactivate) GetNode().SetActive(false);
}

void EmailInputDialogue::HandleEmailSubmitted() {
    if (_isRequestInFlight || _hasSubscribed) return;
    const std::string address = _inputField ? _inputField->GetText() : std::string();
    if (address.empty()) {
        Log::Warning("Email string is null or empty");
        return OnEmailRegisterFailedHandler();
    }
    // Set before the call: if the answer came at once, setting it afterwards would undo the
    // handler's reset and block later presses.
    _isRequestInFlight = true;
    _playerAccountManager->RegisterEmail(address, {this, &EmailInputDialogue::OnEmailRegisterSuccessHandler},
                                         {this, &EmailInputDialogue::OnEmailRegisterFailedHandler});
}

void EmailInputDialogue::OnEmailRegisterSuccessHandler() {
    _isRequestInFlight = false;
    _hasSubscribed = true;
    Log::Info("Email success");
    _onSuccess();
    // The callback ignores its bool, so the dialogue closes and the gems are added whichever
    // answer it carries.
    _modalDialogueManager->CreateNotificationDialogue(
        _localizationManager->GetString(EMAIL_SUBSCRIBED_TITLE_LOCALIZATION_KEY),
        _localizationManager->GetString(EMAIL_SUBSCRIBED_DESCRIPTION_KEY), false,
        {this, [this](bool) {
             Close();
             _inventoryManager->ModifyCurrency(Currency::HC, SubscriptionReward);
         }});
}

void EmailInputDialogue::OnEmailRegisterFailedHandler() {
    // With this cleared and _hasSubscribed still false, the player can submit again; the dialogue
    // stays open behind the error notice.
    _isRequestInFlight = false;
    Log::Info("Email fail!!!");
    _modalDialogueManager->CreateNotificationDialogue(
        _localizationManager->GetString(EMAIL_ERROR_TITLE_LOCALIZATION_KEY),
        _localizationManager->GetString(EMAIL_ERROR_DESCRIPTION_KEY), false, nullptr);
}

}  // namespace Purrlane
