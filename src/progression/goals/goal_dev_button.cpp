/*
 * Shows the button only while the developer menu is enabled; its action asks the goal manager for
 * new goals with the force flag set.
 */
#include "progression/goals/goal_dev_button.h"

#include "engine/scene/node.h"
#include "progression/goals/goal_manager.h"
#include "shell/app/global_settings.h"

namespace Purrlane {

REGISTER_COMPONENT(GoalDevButton);

void GoalDevButton::Actions(ActionList& actions) {
    actions("NewGoals", this, &GoalDevButton::NewGoals);
}

void GoalDevButton::Start() {
    GetNode().SetActive(_globalSettings->DevMenuEnabled());
}

void GoalDevButton::NewGoals() {
    _goalManager->GetNewGoals(true);
}

}  // namespace Purrlane
