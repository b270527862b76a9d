/*
 * Closes the tutorial in two stages and hands the card's other calls straight to its container.
 * HideMenu lifts the world blocker and starts the slide-out, while the end-of-tutorial message and
 * the base class's hide wait for Hide. The goal is not kept here: each question about it goes to
 * the container, so the answer follows whatever the card holds at that moment.
 */
#include "progression/tutorial/tutorial_ui_controller.h"

#include "foundation/resources/localization_manager.h"
#include "progression/goals/goal_instance.h"
#include "progression/tutorial/tutorial_recap_dialogue.h"
#include "progression/tutorial/tutorial_ui_container.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/input_blocker_manager.h"

namespace Purrlane {

namespace {

constexpr float BlockerFadeSeconds = 0.2f;

}  // namespace

void TutorialUIController::OnInjected() {
    _startableManager->RegisterForStartup(this);
    SetUIBehaviour(_container.ToRef());
}

void TutorialUIController::GameStarted() {
    OnTutorialHelpOpened.Subscribe(this, [] {});
    OnTutorialHelpClosed.Subscribe(this, [] {});
    // Whatever the last run finished but did not get to pay is paid now, whether or not a goal is on the card.
    _container->PayUnclaimedRewards();
}

void TutorialUIController::ShowMenu() {
    UIMenuController::ShowMenu();
}

void TutorialUIController::HideMenu() {
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::World, BlockerFadeSeconds);
    // The routine runs on the container and gets this controller as its argument. The base hide is
    // not called here, so it cannot get ahead of the slide.
    _container->StartRoutine(_container->AnimateOut(this));
}

void TutorialUIController::Hide() {
    // The bound is inclusive: level 4 still gets the notice, level 5 the recap.
    if (_inventoryManager->GetPlayerLevel() <= RecapAboveLevel) {
        _modalDialogueManager->CreateNotificationDialogue(_localizationManager->GetString("TUTORIAL_FINISHED_TITLE"),
                                                          _localizationManager->GetString("TUTORIAL_FINISHED_DESC"),
                                                          false, {},
                                                          _localizationManager->GetString("TUTORIAL_FINISHED_DESC2"));
    } else {
        _modalDialogueController->AddModalDialogueToQueue(std::make_shared<TutorialRecapDialogueBase>(
            "CATLOUNGE_TUTORIAL_FINISHED_TITLE", "", false, ModalDialogueType::TutorialRecap,
            OnDialogueDismissedHandler{}, "CATLOUNGE_TUTORIAL_FINISHED_DESC", "CATLOUNGE_TUTORIAL_FINISHED_DESC2",
            "CATLOUNGE_TUTORIAL_FINISHED_DESC3", "CATLOUNGE_TUTORIAL_FINISHED_DESC4"));
    }
    // Named with its class because a plain HideMenu would call the override above, start the
    // slide-out again and skip the base hide.
    UIMenuController::HideMenu();
}

void TutorialUIController::HideWhileMenuUp(bool show) {
    _container->HideWhileMenuUp(show);
}

void TutorialUIController::StepAsideFor(bool aside) {
    _container->StepAsideFor(aside);
}

std::shared_ptr<GoalInstance> TutorialUIController::GetTutorialGoalInstance() const {
    return _container->GetCurrentGoalInstance();
}

std::string TutorialGoalID(const Ref<TutorialUIController>& tutorial) {
    // A null controller and a card without a goal both give a null goal here, so the one test
    // below covers them.
    const auto goal = tutorial ? tutorial->GetTutorialGoalInstance() : nullptr;
    return goal ? goal->ItemID : std::string();
}

}  // namespace Purrlane
