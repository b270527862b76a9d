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
    archive("startCount", _confirmCounter);
}

void EraseDataConfirmDialogue::GetReferences() {
    ModalDialoguePanel::GetReferences();
    if (_confirmButton) {
        _confirmImage = _confirmButton->GetComponent<Image>();
        _confirmControl = _confirmButton->GetComponent<CustomButton>();
    }
}

void EraseDataConfirmDialogue::Start() {
    if (_isCounted) return;
    if (_confirmControl) _confirmControl->SetInteractable(false);
    if (_deleteImage) _deleteImage->SetActive(false);
}

void EraseDataConfirmDialogue::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    ModalDialoguePanel::SetModalDialogueFields(modalDialogue);
    if (const auto* confirm = dynamic_cast<const EraseDataConfirmDialogueBase*>(&modalDialogue)) {
        if (_localizedGenericDescription2) _localizedGenericDescription2->SetKeyAndUpdate(confirm->Description1);
    }
    ShowCounter();
    PlaceConfirmButton(_confirmButton);
}

void EraseDataConfirmDialogue::ShowCounter() {
    if (_counterText) _counterText->SetText(std::to_string(_confirmCounter));
}

void EraseDataConfirmDialogue::Update() {
    if (_isCounted) return;
    _gathered += Time::Delta();
    if (_gathered < TickSeconds) return;
    _gathered = 0;
    if (_confirmCounter > 0) {
        --_confirmCounter;
        ShowCounter();
        if (_confirmImage) _confirmImage->SetColor(_disabledColour);
        return;
    }
    _isCounted = true;
    if (_deleteImage) _deleteImage->SetActive(true);
    if (_confirmLabel) _confirmLabel->SetKeyAndUpdate(ConfirmedKey);
    if (_confirmImage) _confirmImage->SetColor(_confirmColour);
    if (_confirmControl) _confirmControl->SetInteractable(true);
}

// Without a deny button the confirm button stands alone in the middle.
void EraseDataDoneDialogue::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    modalDialogue.CanDeny = false;
    ModalDialoguePanel::SetModalDialogueFields(modalDialogue);
    if (_denyButton) _denyButton->SetActive(false);
}

}  // namespace Purrlane
