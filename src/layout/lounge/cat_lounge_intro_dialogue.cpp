/*
 * Carries the three text keys of the lounge's introduction from the request to its panel. The
 * request object only holds the keys; the panel finds a text and a localiser under each of three
 * child paths, then hands each localiser its key. GetReferences has to run before the fields are
 * set, since a reference not yet found is skipped without a word.
 */
#include "layout/lounge/cat_lounge_intro_dialogue.h"

#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localized_text.h"

namespace Purrlane {

REGISTER_COMPONENT(CatLoungeIntroDialogue);

namespace {

// The three lines stand apart from the plain dialogue's descriptions, which this panel leaves empty.
constexpr std::string_view FirstLine = "Lines/Line1";
constexpr std::string_view SecondLine = "Lines/Line2";
constexpr std::string_view ThirdLine = "Lines/Line3";

// Answers an empty reference when the path leads to no node, so callers test the result once and
// need not care which part was absent.
template <class T>
Ref<T> ComponentAt(Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<T>() : Ref<T>();
}

}  // namespace

CatLoungeIntroDialogueBase::CatLoungeIntroDialogueBase(std::string title, std::string description, bool canDeny,
                                                       ModalDialogueType modalType,
                                                       OnDialogueDismissedHandler onDialogueDismissed,
                                                       std::string description1, std::string description2,
                                                       std::string description3)
    : ModalDialogueBase(std::move(title), std::move(description), canDeny, modalType, std::move(onDialogueDismissed),
                        IntroAnimationDuration, ""),
      Description1(std::move(description1)),
      Description2(std::move(description2)),
      Description3(std::move(description3)) {}

CatLoungeIntroDialogue::CatLoungeIntroDialogue() {
    OnScreenScale = 1;
    AnimationSpeed = 0.5f;
    SoundEventIn = AudioEvent::SlideInShort;
    SoundEventOut = AudioEvent::SlideOutShort;
}

void CatLoungeIntroDialogue::GetReferences() {
    // The base looks up its own parts first; the three lines are only added to them.
    ModalDialoguePanel::GetReferences();
    _Description1 = ComponentAt<Text>(GetNode(), FirstLine);
    _Description2 = ComponentAt<Text>(GetNode(), SecondLine);
    _Description3 = ComponentAt<Text>(GetNode(), ThirdLine);
    _localizedDescription1 = ComponentAt<LocalizedText>(GetNode(), FirstLine);
    _localizedDescription2 = ComponentAt<LocalizedText>(GetNode(), SecondLine);
    _localizedDescription3 = ComponentAt<LocalizedText>(GetNode(), ThirdLine);
}

void CatLoungeIntroDialogue::Start() {
    for (const Ref<Text>& text : {_Description1, _Description2, _Description3}) {
        if (text) text->SetColor(ColourReference::GetColour(ColourEnum::BrownColourText));
    }
}

void CatLoungeIntroDialogue::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    ModalDialoguePanel::SetModalDialogueFields(modalDialogue);
    // The parameter type admits any modal dialogue. For one that is not an introduction the base's
    // fields are still filled, and the three lines keep what they showed.
    const auto* intro = dynamic_cast<const CatLoungeIntroDialogueBase*>(&modalDialogue);
    if (!intro) return;
    // What is passed on is a localisation key, not finished text, so the localiser does the
    // lookup.
    if (_localizedDescription1) _localizedDescription1->SetKeyAndUpdate(intro->Description1);
    if (_localizedDescription2) _localizedDescription2->SetKeyAndUpdate(intro->Description2);
    if (_localizedDescription3) _localizedDescription3->SetKeyAndUpdate(intro->Description3);
}

}  // namespace Purrlane
