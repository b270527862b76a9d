#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "foundation/lib/prelude.h"
#include "shell/app/audio_event.h"

namespace Purrlane {

class AudioManager;
class InputBlockerManager;

/// What a button does when it is clicked.
using HandleButton = Callback<>;

/// The button of every screen: it darkens (or sinks) while pressed, clicks with a sound and has one click handler
/// that code can replace. While the HUD is blocked it ignores the finger, unless its name is on the unblocked list.
class CustomButton : public Selectable, public IPointerClickHandler {
public:
    void Fields(Archive& archive) override;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    /// The handler becomes the only listener: those set in the scene are dropped.
    void RegisterEvent(HandleButton handleButton);
    /// Another listener beside those set in the scene; it ends with its owner.
    template <class Owner>
    void AddListener(Owner* owner, HandleButton handleButton) {
        _event.Subscribe(owner, [handleButton] { handleButton(); });
    }
    /// Only while `PlayButtonSound` is on.
    void SetAudioEvent(AudioEvent audioEvent);
    /// Whether a click reaches anybody: a button without is a dead one.
    bool HasClickHandler() const { return _event.HasSubscribers(); }

    bool changeColourTint = true;
    std::vector<Ref<Graphic>> tintTargets;
    AudioEvent soundEventDown = AudioEvent::BasicButtonClick;
    bool PlayButtonSound = true;

private:
    static constexpr float PressedDarkening = 1.5f;

    void Awake() override;
    bool IsBlocked() const;

    SceneEvent _event;
    SceneEvent _pressedEvent;
    SceneEvent _releasedEvent;
    std::vector<Color> _startingColors;
    Inject<InputBlockerManager> _inputBlockerManager{IfBound};
    // The login scene has no sound service, and its buttons click silently.
    Inject<AudioManager> _audioManager{IfBound};
};

}  // namespace Purrlane
