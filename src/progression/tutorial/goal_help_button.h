#pragma once

#include "engine/core/container.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "progression/goals/goal_type.h"

namespace Purrlane {

class ModalDialogueManager;
class TutorialUIController;

/// The help icon on a goal card and on the tutorial card: a tap opens the help page of the card's goal type.
class GoalHelpButton : public Component {
public:
    /// Queues the help page for the goal type and tells the tutorial card, which stops its nudges meanwhile.
    void CreateHelpModal();
    void SetGoalType(GoalType type) { _type = type; }
    GoalType Type() const { return _type; }

private:
    void Actions(ActionList& actions) override;

    GoalType _type{};
    Inject<ModalDialogueManager> _modalManager;
    /// Rooms for developers show goal cards without a tutorial card.
    Inject<TutorialUIController> _tutorialController{IfBound};
};

}  // namespace Purrlane
