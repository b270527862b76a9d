#pragma once

#include "shell/ui/dialogues/modal_dialogue_base.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class InputBlockerManager;
class ModalDialogueController;
class ModalDialoguePanel;

/// The root of the dialogue layer: one prebuilt panel per kind of dialogue, and the dimming behind the one shown.
class ModalDialogueContainer : public UIBehaviour {
public:
    void Fields(Archive& archive) override;

    /// The panel of that kind; a kind without one of its own is shown as a notification.
    Ref<ModalDialoguePanel> PanelFor(const ModalDialogueBase& modalDialogue) const;

    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    Ref<ModalDialoguePanel> ModalNotificationDialoguePanel;
    Ref<ModalDialoguePanel> ModalErrorDialoguePanel;
    Ref<ModalDialoguePanel> ModalLevelUpDialoguePanel;
    Ref<ModalDialoguePanel> CustomerBioPanel;
    Ref<ModalDialoguePanel> VIPCustomerBioPanel;
    Ref<ModalDialoguePanel> ModalErrorViewerDialoguePanel;
    Ref<ModalDialoguePanel> ModalGoalHelperDialoguePanel;
    Ref<ModalDialoguePanel> FirstTimePlayingDialoguePanel;
    Ref<ModalDialoguePanel> CatLoungeIntroDialoguePanel;
    Ref<ModalDialoguePanel> TutorialRecapDialoguePanel;
    Ref<ModalDialoguePanel> RatePromptDialoguePanel;
    Ref<ModalDialoguePanel> RatePromptDialoguePanelStage2;
    Ref<ModalDialoguePanel> SnapshotShareDialogue;
    Ref<ModalDialoguePanel> PurchaseMoreCurrencyDialogue;
    Ref<ModalDialoguePanel> EraseDataExplanationPanel;
    Ref<ModalDialoguePanel> EraseDataConfirmPanel;
    Ref<ModalDialoguePanel> EraseDataDonePanel;

private:
    Inject<ModalDialogueController> _modalDialogueController;
    Inject<InputBlockerManager> _inputBlockerManager;
};

}  // namespace Purrlane
