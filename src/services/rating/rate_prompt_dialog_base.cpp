/*
 * Builds a rate prompt request from its stage: the constructor hands the dismissal callback to the
 * base, then lets the stage choose the title and description.
 */
#include "services/rating/rate_prompt_dialog_base.h"

namespace Purrlane {

RatePromptDialogBase::RatePromptDialogBase(RatePromptDialogStage stage, OnDialogueDismissedHandler onDialogueDismissed)
    : ModalDialogueBase(true, ModalDialogueType::RatePrompt, std::move(onDialogueDismissed), DimmingFadeSeconds) {
    SetFieldsForStage(stage);
}

void RatePromptDialogBase::SetFieldsForStage(RatePromptDialogStage stage) {
    Stage = stage;
    // No stage sets a second description, so one left by an earlier use is cleared before the new
    // texts go in.
    Description2.clear();
    switch (stage) {
        case RatePromptDialogStage::Start:
            Title = "RATE_PROMPT_INITIAL_TITLE";
            Description = "RATE_PROMPT_INITIAL_BODY";
            break;
        case RatePromptDialogStage::Like:
            Title = "RATE_PROMPT_LIKE_TITLE";
            Description = "RATE_PROMPT_LIKE_BODY";
            break;
        default:
            Title = "RATE_PROMPT_DISLIKE_TITLE";
            Description = "RATE_PROMPT_DISLIKE_BODY";
            break;
    }
}

}  // namespace Purrlane
