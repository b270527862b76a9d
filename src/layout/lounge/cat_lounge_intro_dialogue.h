#pragma once

#include <string>

#include "engine/ui/text.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"

namespace Purrlane {

class LocalizedText;

/// Asks for the lounge's introduction: a title and three lines, with a single confirm button. The lounge's first
/// visits and the boosts' unveiling both use it.
class CatLoungeIntroDialogueBase : public ModalDialogueBase {
public:
    static constexpr float IntroAnimationDuration = 0.2f;

    CatLoungeIntroDialogueBase(std::string title, std::string description, bool canDeny, ModalDialogueType modalType,
                               OnDialogueDismissedHandler onDialogueDismissed, std::string description1,
                               std::string description2, std::string description3);

    std::string Description1;
    /// The second of the three lines; the base's own second description stays empty.
    std::string Description2;
    std::string Description3;
};

/// The introduction's panel: the base fills title and button, and the three lines localise themselves in brown.
class CatLoungeIntroDialogue : public ModalDialoguePanel {
public:
    CatLoungeIntroDialogue();

    void GetReferences() override;
    void SetModalDialogueFields(ModalDialogueBase& modalDialogue) override;

private:
    void Start() override;

    Ref<Text> _Description1;
    Ref<Text> _Description2;
    Ref<Text> _Description3;
    Ref<LocalizedText> _localizedDescription1;
    Ref<LocalizedText> _localizedDescription2;
    Ref<LocalizedText> _localizedDescription3;
};

}  // namespace Purrlane
