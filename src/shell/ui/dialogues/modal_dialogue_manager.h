#pragma once

#include <memory>
#include <string>

#include "engine/core/container.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"

namespace Purrlane {

class GameLoadManager;
class ItemSelectionScrollViewManager;
class MenuManager;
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

    /// The erase confirmation's countdown. The dialogue layer is built afresh for each dialogue, so the count lives
    /// here, for as long as the scene: once it has run out, the erase button is awake at once.
    struct EraseCountdown {
        std::optional<int> Counter;
        float Gathered = 0;
        bool IsCounted = false;
    } EraseConfirmCountdown;

private:
    Inject<ModalDialogueController> _modalDialogueController;
    /// Closes the strips behind a level-up card.
    Inject<ItemSelectionScrollViewManager> _scrollViewManager;
    /// Closes the menus behind a level-up card; rooms without menus have none.
    Inject<MenuManager> _menuManager{IfBound};
    Inject<PersistenceManager> _persistenceManager;
    /// For the logout once the data is erased.
    Inject<GameLoadManager> _gameLoadManager;
};

}  // namespace Purrlane
