/*
 * Builds the request for each kind of dialogue and hands it to ModalDialogueController, which
 * decides when it is shown. Nothing here waits for an answer: a handler travels with the request
 * and is called when the dialogue closes. The erase dialogues form a chain on that basis, in which
 * a yes to the explanation queues the confirmation, a yes to that starts the erase, and its
 * outcome queues either the done or the error message. Only the done message leads to a logout.
 */
#include "shell/ui/dialogues/modal_dialogue_manager.h"

#include "customers/bio/customer_bio_base.h"
#include "engine/core/format.h"
#include "foundation/resources/localization_manager.h"
#include "minigames/snapshots/snapshot_share_base.h"
#include "progression/tutorial/goal_help_dialogue.h"
#include "services/rating/rate_prompt_dialog_base.h"
#include "shell/app/game_load_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/persistence_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shop/currency/purchase_more_currency_base.h"

namespace Purrlane {

namespace {

// Shared by the four erase dialogues, and passed as a key for the panel to translate.
constexpr const char* EraseTitle = "SETTINGS_ERASE_DATA_TITLE";
constexpr float Fade = ModalDialogueBase::DefaultAnimationDuration;

}  // namespace

void ModalDialogueManager::CreateModalDialogueWithTitleAndDescriptionAndDeniability(
    std::string title, std::string description, bool canDeny, ModalDialogueType type,
    OnDialogueDismissedHandler onDialogueDismissedHandler, std::string description2, float animationDuration) {
    // The constructor takes the duration before the second description, the reverse of this
    // method's own parameters.
    _modalDialogueController->AddModalDialogueToQueue(std::make_shared<ModalDialogueBase>(
        std::move(title), std::move(description), canDeny, type, std::move(onDialogueDismissedHandler),
        animationDuration, std::move(description2)));
}

void ModalDialogueManager::CreateNotificationDialogue(std::string title, std::string description, bool canDeny,
                                                      OnDialogueDismissedHandler onDialogueDismissedHandler,
                                                      std::string description2, std::optional<Rect> keepInView,
                                                      SpritePtr picture) {
    auto request = std::make_shared<ModalDialogueBase>(
        std::move(title), std::move(description), canDeny, ModalDialogueType::Notification,
        std::move(onDialogueDismissedHandler), Fade, std::move(description2));
    // The area and the picture are set before the request is queued, because queuing may start to
    // show it at once.
    request->KeepInView = keepInView;
    request->Picture = std::move(picture);
    _modalDialogueController->AddModalDialogueToQueue(std::move(request));
}

// Without a deny button the handler can still hear false: the back key closes an alert as a
// refusal.
void ModalDialogueManager::CreateAlertDialogue(std::string title, std::string description,
                                               OnDialogueDismissedHandler onDialogueDismissedHandler) {
    CreateModalDialogueWithTitleAndDescriptionAndDeniability(std::move(title), std::move(description), false,
                                                             ModalDialogueType::Error,
                                                             std::move(onDialogueDismissedHandler), "", Fade);
}

// Unlike an alert, this kind has a panel of its own and lets the caller offer a deny button.
void ModalDialogueManager::CreateErrorViewerDialogue(std::string title, std::string description, bool canDeny,
                                                     OnDialogueDismissedHandler onDialogueDismissedHandler) {
    CreateModalDialogueWithTitleAndDescriptionAndDeniability(std::move(title), std::move(description), canDeny,
                                                             ModalDialogueType::ErrorViewer,
                                                             std::move(onDialogueDismissedHandler), "", Fade);
}

// A plain bio is a VIP bio with no description paragraphs, so the rule of one bio at a time is
// kept in one place. The panel follows from `type` and not from which of the two methods is
// called, so the caller has to pass the kind that matches.
bool ModalDialogueManager::CreateCustomerBioDialogue(std::shared_ptr<CustomerInstance> customer, std::string name,
                                                     std::string ethnicity, std::string age, std::string occupation,
                                                     ModalDialogueType type,
                                                     OnDialogueDismissedHandler onDialogueDismissedHandler,
                                                     float animationDuration) {
    return CreateVIPCustomerBioDialogue(std::move(customer), std::move(name), std::move(ethnicity), std::move(age),
                                        std::move(occupation), {}, type, std::move(onDialogueDismissedHandler),
                                        animationDuration);
}

bool ModalDialogueManager::CreateVIPCustomerBioDialogue(std::shared_ptr<CustomerInstance> customer, std::string name,
                                                        std::string ethnicity, std::string age, std::string occupation,
                                                        std::vector<std::string> descriptions, ModalDialogueType type,
                                                        OnDialogueDismissedHandler onDialogueDismissedHandler,
                                                        float animationDuration) {
    // The search goes by request class and so finds plain and VIP bios alike. When it returns
    // false the handler is dropped with the other arguments and is never called, so a caller must
    // not wait for its answer.
    if (_modalDialogueController->ContainsOrIsShowingDialogueOfType<CustomerBioBase>()) return false;
    _modalDialogueController->AddModalDialogueToQueue(std::make_shared<CustomerBioBase>(
        std::move(customer), std::move(name), std::move(ethnicity), std::move(age), std::move(occupation),
        std::move(descriptions), type, std::move(onDialogueDismissedHandler), animationDuration));
    return true;
}

void ModalDialogueManager::CreateLevelUpDialogue(std::shared_ptr<ModalDialogueBase> levelUp) {
    // The controller ignores a null request or a level already announced, and does not say so. The
    // pointer is moved from, so it must not be used below.
    _modalDialogueController->AddModalDialogueToQueue(std::move(levelUp));
    // Also when the request was a duplicate: the card, or the one before it, must not stand behind a menu.
    if (_menuManager) _menuManager->DeselectAllButtons(true);
    _scrollViewManager->HideAllWindows();
}

void ModalDialogueManager::CreateGoalHelpModalDialogue(GoalType goalType,
                                                       OnDialogueDismissedHandler onDialogueDismissedHandler) {
    _modalDialogueController->AddModalDialogueToQueue(
        std::make_shared<ModalGoalHelpBase>(goalType, std::move(onDialogueDismissedHandler)));
}

// Each question is a request of its own, and the stage it carries later decides the panel in
// PanelFor: Start gets the first one, other stages the second where there is one.
void ModalDialogueManager::CreateRatePromptDialogue(RatePromptDialogStage stage,
                                                    OnDialogueDismissedHandler onDialogueDismissedHandler) {
    _modalDialogueController->AddModalDialogueToQueue(
        std::make_shared<RatePromptDialogBase>(stage, std::move(onDialogueDismissedHandler)));
}

void ModalDialogueManager::CreateSnapshotSharePrompt(std::string path, SnapshotCameraSize size) {
    _modalDialogueController->AddModalDialogueToQueue(std::make_shared<SnapshotShareBase>(std::move(path), size));
}

// The queue is searched as well as the dialogue on screen: after three pictures in a row this
// stays true until the third prompt has closed.
bool ModalDialogueManager::IsSnapshotShareDialogOpen() const {
    return _modalDialogueController->ContainsOrIsShowingDialogueOfType<SnapshotShareBase>();
}

// Title and description go in as keys, which the panel looks up when it is filled. The handler is
// empty, so a yes is not acted on here.
void ModalDialogueManager::CreatePurchaseMoreCurrencyPrompt(Currency currency) {
    _modalDialogueController->AddModalDialogueToQueue(std::make_shared<PurchaseMoreCurrencyBase>(
        "NOT_ENOUGH_CURRENCY_TITLE", "NOT_ENOUGH_CURRENCY_DESCRIPTION", true,
        ModalDialogueType::PurchaseMoreCurrencyPrompt, OnDialogueDismissedHandler(), currency));
}

// The title is a key but the description is finished text, already put together by EraseText. The
// panel takes both, since it shows a string that is no known key as it stands.
void ModalDialogueManager::CreateEraseExplanationDialogue() {
    _modalDialogueController->AddModalDialogueToQueue(std::make_shared<EraseDataExplanationDialogueBase>(
        EraseTitle,
        EraseText("SETTINGS_ERASE_DATA_EXPLANATION", "SETTINGS_ERASE_DATA_WHERE_SERVER",
                  "SETTINGS_ERASE_DATA_WHERE_THIS_DEVICE"),
        true, ModalDialogueType::EraseDataExplanation,
        OnDialogueDismissedHandler(this,
                                   [this](bool accepted) {
                                       // The explanation is still showing at this point, so the
                                       // confirmation waits in the queue until it has gone. A
                                       // refusal queues nothing and ends the chain.
                                       if (accepted) CreateEraseConfirmDialogue();
                                   }),
        Fade));
}

void ModalDialogueManager::CreateEraseConfirmDialogue() {
    _modalDialogueController->AddModalDialogueToQueue(std::make_shared<EraseDataConfirmDialogueBase>(
        EraseTitle, "SETTINGS_ERASE_DATA_CONFIRM1", true, ModalDialogueType::EraseDataConfirm,
        OnDialogueDismissedHandler(this,
                                   [this](bool accepted) {
                                       // The back key and the close button also arrive here as
                                       // false, so only an explicit yes goes on to the erase.
                                       if (!accepted) return;
                                       // The outcome comes back through these callbacks and not as
                                       // a return value; each of them queues the dialogue that
                                       // reports it.
                                       _persistenceManager->EraseData(
                                           {this, &ModalDialogueManager::CreateEraseDoneDialogue},
                                           {this, &ModalDialogueManager::CreateEraseErrorDialogue});
                                   }),
        "SETTINGS_ERASE_DATA_CONFIRM2"));
}

// The handler ignores its argument: however this dialogue is closed, the logout follows, because
// the data is already gone by then. It comes only at the dismissal, so the player can read the
// message first.
void ModalDialogueManager::CreateEraseDoneDialogue() {
    _modalDialogueController->AddModalDialogueToQueue(std::make_shared<EraseDataDoneDialogueBase>(
        EraseTitle, "SETTINGS_ERASE_DATA_DONE", true, ModalDialogueType::EraseDataDone,
        OnDialogueDismissedHandler(this, [this](bool) { _gameLoadManager->Logout(); }), Fade));
}

// Has the same request class and kind as the done message and so appears on the same panel. What
// differs is the empty handler: closing it does not log the player out.
void ModalDialogueManager::CreateEraseErrorDialogue() {
    _modalDialogueController->AddModalDialogueToQueue(std::make_shared<EraseDataDoneDialogueBase>(
        EraseTitle,
        EraseText("SETTINGS_ERASE_DATA_ERROR", "SETTINGS_ERASE_DATA_ERROR_SERVER",
                  "SETTINGS_ERASE_DATA_ERROR_THIS_DEVICE"),
        true, ModalDialogueType::EraseDataDone, OnDialogueDismissedHandler(), Fade));
}

// Looks up the sentence and the place separately, then formats the place into the sentence. With
// SaveLocally set, the explanation takes SETTINGS_ERASE_DATA_WHERE_THIS_DEVICE, otherwise
// SETTINGS_ERASE_DATA_WHERE_SERVER. The result is text in the language of the moment and no longer
// a key, so it stays as it is while the request waits in the queue.
std::string ModalDialogueManager::EraseText(const char* key, const char* onServer, const char* onThisDevice) const {
    const char* place = _globalSettings->SaveLocally ? onThisDevice : onServer;
    return Format(_localizationManager->GetString(key), _localizationManager->GetString(place));
}

// Does nothing when no dialogue is showing or the current one is on its way in or out, and the
// caller is not told.
void ModalDialogueManager::CloseModalDialogue(bool accepted) {
    _modalDialogueController->TriggerCloseOfCurrentDialogue(accepted);
}

}  // namespace Purrlane
