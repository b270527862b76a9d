#pragma once

#include "engine/ui/image.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"

namespace Purrlane {

/// Where the erase dialogues put their confirm button: at the bottom left, where a hurried thumb does not expect it.
class EraseDataPanelPlacement {
protected:
    void PlaceConfirmButton(const Ref<Node>& confirmButton) const;

    Vec2 _confirmPosition{90, 50};
};

/// What erasing means, before the player is asked to be sure.
class EraseDataExplanationDialogue : public ModalDialoguePanel, protected EraseDataPanelPlacement {
public:
    void Fields(Archive& archive) override;
    void SetModalDialogueFields(ModalDialogueBase& modalDialogue) override;
};

/// The last question, whose erase button wakes only after a countdown. The count belongs to the panel: it goes on
/// only while the panel is up, and a second showing in the same scene does not start it again.
class EraseDataConfirmDialogue : public ModalDialoguePanel, protected EraseDataPanelPlacement {
public:
    void Fields(Archive& archive) override;
    void GetReferences() override;
    void SetModalDialogueFields(ModalDialogueBase& modalDialogue) override;

    int Counter() const { return _countdown->Counter.value_or(_startCount); }
    bool IsCounted() const { return _countdown->IsCounted; }

private:
    void Start() override;
    void Update() override;
    void ShowCounter();
    void ShowCounted();

    Ref<Text> _counterText;
    Ref<Node> _deleteImage;
    Ref<LocalizedText> _confirmLabel;
    Color _disabledColour = Color::White();
    Color _confirmColour = Color::White();
    Ref<Image> _confirmImage;
    Ref<CustomButton> _confirmControl;
    int _startCount = 10;
    Inject<ModalDialogueManager> _modalDialogueManager;
    ModalDialogueManager::EraseCountdown* _countdown = nullptr;
};

/// The outcome. It has only one answer, whatever the request said.
class EraseDataDoneDialogue : public ModalDialoguePanel {
public:
    void SetModalDialogueFields(ModalDialogueBase& modalDialogue) override;
};

}  // namespace Purrlane
