/*
 * Lets a tap flip a cat's pinned state within a shared limit, and keeps the flag on the cat and
 * the alpha of the mark in step with it.
 */
#include "simulation/cats/cat_pin_button.h"

#include "engine/tween/tween.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CatPinButton);

void CatPinButton::Awake() {
    _sprite = GetNode().GetComponent<SpriteRenderer>();
}

void CatPinButton::Start() {
    InteractableBehaviour::Start();
    if (_sprite) _sprite->SetColor(_sprite->GetColor().WithAlpha(0));
}

void CatPinButton::SetCatInstance(std::shared_ptr<CatInstance> cat) {
    _catInstance = std::move(cat);
    _pinned = _catInstance && _catInstance->IsPinned;
}

void CatPinButton::OnTapStart(PointerEvent& event) {
    if (_pinned) {
        _pinned = false;
    } else {
        // The count is taken while this cat is unpinned, so with a limit of 2 and one other pinned
        // it succeeds; with two others it stays unpinned.
        _pinned = _catManager->GetNumberOfPinnedCats() < CatManager::PinLimit;
    }
    if (_sprite) _sprite->SetColor(_sprite->GetColor().WithAlpha(_pinned ? PinnedAlpha : UnpinnedAlpha));
    if (_catInstance) _catInstance->IsPinned = _pinned;
}

void CatPinButton::FadeIn() {
    if (_sprite) Tween::Fade(_sprite, _pinned ? PinnedAlpha : UnpinnedAlpha, FadeSeconds);
}

void CatPinButton::FadeOut() {
    if (_sprite) Tween::Fade(_sprite, 0, FadeSeconds);
}

}  // namespace Purrlane
