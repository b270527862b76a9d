/*
 * Opens the help page for the button's current goal type, then raises the help-opened event if a
 * tutorial controller is bound, so that its listeners can react.
 */
#include "progression/tutorial/goal_help_button.h"

#include "progression/tutorial/tutorial_ui_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(GoalHelpButton);

void GoalHelpButton::Actions(ActionList& actions) {
    actions("CreateHelpModal", this, &GoalHelpButton::CreateHelpModal);
}

void GoalHelpButton::CreateHelpModal() {
    _modalManager->CreateGoalHelpModalDialogue(_type, {});
    if (_tutorialController) _tutorialController->OnTutorialHelpOpened.Raise();
}

}  // namespace Purrlane
