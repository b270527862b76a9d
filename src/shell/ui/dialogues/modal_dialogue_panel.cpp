/*
 * Fills a dialogue panel from its request, places it and scales it in and out. Child nodes are
 * found by name at injection, and a part that a panel lacks stays null and is skipped, so panels
 * of different make can share this code. The controller fills the panel through
 * SetModalDialogueFields, and the container plays its animations. Closing runs the other way: the
 * close button and the back key both ask the controller, which decides whether to go ahead.
 */
#include "shell/ui/dialogues/modal_dialogue_panel.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localized_text.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/input/custom_button.h"

namespace Purrlane {

REGISTER_COMPONENT(ModalDialoguePanel);
REGISTER_COMPONENT(FirstTimePlayingDialogue);

namespace {

/// Canvas units between a panel that makes way and what it keeps in view.
constexpr float KeepInViewGap = 24;
/// What a panel that makes way leaves free at the top, for its own title's ears (the counters may go under the
/// dimming: the piece matters more), and at the foot, for the menu bar.
constexpr float KeepInViewTop = 75;
constexpr float KeepInViewBottom = 150;
/// With a picture below it, the description keeps to this height: a line or two.
constexpr float DescriptionAbovePicture = 66;

// Passes a missing node on as a null component, so a search by name can be wrapped without a check
// of its own.
template <class T>
Ref<T> ComponentOf(Ref<Node> node) {
    return node ? node->GetComponent<T>() : Ref<T>();
}

}  // namespace

void ModalDialoguePanel::Fields(Archive& archive) {
    archive("OnScreenScale", OnScreenScale);
    archive("OffScreenScale", OffScreenScale);
    archive("AnimationSpeed", AnimationSpeed);
    archive("SoundEventIn", SoundEventIn);
    archive("SoundEventOut", SoundEventOut);
}

void ModalDialoguePanel::OnInjected() {
    GetReferences();
}

void ModalDialoguePanel::GetReferences() {
    Node& panel = GetNode();
    // Recorded before KeepInView has moved the panel; each later placement starts from here, so
    // shifts do not add up.
    _restPosition = panel.AnchoredPosition();
    _titleText = ComponentOf<Text>(panel.FindInDepth("Title"));
    if (_titleText) _localizedTitleText = _titleText->GetNode().GetComponent<LocalizedText>();
    _genericDescriptionText = ComponentOf<Text>(panel.FindInDepth("Description"));
    if (_genericDescriptionText) {
        _localizedGenericDescriptionText = _genericDescriptionText->GetNode().GetComponent<LocalizedText>();
    }
    _genericDescription2Text = ComponentOf<Text>(panel.FindInDepth("Description2"));
    if (_genericDescription2Text) {
        _localizedGenericDescription2 = _genericDescription2Text->GetNode().GetComponent<LocalizedText>();
    }
    _denyButton = panel.FindInDepth("Deny");
    _confirmButton = panel.FindInDepth("Confirm");
    _dismissButton = ComponentOf<CustomButton>(panel.FindInDepth("FakeCloseButton"));
    _picture = ComponentOf<Image>(panel.FindInDepth("Picture"));
}

// Takes either a key or finished text. The string is set as it is and then replaced by its
// translation if it is a known key, so text already formatted by the caller passes through
// unchanged. An empty string clears the text and skips the lookup. A text without a LocalizedText
// beside it shows even a key literally.
void ModalDialoguePanel::ShowText(const Ref<Text>& text, const Ref<LocalizedText>& localized,
                                  const std::string& textOrKey) {
    if (!text) return;
    text->SetText(textOrKey);
    // A key that only the English table has is still a key: a language without its own text shows the English one.
    if (localized && !textOrKey.empty() &&
        (localized->DoesKeyExisit(textOrKey) || localized->DoesKeyExistInFallback(textOrKey))) {
        localized->SetKeyAndUpdate(textOrKey);
    }
}

void ModalDialoguePanel::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    _animationDuration = modalDialogue.AnimationDuration;
    ShowText(_titleText, _localizedTitleText, modalDialogue.Title);
    for (const Ref<Text>& description : {_genericDescriptionText, _genericDescription2Text}) {
        if (description) description->SetColor(ColourReference::GetColour(ColourEnum::BrownColourText));
    }
    ShowText(_genericDescriptionText, _localizedGenericDescriptionText, modalDialogue.Description);
    ShowText(_genericDescription2Text, _localizedGenericDescription2, modalDialogue.Description2);
    if (_denyButton) _denyButton->SetActive(modalDialogue.CanDeny);
    if (_confirmButton) {
        // Beside the deny button on the right, or alone in the middle of the bottom.
        const bool besideDeny = modalDialogue.CanDeny;
        _confirmButton->SetPivot(besideDeny ? Vec2(1, 0.5f) : Vec2(0.5f, 0.5f));
        _confirmButton->SetAnchors(besideDeny ? Vec2(1, 0.5f) : Vec2(0.5f, 0),
                                   besideDeny ? Vec2(1, 0.5f) : Vec2(0.5f, 0));
        // Beside the deny button, its right edge lies 40 units in from the parent's right edge at
        // mid height; alone, its centre lies 60 units above the middle of the bottom edge.
        _confirmButton->SetAnchoredPosition(besideDeny ? Vec2(-40, 0) : Vec2(0, 60));
    }
    if (_dismissButton) _dismissButton->RegisterEvent({this, &ModalDialoguePanel::HandleCloseDialogue});
    ShowPicture(modalDialogue.Picture);
    KeepInView(modalDialogue.KeepInView);
}

