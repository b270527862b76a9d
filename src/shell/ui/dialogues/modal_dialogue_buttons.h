#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class ModalDialogueController;
class ModalDialogueManager;

/// The answer buttons of the dialogue layer: "Confirm" and "Deny" close the dialogue with that answer.
class ModalDialogueButton : public Component {
public:
    void Actions(ActionList& actions) override;

    /// Not while the panel is on its way in or out.
    void CloseModal(bool accept);
    // TODO(ErrorHandlerManager): GetError(next), showing the next or previous logged error as a new error viewer

private:
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<ModalDialogueController> _modalDialogueController;
};

/// A developer's button that queues a few notifications at once.
class ModalDevButton : public Component {
public:
    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    void MakeMultipleModalDialogues(int amountOfModalDialogues);
    void HandleTest(bool accepted);

private:
    int _amount = 3;
    Inject<ModalDialogueManager> _modalDialogueManager;
};

}  // namespace Purrlane
