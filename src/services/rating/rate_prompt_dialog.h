#pragma once

#include "engine/ui/image.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"

namespace Purrlane {

class ResourceManager;

/// The panel of the rate prompt: the dialogue's texts above its buttons, and a picture of a cat who asks, beams or
/// sulks, by the question's stage.
class RatePromptDialog : public ModalDialoguePanel {
public:
    void GetReferences() override;
    void SetModalDialogueFields(ModalDialogueBase& modalDialogue) override;
    void SetImageForStage(RatePromptDialogStage stage);

    /// The picture of each stage in the rate prompt's atlas.
    static const char* PictureOf(RatePromptDialogStage stage);

private:
    Ref<Image> _image;
    /// The dialogue layer is also loaded in rooms without the café's resources, such as the login scene.
    Inject<ResourceManager> _resourceManager{IfBound};
};

}  // namespace Purrlane