void ModalDialoguePanel::ShowPicture(const SpritePtr& picture) {
    if (!_picture) return;
    // A request without a picture hides the node and leaves the description at its own height.
    _picture->GetNode().SetActive(picture != nullptr);
    if (!picture) return;
    _picture->SetSprite(picture);
    if (!_genericDescriptionText) return;
    Node& description = _genericDescriptionText->GetNode();
    description.SetSizeDelta({description.SizeDelta().x, DescriptionAbovePicture});
}

// Moves the panel only up or down, and only when it would come within the gap of the area.
// Everything is measured in the parent's space, with the panel's position taken as its middle.
void ModalDialoguePanel::KeepInView(const std::optional<Rect>& worldArea) {
    Node& panel = GetNode();
    panel.SetAnchoredPosition(_restPosition);
    const Ref<Node> room = panel.Parent();
    if (!worldArea || !room) return;
    // Either corner may come out lower once converted, so both are compared.
    const float areaLow = std::min(room->ToLocal(worldArea->Min).y, room->ToLocal(worldArea->Max).y);
    const float areaHigh = std::max(room->ToLocal(worldArea->Min).y, room->ToLocal(worldArea->Max).y);
    const float half = panel.LocalRect().Height() / 2;
    const Vec2 at = panel.LocalPosition();
    // Already clear by the gap, above or below. Only heights are compared, so an area off to one
    // side still makes the panel move.
    if (at.y - half >= areaHigh + KeepInViewGap || at.y + half <= areaLow - KeepInViewGap) return;
    // Highest and lowest middle the margins allow. In a room from -400 to 400 a panel 300 high
    // gets 175 and -100. For an area from -200 to -100 the place above is -100 + 24 + 150 = 74,
    // which fits. For one from 0 to 100, above would be 274 and below -174; neither fits, and
    // below misses by less, so the panel goes to -100.
    const float top = room->LocalRect().Max.y - KeepInViewTop - half;
    const float bottom = room->LocalRect().Min.y + KeepInViewBottom + half;
    const float above = areaHigh + KeepInViewGap + half;
    const float below = areaLow - KeepInViewGap - half;
    // Where it fits; else the side with more room, as far as the room goes.
    float y = above <= top ? above : below >= bottom ? below : top - above > below - bottom ? top : bottom;
    // The panel is too high for the space between the margins and keeps its resting height. In the
    // same room a panel 600 high has a top of 25 and a bottom of 50.
    if (top < bottom) y = at.y;
    panel.SetLocalPosition({at.x, y});
}

