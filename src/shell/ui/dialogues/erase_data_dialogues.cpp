/*
 * Adapts the common dialogue panel for the three steps of erasing data: explanation, confirmation
 * and outcome. The first two let the base panel fill itself in and then move the confirm button.
 * The confirmation also runs a countdown, whose state is kept in ModalDialogueManager and not in
 * the panel, and enables its button when the count is over. GetReferences must run before the
 * panel's other methods, since it sets the pointer to that state.
 */
#include "shell/ui/dialogues/erase_data_dialogues.h"

#include "engine/core/runtime.h"
#include "foundation/resources/localized_text.h"
#include "shell/ui/input/custom_button.h"

namespace Purrlane {

REGISTER_COMPONENT(EraseDataExplanationDialogue);
REGISTER_COMPONENT(EraseDataConfirmDialogue);
REGISTER_COMPONENT(EraseDataDoneDialogue);

namespace {

constexpr float TickSeconds = 1;
constexpr const char* ConfirmedKey = "SETTINGS_ERASE_DATA_TITLE";

}  // namespace

void EraseDataPanelPlacement::PlaceConfirmButton(const Ref<Node>& confirmButton) const {
    if (!confirmButton) return;
    // With both anchors at the parent's lower left corner and the pivot at the button's middle,
    // the position is the distance from that corner to the button's centre. The default {90, 50}
    // puts the centre 90 units right and 50 up.
    confirmButton->SetPivot({0.5f, 0.5f});
    confirmButton->SetAnchors({0, 0}, {0, 0});
    confirmButton->SetAnchoredPosition(_confirmPosition);
}

void EraseDataExplanationDialogue::Fields(Archive& archive) {
    ModalDialoguePanel::Fields(archive);
    archive("confirmPosition", _confirmPosition);
}

void EraseDataExplanationDialogue::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    ModalDialoguePanel::SetModalDialogueFields(modalDialogue);
    // Placement follows the base call, so this position wins over any the base panel gives the
    // button.
    PlaceConfirmButton(_confirmButton);
}

void EraseDataConfirmDialogue::Fields(Archive& archive) {
    ModalDialoguePanel::Fields(archive);
    archive("confirmPosition", _confirmPosition);
    archive("counterText", _counterText);
    archive("deleteImage", _deleteImage);
    archive("confirmLabel", _confirmLabel);
    archive("disabledColour", _disabledColour);
    archive("confirmColour", _confirmColour);
    archive("startCount", _startCount);
}

void EraseDataConfirmDialogue::GetReferences() {
    ModalDialoguePanel::GetReferences();
    _countdown = &_modalDialogueManager->EraseConfirmCountdown;
    // The start value is written just when the manager holds no count yet. A panel shown again
    // after stopping at 6 goes on from 6, not from _startCount.
    if (!_countdown->Counter) _countdown->Counter = _startCount;
    if (_confirmButton) {
        _confirmImage = _confirmButton->GetComponent<Image>();
        _confirmControl = _confirmButton->GetComponent<CustomButton>();
    }
}

void EraseDataConfirmDialogue::Start() {
    // A count that finished in an earlier showing goes straight to the enabled look; otherwise the
    // button stays disabled until Update finishes the count.
    if (_countdown->IsCounted) return ShowCounted();
    if (_confirmControl) _confirmControl->SetInteractable(false);
    if (_deleteImage) _deleteImage->SetActive(false);
}

void EraseDataConfirmDialogue::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    ModalDialoguePanel::SetModalDialogueFields(modalDialogue);
    // The second text exists just on the confirm request type, so another kind of request leaves
    // that label as it was.
    if (const auto* confirm = dynamic_cast<const EraseDataConfirmDialogueBase*>(&modalDialogue)) {
        if (_localizedGenericDescription2) _localizedGenericDescription2->SetKeyAndUpdate(confirm->Description1);
    }
    ShowCounter();
    PlaceConfirmButton(_confirmButton);
}

void EraseDataConfirmDialogue::ShowCounter() {
    if (_counterText) _counterText->SetText(std::to_string(Counter()));
}

void EraseDataConfirmDialogue::ShowCounted() {
    if (_deleteImage) _deleteImage->SetActive(true);
    if (_confirmLabel) _confirmLabel->SetKeyAndUpdate(ConfirmedKey);
    if (_confirmImage) _confirmImage->SetColor(_confirmColour);
    if (_confirmControl) _confirmControl->SetInteractable(true);
}

void EraseDataConfirmDialogue::Update() {
    auto& countdown = *_countdown;
    if (countdown.IsCounted) return;
    countdown.Gathered += Time::Delta();
    if (countdown.Gathered < TickSeconds) return;
    // Starting again from zero drops any time beyond the second, so a long frame still counts as
    // one tick. Zero is shown for a full tick before the button wakes: from 10, ten ticks bring
    // the count to 0 and the eleventh finishes it, about 11 seconds in all.
    countdown.Gathered = 0;
    if (const int left = Counter(); left > 0) {
        countdown.Counter = left - 1;
        ShowCounter();
        if (_confirmImage) _confirmImage->SetColor(_disabledColour);
        return;
    }
    countdown.IsCounted = true;
    ShowCounted();
}

// Without a deny button the confirm button stands alone in the middle.
void EraseDataDoneDialogue::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    // Changed on the request itself and before the base call, so the base panel sees a dialogue
    // that cannot be denied, whatever its creator passed.
    modalDialogue.CanDeny = false;
    ModalDialoguePanel::SetModalDialogueFields(modalDialogue);
    if (_denyButton) _denyButton->SetActive(false);
}

}  // namespace Purrlane
