#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class ErrorHandlerManager;
class ModalDialogueController;
class ModalDialogueManager;

/// The answer buttons of the dialogue layer: "Confirm" and "Deny" close the dialogue with that answer.
class ModalDialogueButton : public Component {
public:
    void Actions(ActionList& actions) override;

    /// Not while the panel is on its way in or out.
    void CloseModal(bool accept);
    /// For the developer: the next or previous logged error, in a viewer of its own.
    void GetError(bool next);

private:
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<ModalDialogueController> _modalDialogueController;
    /// Only the café keeps the errors.
    Inject<ErrorHandlerManager> _errorHandlerManager{IfBound};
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
