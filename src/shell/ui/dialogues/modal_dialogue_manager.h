#pragma once

#include <memory>
#include <string>

#include "engine/core/container.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"

namespace Purrlane {

class ModalDialogueController;
class PersistenceManager;

/// What the rest of the game calls to ask for a dialogue: one operation per kind, each building the request and
/// queuing it.
class ModalDialogueManager : public Object {
public:
    void CreateModalDialogueWithTitleAndDescriptionAndDeniability(std::string title, std::string description,
                                                                  bool canDeny, ModalDialogueType type,
                                                                  OnDialogueDismissedHandler onDialogueDismissedHandler,
                                                                  std::string description2, float animationDuration);
    void CreateNotificationDialogue(std::string title, std::string description, bool canDeny,
                                    OnDialogueDismissedHandler onDialogueDismissedHandler,
                                    std::string description2 = "");
    void CreateAlertDialogue(std::string title, std::string description,
                             OnDialogueDismissedHandler onDialogueDismissedHandler);
    void CreateErrorViewerDialogue(std::string title, std::string description, bool canDeny,
                                   OnDialogueDismissedHandler onDialogueDismissedHandler);
    // TODO(CustomerBioBase): CreateCustomerBioDialogue and CreateVIPCustomerBioDialogue, one biography at a time
    /// A level-up card, which is not deniable.
    void CreateLevelUpDialogue(std::shared_ptr<ModalDialogueBase> levelUp);
    // TODO(ModalGoalHelpBase): CreateGoalHelpModalDialogue
    // TODO(RatePromptDialogBase): CreateRatePromptDialogue
    // TODO(SnapshotShareBase): CreateSnapshotSharePrompt and IsSnapshotShareDialogOpen
    // TODO(PurchaseMoreCurrencyBase): CreatePurchaseMoreCurrencyPrompt with the missing currency

    /// Erasing the player's data: an explanation, a confirmation, then the erase and its outcome.
    void CreateEraseExplanationDialogue();
    void CreateEraseConfirmDialogue();
    void CreateEraseDoneDialogue();
    void CreateEraseErrorDialogue();

    void CloseModalDialogue(bool accepted);
    // TODO(CustomerBioPanel): the event OnCustomerBioPanelOpened, raised by the bio panel, with an empty handler of
    // ours

private:
    Inject<ModalDialogueController> _modalDialogueController;
    // TODO(ItemSelectionScrollViewManager): inject it, for closing the strips behind a level-up card
    // TODO(MenuManager): inject it, for closing the menus behind a level-up card
    // TODO(GameLoadManager): inject it, for the logout after the data is erased
    Inject<PersistenceManager> _persistenceManager;
};

}  // namespace Purrlane
