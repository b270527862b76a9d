/*
 * Turns pointer events into pressed, released and click events, with a darker tint while held and
 * a sound on click. The press stores the colours that the release puts back. A UI block stops
 * presses and clicks but not releases.
 */
#include "shell/ui/input/custom_button.h"

#include "shell/app/audio_manager.h"
#include "shell/ui/input/input_blocker_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CustomButton);

void CustomButton::Fields(Archive& archive) {
    Selectable::Fields(archive);
    archive("onClick", _event);
    archive("onPressed", _pressedEvent);
    archive("onReleased", _releasedEvent);
    archive("changeColourTint", changeColourTint);
    archive("tintTargets", tintTargets);
    archive("soundEventDown", soundEventDown);
    archive("playButtonSound", PlayButtonSound);
}

void CustomButton::Awake() {
    Selectable::Awake();
    // Targets set in the data win; only an empty list is filled, with an image found on the node
    // or below it.
    if (!changeColourTint || !tintTargets.empty()) return;
    if (const Ref<Image> image = GetNode().GetComponentInChildren<Image>()) tintTargets.push_back(image);
}

bool CustomButton::IsBlocked() const {
    return _inputBlockerManager && _inputBlockerManager->UIBlocked &&
           !_inputBlockerManager->CheckObjectInUnblockedList(GetNode().Name);
}

void CustomButton::OnPointerDown(PointerEvent& event) {
    if (IsBlocked()) return;
    _startingColors.clear();
    // A null target gets a placeholder colour, so that both lists keep the same indexes for the
    // release.
    for (const Ref<Graphic>& target : tintTargets) _startingColors.push_back(target ? target->GetColor() : Color());
    if (changeColourTint) {
        for (const Ref<Graphic>& target : tintTargets) {
            if (!target) continue;
            const Color colour = target->GetColor();
            target->SetColor(
                {colour.R / PressedDarkening, colour.G / PressedDarkening, colour.B / PressedDarkening, colour.A});
        }
    }
    _pressedEvent.Raise();
    Selectable::OnPointerDown(event);
}

void CustomButton::OnPointerUp(PointerEvent& event) {
    // There is no block test here: a block that begins during a press must not leave the button
    // dark. After a blocked press the list is empty and no colour is touched.
    if (changeColourTint && !_startingColors.empty()) {
        for (std::size_t i = 0; i < tintTargets.size() && i < _startingColors.size(); ++i) {
            if (tintTargets[i]) tintTargets[i]->SetColor(_startingColors[i]);
        }
    }
    _startingColors.clear();
    _releasedEvent.Raise();
    Selectable::OnPointerUp(event);
}

void CustomButton::OnPointerClick(PointerEvent& event) {
    // Tested again, since a block can begin between press and click.
    if (IsBlocked() || !IsInteractable()) return;
    if (PlayButtonSound && _audioManager) _audioManager->PlaySFX(soundEventDown);
    _event.Raise();
}

void CustomButton::RegisterEvent(HandleButton handleButton) {
    // Clearing first leaves one handler, so registering twice does not run the click twice; it
    // also drops whatever else was subscribed.
    _event.Clear();
    _event.Subscribe(this, [handleButton] { handleButton(); });
}

void CustomButton::SetAudioEvent(AudioEvent audioEvent) {
    // A button with its sound turned off keeps its old sound event.
    if (PlayButtonSound) soundEventDown = audioEvent;
}

}  // namespace Purrlane
