/*
 * Slides the bin's icon in and out and tracks whether a drop on it counts. Show and an animated
 * Hide first kill the icon's running tweens, so that a slide cut short does not finish over the
 * new one. The hidden flag is set as soon as hiding begins but cleared only when the slide in
 * ends.
 */
#include "layout/furniture/recycle_area.h"

#include "engine/tween/tween.h"

namespace Purrlane {

REGISTER_COMPONENT(RecycleArea);

void RecycleArea::Fields(Archive& archive) {
    archive("hiddenOffset", _hiddenOffset);
    archive("animationSpeed", _animationSpeed);
    archive("scaleSpeed", _scaleSpeed);
    archive("highlightScale", _highlightScale);
}

void RecycleArea::Awake() {
    // The icon is required, as Show and Hide use it unchecked; the image may be missing.
    _recycleImage = GetNode().Find("RecycleIcon");
    _boxCollider = GetNode().GetComponent<Image>();
    Hide(true);
}

void RecycleArea::Show() {
    SetCatchesTouches(true);
    _recycleImage->SetActive(true);
    _recycleImage->SetLocalPosition(_hiddenOffset);
    _recycleImage->SetScale(1);
    Tween::KillAll(_recycleImage);
    Tween::LocalMove(_recycleImage, {0, 0}, _animationSpeed).Ease(Ease::InOutSine).OnComplete(this, [this] {
        _isHidden = false;
    });
}

void RecycleArea::Hide(bool instant) {
    _isHidden = true;
    SetCatchesTouches(false);
    if (instant) {
        _recycleImage->SetActive(false);
        return;
    }
    Tween::KillAll(_recycleImage);
    Tween::LocalMove(_recycleImage, _hiddenOffset, _animationSpeed).Ease(Ease::InOutSine).OnComplete(this, [this] {
        _recycleImage->SetActive(false);
    });
}

void RecycleArea::OnPointerEnter(PointerEvent& event) {
    // The flag lets a repeated enter pass without starting the growth again.
    if (!_isPointerOver) Tween::Scale(_recycleImage, _highlightScale, _scaleSpeed);
    _isPointerOver = true;
}

void RecycleArea::OnPointerExit(PointerEvent& event) {
    if (_isPointerOver) Tween::Scale(_recycleImage, 1, _scaleSpeed);
    _isPointerOver = false;
}

// A clear catcher still takes touches, so it takes none while the bin is away and the room beneath stays tappable.
void RecycleArea::SetCatchesTouches(bool catches) {
    if (_boxCollider) _boxCollider->CatchesTouches = catches;
}

}  // namespace Purrlane
