#pragma once

#include "shell/ui/dialogues/modal_dialogue_base.h"

namespace Purrlane {

/// One question of the rate prompt: whether the player enjoys the café, then either the invitation to rate it or the
/// offer to tell the help desk what is wrong. Each can be declined.
class RatePromptDialogBase : public ModalDialogueBase {
public:
    RatePromptDialogBase(RatePromptDialogStage stage, OnDialogueDismissedHandler onDialogueDismissed);

    /// The texts of the stage; a value past the known stages is treated as `Dislike`.
    void SetFieldsForStage(RatePromptDialogStage stage);

    RatePromptDialogStage Stage = RatePromptDialogStage::Start;

private:
    /// The dimming goes at once, so that the next question follows without a flicker.
    static constexpr float DimmingFadeSeconds = 0;
};

}  // namespace Purrlane
