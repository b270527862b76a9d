#pragma once

#include <string>

#include "engine/ui/text.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"

namespace Purrlane {

class LocalizedText;

/// Asks for the recap that closes the lounge's tutorial: a title and four localisation keys of what was learnt.
class TutorialRecapDialogueBase : public ModalDialogueBase {
public:
    TutorialRecapDialogueBase(std::string title, std::string description, bool canDeny, ModalDialogueType type,
                              OnDialogueDismissedHandler onDialogueDismissed, std::string description1,
                              std::string description2, std::string description3, std::string description4)
        : ModalDialogueBase(std::move(title), std::move(description), canDeny, type, std::move(onDialogueDismissed),
                            DefaultAnimationDuration),
          Description1(std::move(description1)),
          Description2(std::move(description2)),
          Description3(std::move(description3)),
          Description4(std::move(description4)) {}

    std::string Description1;
    std::string Description2;
    std::string Description3;
    std::string Description4;
};

/// The recap's panel, which shows the first two of the request's four texts.
class TutorialRecapDialogue : public ModalDialoguePanel {
public:
    void GetReferences() override;
    void SetModalDialogueFields(ModalDialogueBase& modalDialogue) override;

private:
    void Start() override;

    Ref<Text> _description1;
    Ref<Text> _description2;
    Ref<LocalizedText> _localizedDescription1;
    Ref<LocalizedText> _localizedDescription2;
};

}  // namespace Purrlane