// AnimationSpeed is measured along the diagonal of both axes: from 0 to 1 is a length of about
// 1.41, which at speed 2 takes about 0.7 seconds. It must be above zero, or the loop does not end.
// A panel already at the target returns without waiting a frame.
Routine ModalDialoguePanel::ScaleTo(float target) {
    const Vec2 goal(target);
    while (GetNode().Scale().x != target) {
        co_await NextFrame();
        const Vec2 scale = GetNode().Scale();
        const Vec2 step = goal - scale;
        const float reach = AnimationSpeed * Time::Delta();
        const float length = glm::length(step);
        // The last step lands exactly on the goal, which the loop's exact comparison relies on.
        GetNode().SetScale(length <= reach ? goal : scale + step * (reach / length));
    }
}

Routine ModalDialoguePanel::AnimateIn() {
    IsAnimating = true;
    _audioManager->PlaySFX(SoundEventIn);
    // Set before the first wait, so the panel is not seen at its old scale for a frame.
    GetNode().SetScale(OffScreenScale);
    co_await ScaleTo(OnScreenScale);
    IsAnimating = false;
}

Routine ModalDialoguePanel::AnimateOut(Ref<ModalDialogueController> modalDialogueController) {
    IsAnimating = true;
    _audioManager->PlaySFX(SoundEventOut);
    co_await ScaleTo(OffScreenScale);
    // Done only after the shrinking, as an inactive node would vanish at once.
    GetNode().SetActive(false);
    IsAnimating = false;
}

// Passes no answer, so the close button and the back key both count as a refusal.
void ModalDialoguePanel::HandleCloseDialogue() {
    _modalDialogueController->TriggerCloseOfCurrentDialogue();
}

bool ModalDialoguePanel::HandleOnBackButton() {
    if (!GetNode().IsActive()) return false;
    HandleCloseDialogue();
    return true;
}

void FirstTimePlayingDialogue::Start() {
    for (const Ref<Text>& text : {_topDescription, _bottomDescription}) {
        if (text) text->SetColor(ColourReference::GetColour(ColourEnum::BrownColourText));
    }
}

// These two are found by a fixed path and not by a search in depth: if they are moved out of
// Container they stay null and are skipped.
void FirstTimePlayingDialogue::GetReferences() {
    ModalDialoguePanel::GetReferences();
    _topDescription = ComponentOf<Text>(GetNode().Find("Container/TopDescription"));
    _bottomDescription = ComponentOf<Text>(GetNode().Find("Container/BottomDescription"));
    if (_topDescription) _localizedTopDescription = _topDescription->GetNode().GetComponent<LocalizedText>();
    if (_bottomDescription) _localizedBottomDescription = _bottomDescription->GetNode().GetComponent<LocalizedText>();
}

void FirstTimePlayingDialogue::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    ModalDialoguePanel::SetModalDialogueFields(modalDialogue);
    if (const auto* welcome = dynamic_cast<const FirstTimePlayingDialogueBase*>(&modalDialogue)) {
        // Both strings must be keys here, as there is no fallback to plain text like the one in
        // ShowText.
        if (_localizedTopDescription) _localizedTopDescription->SetKeyAndUpdate(welcome->TopDescription);
        if (_localizedBottomDescription) _localizedBottomDescription->SetKeyAndUpdate(welcome->BottomDescription);
    }
    // Added to the request itself, so it runs when the controller gives the answer, and also for a
    // request that is not a FirstTimePlayingDialogueBase.
    modalDialogue.AddDismissalHandler({this, &FirstTimePlayingDialogue::HandleDialogueDismissed});
}

// The answer makes no difference: the tutorial is told the same after a yes or a no, where there
// is a tutorial controller.
void FirstTimePlayingDialogue::HandleDialogueDismissed(bool accepted) {
    if (_tutorialUIController) _tutorialUIController->HideWhileMenuUp(true);
}

}  // namespace Purrlane
