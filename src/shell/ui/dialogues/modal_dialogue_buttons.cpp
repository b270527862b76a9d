/*
 * Turns button presses in the dialogue layer into calls on the dialogue and error managers. An
 * answer passes through CloseModal, which looks at the controller's current panel before the
 * manager closes the dialogue. The developer's button works from the other end, creating several
 * notifications and logging each answer as it comes back.
 */
#include "shell/ui/dialogues/modal_dialogue_buttons.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "shell/app/error_handler_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"

namespace Purrlane {

REGISTER_COMPONENT(ModalDialogueButton);
REGISTER_COMPONENT(ModalDevButton);

void ModalDialogueButton::Actions(ActionList& actions) {
    actions("Confirm", this, [this] { CloseModal(true); });
    actions("Deny", this, [this] { CloseModal(false); });
    actions("NextError", this, [this] { GetError(true); });
    actions("PreviousError", this, [this] { GetError(false); });
}

void ModalDialogueButton::GetError(bool next) {
    // The injection is optional, so where no error handler is bound the press does nothing.
    if (_errorHandlerManager) _errorHandlerManager->DisplayError(next);
}

void ModalDialogueButton::CloseModal(bool accept) {
    const Ref<ModalDialoguePanel> panel = _modalDialogueController->CurrentModalPanel;
    // A press during the animation is dropped, not kept for later. With no current panel the
    // request still goes to the manager.
    if (panel && panel->IsAnimating) return;
    _modalDialogueManager->CloseModalDialogue(accept);
}

void ModalDevButton::Fields(Archive& archive) {
    archive("amount", _amount);
}

void ModalDevButton::Actions(ActionList& actions) {
    actions("MakeMultipleModalDialogues", this, [this] { MakeMultipleModalDialogues(_amount); });
}

void ModalDevButton::MakeMultipleModalDialogues(int amountOfModalDialogues) {
    // The default amount of 3 queues titles numbered 0, 1 and 2; zero or a negative amount queues
    // nothing.
    for (int i = 0; i < amountOfModalDialogues; ++i) {
        _modalDialogueManager->CreateNotificationDialogue(Format("Title: {0}", i), Format("Description: {0}", i), false,
                                                          {this, &ModalDevButton::HandleTest}, "");
    }
}

void ModalDevButton::HandleTest(bool accepted) {
    Log::Info("{0}", accepted ? "true" : "false");
}

}  // namespace Purrlane
