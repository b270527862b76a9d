#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "progression/goals/goal_type.h"
#include "shell/economy/currency.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"

namespace Purrlane {

struct CustomerInstance;
class CustomerBioPanel;
class GameLoadManager;
class GlobalSettings;
class ItemSelectionScrollViewManager;
class LocalizationManager;
class MenuManager;
class ModalDialogueController;
class PersistenceManager;
enum class SnapshotCameraSize : std::int32_t;

/// What the rest of the game calls to ask for a dialogue: one operation per kind, each building the request and
/// queuing it.
class ModalDialogueManager : public Object {
public:
    void CreateModalDialogueWithTitleAndDescriptionAndDeniability(std::string title, std::string description,
                                                                  bool canDeny, ModalDialogueType type,
                                                                  OnDialogueDismissedHandler onDialogueDismissedHandler,
                                                                  std::string description2, float animationDuration);
    /// `keepInView` is a world area that the panel moves up or down not to hide.
    void CreateNotificationDialogue(std::string title, std::string description, bool canDeny,
                                    OnDialogueDismissedHandler onDialogueDismissedHandler,
                                    std::string description2 = "", std::optional<Rect> keepInView = std::nullopt,
                                    SpritePtr picture = nullptr);
    void CreateAlertDialogue(std::string title, std::string description,
                             OnDialogueDismissedHandler onDialogueDismissedHandler);
    void CreateErrorViewerDialogue(std::string title, std::string description, bool canDeny,
                                   OnDialogueDismissedHandler onDialogueDismissedHandler);
    /// A customer's bio, or a VIP's with its paragraph keys. One bio at a time: while one is queued or showing, the
    /// request is dropped and false returned.
    bool CreateCustomerBioDialogue(std::shared_ptr<CustomerInstance> customer, std::string name, std::string ethnicity,
                                   std::string age, std::string occupation, ModalDialogueType type,
                                   OnDialogueDismissedHandler onDialogueDismissedHandler, float animationDuration);
    bool CreateVIPCustomerBioDialogue(std::shared_ptr<CustomerInstance> customer, std::string name,
                                      std::string ethnicity, std::string age, std::string occupation,
                                      std::vector<std::string> descriptions, ModalDialogueType type,
                                      OnDialogueDismissedHandler onDialogueDismissedHandler, float animationDuration);
    /// A level-up card, which is not deniable.
    void CreateLevelUpDialogue(std::shared_ptr<ModalDialogueBase> levelUp);
    /// The help page of a goal type.
    void CreateGoalHelpModalDialogue(GoalType goalType, OnDialogueDismissedHandler onDialogueDismissedHandler);
    /// One question of the rate prompt; the handler hears whether the player agreed.
    void CreateRatePromptDialogue(RatePromptDialogStage stage, OnDialogueDismissedHandler onDialogueDismissedHandler);
    /// The share prompt of a picture just written to that path. One prompt is queued for each picture.
    void CreateSnapshotSharePrompt(std::string path, SnapshotCameraSize size);
    /// Whether a share prompt is showing or waiting in the queue.
    bool IsSnapshotShareDialogOpen() const;
    /// The not-enough dialogue for that currency, whose yes opens the shop where it is sold.
    void CreatePurchaseMoreCurrencyPrompt(Currency currency);

    /// Erasing the player's data: an explanation, a confirmation, then the erase and its outcome.
    void CreateEraseExplanationDialogue();
    void CreateEraseConfirmDialogue();
    void CreateEraseDoneDialogue();
    void CreateEraseErrorDialogue();

    void CloseModalDialogue(bool accepted);
    /// Raised by the bio panel one frame after it starts to come in.
    Event<Ref<CustomerBioPanel>> OnCustomerBioPanelOpened;

    /// The erase confirmation's countdown. The dialogue layer is built afresh for each dialogue, so the count lives
    /// here, for as long as the scene: once it has run out, the erase button is awake at once.
    struct EraseCountdown {
        std::optional<int> Counter;
        float Gathered = 0;
        bool IsCounted = false;
    } EraseConfirmCountdown;

private:
    std::string EraseText(const char* key, const char* onServer, const char* onThisDevice) const;

    Inject<ModalDialogueController> _modalDialogueController;
    /// Closes the strips behind a level-up card.
    Inject<ItemSelectionScrollViewManager> _scrollViewManager;
    /// Closes the menus behind a level-up card; rooms without menus have none.
    Inject<MenuManager> _menuManager{IfBound};
    Inject<PersistenceManager> _persistenceManager;
    /// For the logout once the data is erased.
    Inject<GameLoadManager> _gameLoadManager;
    /// The erase texts say where the café is kept, on the server or with local saving on this machine alone.
    Inject<GlobalSettings> _globalSettings;
    Inject<LocalizationManager> _localizationManager;
};

}  // namespace Purrlane
