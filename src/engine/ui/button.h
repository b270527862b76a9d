#pragma once

#include "engine/input/pointer_event.h"
#include "engine/ui/image.h"

namespace Engine {

/// A control that can be pressed and switched off, and that shows both. The graphic on its own node catches its
/// touches.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler {
public:
    void Fields(Archive& archive) override;

    /// False as well below a `CanvasGroup` that is not.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
    /// Changes the pictures of the face; the pressed one may be null.
    void SetSprites(SpritePtr normal, SpritePtr pressed);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override { Show(); }
    void OnDisable() override;

private:
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnSelect(PointerEvent& event) override {}
    void Show();
    void Sink(float by);

    /// The image whose sprite changes; by default that of the own node.
    Ref<Image> _face;
    SpritePtr _pressedSprite, _disabledSprite;
    /// What sinks while pressed, and how far: the content, or without one every child, so that the face on the own
    /// node, which catches the touch, stays where it is.
    Ref<Node> _content;
    float _sink = 0;
    bool _isInteractable = true;

    // What the face showed before it was pressed or switched off.
    SpritePtr _normalSprite;
    bool _isHeld = false;
    bool _isInside = false;
    bool _isSunk = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    void Fields(Archive& archive) override;
    void OnPointerClick(PointerEvent& event) override;

    SceneEvent OnClick;
};

/// On or off, changed by a click. A knob, if it has one, slides across its parent: to the left end when off and to
/// the right end when on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static constexpr float KnobSeconds = 0.15f;

    void Fields(Archive& archive) override;
    void OnPointerClick(PointerEvent& event) override;

    bool IsOn() const { return _isOn; }
    /// Raises the events when that is a change. The knob slides there.
    void SetOn(bool isOn);
    /// Raises nothing, and the knob jumps there.
    void SetOnSilently(bool isOn);

    Event<bool> OnValueChanged;
    SceneEvent OnChanged;

private:
    void Awake() override;
    void Update() override;
    void ShowState();

    bool _isOn = false;
    /// Each is active in its own state only.
    Ref<Node> _whenOn, _whenOff;
    Ref<Node> _knob;
    /// Where the knob is, from 0 (off) to 1 (on).
    float _knobPlace = 0;
};

/// A value within a range, shown by a fill and a handle that span their parents, and dragged from left to right.
class Slider : public Selectable, public IDragHandler {
public:
    void Fields(Archive& archive) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    float Value() const { return _value; }
    /// Kept within the range. Raises the events when that is a change.
    void SetValue(float value);
    /// Kept within the range; raises nothing.
    void SetValueSilently(float value);
    float Fraction() const { return Math::InverseLerp(_range.x, _range.y, _value); }
    Vec2 Range() const { return _range; }
    void SetRange(float min, float max);

    Event<float> OnValueChanged;
    /// For the scene: the new value is `Value()`.
    SceneEvent OnChanged;

private:
    void Awake() override;
    void Show();

    float _value = 0;
    Vec2 _range{0, 1};
    bool _isWhole = false;
    Ref<Node> _fill, _handle;
};

}  // namespace Engine
