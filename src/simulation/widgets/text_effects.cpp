/*
 * Pulses the alpha of the texts gathered once in Start; RestartEffect replaces the running
 * routine, so only one writes to them.
 */
#include "simulation/widgets/text_effects.h"

#include "engine/core/runtime.h"

namespace Purrlane {

REGISTER_COMPONENT(TextEffects);

void TextEffects::Start() {
    _texts = GetNode().GetComponentsInChildren<Text>(Include::Inactive);
    RestartEffect();
}

void TextEffects::RestartEffect() {
    if (!ColorEbb || !IsActiveAndEnabled()) return;
    for (const Ref<Text>& text : _texts) text->SetColor(text->GetColor().WithAlpha(0));
    _ebb.Stop();
    _ebb = StartRoutine(Ebb());
}

Routine TextEffects::Ebb() {
    for (double elapsed = 0;; elapsed += Time::Delta()) {
        // The alpha swings between 0.2 and 1, starts at 0.6, and repeats about every 3.14 seconds.
        const float alpha = _yOffset + _amplitude * std::sin(_frequency * static_cast<float>(elapsed));
        for (const Ref<Text>& text : _texts) {
            if (text) text->SetColor(text->GetColor().WithAlpha(alpha));
        }
        co_await NextFrame();
    }
}

}  // namespace Purrlane
