/*
 * Adds two recap texts to what the base panel fills in. GetReferences must run before the other
 * two methods, because a text that has not been found is skipped without notice. Start sets the
 * colour once, while SetModalDialogueFields writes new localisation keys for each request.
 */
#include "progression/tutorial/tutorial_recap_dialogue.h"

#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localized_text.h"

namespace Purrlane {

REGISTER_COMPONENT(TutorialRecapDialogue);

namespace {

// The panel's own texts, apart from the plain dialogue's description lines.
constexpr std::string_view FirstText = "Recap/Description1";
constexpr std::string_view SecondText = "Recap/Description2";

// Gives an empty reference when the path leads nowhere, so callers need a single null check for
// both a missing node and a missing component.
template <class T>
Ref<T> ComponentAt(Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<T>() : Ref<T>();
}

}  // namespace

void TutorialRecapDialogue::GetReferences() {
    ModalDialoguePanel::GetReferences();
    _description1 = ComponentAt<Text>(GetNode(), FirstText);
    _description2 = ComponentAt<Text>(GetNode(), SecondText);
    _localizedDescription1 = ComponentAt<LocalizedText>(GetNode(), FirstText);
    _localizedDescription2 = ComponentAt<LocalizedText>(GetNode(), SecondText);
}

void TutorialRecapDialogue::Start() {
    for (const Ref<Text>& text : {_description1, _description2}) {
        if (text) text->SetColor(ColourReference::GetColour(ColourEnum::BrownColourText));
    }
}

void TutorialRecapDialogue::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    ModalDialoguePanel::SetModalDialogueFields(modalDialogue);
    // A plain request still gets the base panel's fields but leaves both recap texts untouched.
    const auto* recap = dynamic_cast<const TutorialRecapDialogueBase*>(&modalDialogue);
    if (!recap) return;
    if (_localizedDescription1) _localizedDescription1->SetKeyAndUpdate(recap->Description1);
    if (_localizedDescription2) _localizedDescription2->SetKeyAndUpdate(recap->Description2);
}

}  // namespace Purrlane
