/*
 * Turns the stage carried by a rate prompt request into the panel's picture. The base panel
 * handles its own part first; the stage then picks a sprite name, which the resource manager loads
 * into the image found under the panel's node.
 */
#include "services/rating/rate_prompt_dialog.h"

#include "foundation/resources/resource_manager.h"
#include "services/rating/rate_prompt_dialog_base.h"

namespace Purrlane {

REGISTER_COMPONENT(RatePromptDialog);

void RatePromptDialog::GetReferences() {
    ModalDialoguePanel::GetReferences();
    const Ref<Node> image = GetNode().Find("Container/Image");
    // A layout without that node leaves `_image` null, and SetImageForStage then does nothing.
    _image = image ? image->GetComponent<Image>() : Ref<Image>();
}

void RatePromptDialog::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    ModalDialoguePanel::SetModalDialogueFields(modalDialogue);
    // A dialogue of another type fails the cast and leaves the picture as it was.
    if (const auto* request = dynamic_cast<const RatePromptDialogBase*>(&modalDialogue)) {
        SetImageForStage(request->Stage);
    }
}

void RatePromptDialog::SetImageForStage(RatePromptDialogStage stage) {
    if (_image && _resourceManager) _resourceManager->GetRatePromptSpriteIntoImage(PictureOf(stage), _image);
}

const char* RatePromptDialog::PictureOf(RatePromptDialogStage stage) {
    switch (stage) {
        case RatePromptDialogStage::Start: return "RatingArt1";
        case RatePromptDialogStage::Like: return "RatingArt2";
        default: return "RatingArt3";
    }
}

}  // namespace Purrlane
