/*
 * Picks the prebuilt panel that suits a dialogue request and brings it on and off the screen
 * together with the layer that blocks input. The controller asks PanelFor for a panel and keeps
 * the answer; AnimateIn and AnimateOut read it back from the controller, so the state they share
 * lives there and not here. On the way in the blocking layer is created before the panel starts to
 * grow, and on the way out its removal is started before the panel shrinks.
 */
#include "shell/ui/dialogues/modal_dialogue_container.h"

#include "services/rating/rate_prompt_dialog_base.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"
#include "shell/ui/input/input_blocker_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(ModalDialogueContainer);

void ModalDialogueContainer::Fields(Archive& archive) {
    archive("ModalNotificationDialoguePanel", ModalNotificationDialoguePanel);
    archive("ModalErrorDialoguePanel", ModalErrorDialoguePanel);
    archive("ModalLevelUpDialoguePanel", ModalLevelUpDialoguePanel);
    archive("CustomerBioPanel", CustomerBioPanel);
    archive("VIPCustomerBioPanel", VIPCustomerBioPanel);
    archive("ModalErrorViewerDialoguePanel", ModalErrorViewerDialoguePanel);
    archive("ModalGoalHelperDialoguePanel", ModalGoalHelperDialoguePanel);
    archive("FirstTimePlayingDialoguePanel", FirstTimePlayingDialoguePanel);
    archive("CatLoungeIntroDialoguePanel", CatLoungeIntroDialoguePanel);
    archive("TutorialRecapDialoguePanel", TutorialRecapDialoguePanel);
    archive("RatePromptDialoguePanel", RatePromptDialoguePanel);
    archive("RatePromptDialoguePanelStage2", RatePromptDialoguePanelStage2);
    archive("SnapshotShareDialogue", SnapshotShareDialogue);
    archive("PurchaseMoreCurrencyDialogue", PurchaseMoreCurrencyDialogue);
    archive("EraseDataExplanationPanel", EraseDataExplanationPanel);
    archive("EraseDataConfirmPanel", EraseDataConfirmPanel);
    archive("EraseDataDonePanel", EraseDataDonePanel);
}

// May return null: the reference of a listed kind is handed back as it stands, even when it is
// unset, and the controller then falls back on the notification panel with a warning. The last
// return serves only the kinds that no case lists.
Ref<ModalDialoguePanel> ModalDialogueContainer::PanelFor(const ModalDialogueBase& modalDialogue) const {
    switch (modalDialogue.ModalType) {
        case ModalDialogueType::Notification: return ModalNotificationDialoguePanel;
        case ModalDialogueType::Error: return ModalErrorDialoguePanel;
        case ModalDialogueType::LevelUp: return ModalLevelUpDialoguePanel;
        case ModalDialogueType::CustomerBio: return CustomerBioPanel;
        case ModalDialogueType::VIPCustomerBio: return VIPCustomerBioPanel;
        case ModalDialogueType::ErrorViewer: return ModalErrorViewerDialoguePanel;
        case ModalDialogueType::GoalHelp: return ModalGoalHelperDialoguePanel;
        case ModalDialogueType::FirstTimeNotification: return FirstTimePlayingDialoguePanel;
        case ModalDialogueType::RatePrompt: {
            // The questions after the first have a panel of their own, with other buttons.
            const auto* ratePrompt = dynamic_cast<const RatePromptDialogBase*>(&modalDialogue);
            // A request that is not a RatePromptDialogBase gives a null cast and counts as the
            // first question. A later stage also gets the first panel when the second one is
            // unset.
            const bool pastStart = ratePrompt && ratePrompt->Stage != RatePromptDialogStage::Start;
            return pastStart && RatePromptDialoguePanelStage2 ? RatePromptDialoguePanelStage2 : RatePromptDialoguePanel;
        }
        case ModalDialogueType::SnapshotShare: return SnapshotShareDialogue;
        case ModalDialogueType::PurchaseMoreCurrencyPrompt: return PurchaseMoreCurrencyDialogue;
        case ModalDialogueType::CatLoungeIntro: return CatLoungeIntroDialoguePanel;
        case ModalDialogueType::TutorialRecap: return TutorialRecapDialoguePanel;
        case ModalDialogueType::EraseDataExplanation: return EraseDataExplanationPanel;
        case ModalDialogueType::EraseDataConfirm: return EraseDataConfirmPanel;
        case ModalDialogueType::EraseDataDone: return EraseDataDonePanel;
    }
    return ModalNotificationDialoguePanel;
}

Routine ModalDialogueContainer::AnimateIn(Ref<UIMenuController> controller) {
    // The handler belongs to the controller, which outlives this layer's scene.
    ModalDialogueController* dialogues = &*_modalDialogueController;
    // Closing from here passes no answer, which the controller takes as a refusal. It has no
    // effect while the dialogue is still coming in.
    _inputBlockerManager->CreateBlockingLayer(
        BlockerLayer::All, true, false,
        Callback<>(dialogues, [dialogues] { dialogues->TriggerCloseOfCurrentDialogue(); }), true);
    const Ref<ModalDialoguePanel> panel = _modalDialogueController->CurrentModalPanel;
    if (!panel) co_return;
    // Switched on before the animation, since the controller closes only a panel that is active;
    // the panel's own AnimateOut switches it off again.
    panel->GetNode().SetActive(true);
    co_await panel->AnimateIn();
}

Routine ModalDialogueContainer::AnimateOut(Ref<UIMenuController> controller) {
    // A reference to the controller's own pointer, not a copy, so it is read before the wait below
    // and not after it.
    const auto& request = _modalDialogueController->CurrentModalBase;
    _inputBlockerManager->RemoveBlockingLayer(
        BlockerLayer::All, request ? request->AnimationDuration : ModalDialogueBase::DefaultAnimationDuration);
    if (const Ref<ModalDialoguePanel> panel = _modalDialogueController->CurrentModalPanel) {
        co_await panel->AnimateOut(_modalDialogueController.ToRef());
    }
}

}  // namespace Purrlane
