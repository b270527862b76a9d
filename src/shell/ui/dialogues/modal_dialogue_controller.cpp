/*
 * Runs the queue of dialogues: a request is appended, taken from the front when nothing is
 * showing, given a panel once the scene has loaded, and told its answer when it closes. The end of
 * the hide calls ShowNextModalDialogue again, which is how the queue empties without a loop. The
 * current request stays set after its dialogue has closed, so IsShowing has to be checked along
 * with it.
 */
#include "shell/ui/dialogues/modal_dialogue_controller.h"

#include "engine/core/log.h"
#include "progression/events/level_up_modal.h"
#include "shell/ui/dialogues/modal_dialogue_container.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/input/input_blocker_manager.h"

namespace Purrlane {

namespace {

/// The level that a level-up request announces, or "" for a request that names none.
std::string_view LevelOf(const ModalDialogueBase& request) {
    // The view points into the request, so it must not outlive it.
    const auto* levelUp = dynamic_cast<const LevelUpModalBase*>(&request);
    return levelUp ? std::string_view(levelUp->Level) : std::string_view();
}

}  // namespace

void ModalDialogueController::OnInjected() {
    SceneName = DialogueSceneName;
    _backButtonManager->AddBackButtonAction(SceneName, this, [this] { return HandleBackButton(); }, BackPriority);
}

// The current request counts only while IsShowing holds; without that check a dialogue already
// closed would still be found.
bool ModalDialogueController::ContainsOrIsShowingDialogueOfType(ModalDialogueType type) const {
    if (IsShowing && CurrentModalBase && CurrentModalBase->ModalType == type) return true;
    return std::ranges::any_of(_modalDialogueQueue, [type](const auto& queued) { return queued->ModalType == type; });
}

// With level 7 showing and 8 queued, another 7 or 8 is found and a 9 is not. Requests that name no
// level compare as equal to one another.
bool ModalDialogueController::ContainsOrIsShowingLevelUpFor(const ModalDialogueBase& levelUp) const {
    const std::string_view level = LevelOf(levelUp);
    const auto sameLevel = [level](const std::shared_ptr<ModalDialogueBase>& request) {
        return request->ModalType == ModalDialogueType::LevelUp && LevelOf(*request) == level;
    };
    if (IsShowing && CurrentModalBase && sameLevel(CurrentModalBase)) return true;
    return std::ranges::any_of(_modalDialogueQueue, sameLevel);
}

void ModalDialogueController::AddModalDialogueToQueue(std::shared_ptr<ModalDialogueBase> modalDialogue) {
    if (!modalDialogue) return;
    // A level is announced once; a gain of several levels queues a card for each, the lowest first.
    if (modalDialogue->ModalType == ModalDialogueType::LevelUp && ContainsOrIsShowingLevelUpFor(*modalDialogue)) {
        return;
    }
    _modalDialogueQueue.push_back(std::move(modalDialogue));
    ShowNextModalDialogue();
}

void ModalDialogueController::ShowNextModalDialogue() {
    if (_modalDialogueQueue.empty() || IsShowing) return;
    // Set before the load starts, because OnFinishedLoading picks and fills the panel from it.
    CurrentModalBase = _modalDialogueQueue.front();
    _modalDialogueQueue.pop_front();
    ShowUI({this, &ModalDialogueController::OnFinishedLoading});
}

void ModalDialogueController::OnFinishedLoading() {
    _modalDialogueContainer = UIBehaviour.As<ModalDialogueContainer>();
    CurrentModalPanel = nullptr;
    if (_modalDialogueContainer) CurrentModalPanel = _modalDialogueContainer->PanelFor(*CurrentModalBase);
    if (!CurrentModalPanel && _modalDialogueContainer) {
        // The back key and the dimming still close it.
        Log::Warning("The dialogue layer has no panel for {0}", EnumName(CurrentModalBase->ModalType));
        CurrentModalPanel = _modalDialogueContainer->ModalNotificationDialoguePanel;
    }
    if (!CurrentModalPanel) return;
    SetButtonsUnblocked(true);
    CurrentModalPanel->SetModalDialogueFields(*CurrentModalBase);
    CurrentModalPanel->StopAllRoutines();
}

// Buttons are listed by node name, so a name must not change between opening and closing.
// CurrentModalPanel has to be set, as it is used here without a check.
void ModalDialogueController::SetButtonsUnblocked(bool isUnblocked) {
    for (const Ref<CustomButton>& button : CurrentModalPanel->GetNode().GetComponentsInChildren<CustomButton>()) {
        const std::string& name = button->GetNode().Name;
        isUnblocked ? _inputBlockerManager->AddObjectToUnblockedList(name)
                    : _inputBlockerManager->RemoveObjectFromUnblockedList(name);
    }
}

void ModalDialogueController::TriggerCloseOfCurrentDialogue(bool accepted) {
    // Until the dialogue has come in, and once it is on its way out, its answer is not asked for.
    if (!IsShowing || IsAnimating() || !CurrentModalPanel || !CurrentModalPanel->IsActiveAndEnabled()) return;
    CloseCurrentlyShownModalDialogue(accepted);
}

void ModalDialogueController::CloseCurrentlyShownModalDialogue(bool accepted) {
    // An answer that asks to close again is not heard twice.
    if (std::exchange(_isClosing, true)) return;
    // The answer is given while IsShowing still holds. A dialogue queued by the handler therefore
    // waits, and comes up when the hide below has ended.
    CurrentModalBase->OnDialogueDismissed(accepted);
    if (CurrentModalPanel) SetButtonsUnblocked(false);
    _isClosing = false;
    HideUI({this, &ModalDialogueController::ShowNextModalDialogue});
}

// Reports the key as handled whenever a dialogue is showing, even if the close is turned down
// because the dialogue is still moving.
bool ModalDialogueController::HandleBackButton() {
    if (!IsShowing) return false;
    TriggerCloseOfCurrentDialogue(false);
    return true;
}

}  // namespace Purrlane
