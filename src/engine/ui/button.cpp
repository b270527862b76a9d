/*
 * Turns pointer events into the look and the value of controls. The press handlers keep two flags,
 * held and inside, from which `Selectable::Show` derives the picture and the sinking, so whatever
 * changes a flag or a sprite calls it afterwards. Clicks and drags ask `IsInteractable` anew.
 * Toggle and slider each have a silent setter, used on waking, beside one that raises events once
 * the new state is stored and shown.
 */
#include "engine/ui/button.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace Engine {

REGISTER_TYPE(Selectable);

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(Slider);

void Selectable::Fields(Archive& archive) {
    archive("interactable", _isInteractable);
    archive("face", _face);
    archive("pressedSprite", _pressedSprite);
    archive("disabledSprite", _disabledSprite);
    archive("content", _content);
    archive("sink", _sink);
}

void Selectable::Awake() {
    if (const auto graphic = GetNode().GetComponent<Graphic>()) graphic->CatchesTouches = true;
}

void Selectable::OnDisable() {
    // The flags go first, so that `Show` sees a released control and lifts what a press had sunk.
    _isHeld = _isInside = false;
    Show();
}

bool Selectable::IsInteractable() const {
    // Starts at the own node and goes up to the root. One enabled group that refuses is enough; a
    // group further in cannot allow it again.
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const auto group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable) return false;
    }
    return _isInteractable;
}

void Selectable::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    Show();
}

void Selectable::SetSprites(SpritePtr normal, SpritePtr pressed) {
    _normalSprite = std::move(normal);
    _pressedSprite = std::move(pressed);
    Show();
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (!IsInteractable()) return;
    _isHeld = _isInside = true;
    Show();
    Input::Select(this);
}

void Selectable::OnPointerUp(PointerEvent& event) {
    _isHeld = false;
    Show();
}

void Selectable::OnPointerEnter(PointerEvent& event) {
    _isInside = true;
    Show();
}

void Selectable::OnPointerExit(PointerEvent& event) {
    _isInside = false;
    Show();
}

void Selectable::Show() {
    // Only the own switch counts here: a `CanvasGroup` that refuses blocks new presses but does
    // not bring up the disabled sprite.
    const bool isPressed = _isInteractable && _isHeld && _isInside;
    // Moves on a change only, as the offset is relative: with a sink of 6, y goes from 10 to 4 on
    // the press and back to 10 on release, however often this runs in between.
    if (std::exchange(_isSunk, isPressed) != isPressed) Sink(isPressed ? -_sink : _sink);
    const Ref<Image> face = _face ? _face : GetNode().GetComponent<Image>();
    if (!face) return;
    if (const SpritePtr special = isPressed ? _pressedSprite : _isInteractable ? nullptr : _disabledSprite) {
        // Saved only once: going from the pressed to the disabled sprite must not store the
        // pressed one as normal.
        if (!_normalSprite) _normalSprite = face->GetSprite();
        face->SetSprite(special);
    } else if (_normalSprite) {
        face->SetSprite(std::exchange(_normalSprite, nullptr));
    }
}

void Selectable::Sink(float by) {
    if (by == 0) return;
    if (_content) return _content->SetAnchoredPosition(_content->AnchoredPosition() + Vec2(0, by));
    for (const Ref<Node>& child : GetNode().Children())
        child->SetAnchoredPosition(child->AnchoredPosition() + Vec2(0, by));
}

void Button::Fields(Archive& archive) {
    Selectable::Fields(archive);
    archive("onClick", OnClick);
}

void Button::OnPointerClick(PointerEvent& event) {
    if (IsInteractable()) OnClick.Raise();
}

void Toggle::Fields(Archive& archive) {
    Selectable::Fields(archive);
    archive("on", _isOn);
    archive("whenOn", _whenOn);
    archive("whenOff", _whenOff);
    archive("knob", _knob);
    archive("onChanged", OnChanged);
}

void Toggle::Awake() {
    Selectable::Awake();
    SetOnSilently(_isOn);
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (IsInteractable()) SetOn(!_isOn);
}

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    ShowState();
    OnChanged.Raise();
    OnValueChanged.Raise(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
    _isOn = isOn;
    _knobPlace = isOn ? 1.0f : 0.0f;
    ShowState();
}

// The knob eases towards its end, a frame at a time.
void Toggle::Update() {
    const float goal = _isOn ? 1.0f : 0.0f;
    if (!_knob || _knobPlace == goal) return;
    const float step = Time::UnscaledDelta() / KnobSeconds;
    // A frame of 0.03 seconds moves the knob by 0.2, so five of them take it all the way. The
    // clamp lands it exactly on the goal, which the comparison above needs to come to rest.
    _knobPlace = _isOn ? std::min(goal, _knobPlace + step) : std::max(goal, _knobPlace - step);
    ShowState();
}

void Toggle::ShowState() {
    if (_whenOn) _whenOn->SetActive(_isOn);
    if (_whenOff) _whenOff->SetActive(!_isOn);
    if (!_knob) return;
    const float x = _knobPlace * _knobPlace * (3 - 2 * _knobPlace);  // Slow at both ends.
    _knob->SetAnchors({x, _knob->AnchorMin().y}, {x, _knob->AnchorMax().y});
}

void Slider::Fields(Archive& archive) {
    Selectable::Fields(archive);
    archive("value", _value);
    archive("range", _range);
    archive("whole", _isWhole);
    archive("fill", _fill);
    archive("handle", _handle);
    archive("onChanged", OnChanged);
}

void Slider::Awake() {
    if (_handle) Selectable::Awake();  // One without a handle is only a bar.
    SetValueSilently(_value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!IsInteractable() || !_handle) return;
    const Node& track = *_handle->Parent();
    const float fraction =
        Math::InverseLerp(track.LocalRect().Min.x, track.LocalRect().Max.x, track.ToLocal(event.WorldPosition()).x);
    // On a track from -100 to 100, x = 40 gives the fraction 0.7 and, in a range of 0 to 10, the
    // value 7. A pointer beyond the track ends at the limit through the clamp in
    // `SetValueSilently`.
    SetValue(Math::Lerp(_range.x, _range.y, fraction));
}

void Slider::SetRange(float min, float max) {
    _range = {min, max};
    // Also redraws when the value survives: 5 moves from the middle to a quarter when 0 to 10
    // becomes 0 to 20, and no event is raised.
    SetValue(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value == before) return;
    OnValueChanged.Raise(_value);
    OnChanged.Raise();
}

void Slider::SetValueSilently(float value) {
    _value = Math::Clamp(_isWhole ? Math::Round(value) : value, _range.x, _range.y);
    // This is the slider's own `Show`. The one in `Selectable` is not virtual, so presses reach
    // that one and not this.
    Show();
}

// A fill that is stretched by its anchors is hidden at the bottom of the range, where nothing of it would show.
void Slider::Show() {
    if (_handle) _handle->SetAnchors({Fraction(), _handle->AnchorMin().y}, {Fraction(), _handle->AnchorMax().y});
    if (const auto image = _fill ? _fill->GetComponent<Image>() : nullptr; image && image->Fill != FillMethod::None) {
        image->SetFillAmount(Fraction());
    } else if (_fill) {
        _fill->SetAnchors({0, _fill->AnchorMin().y}, {Fraction(), _fill->AnchorMax().y});
        _fill->SetActive(Fraction() > 0);
    }
}

}  // namespace Engine
