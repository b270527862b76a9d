/*
 * Passes opacity, size and visibility on to the shadow's sprite, which is found in Awake, so that
 * must run first.
 */
#include "simulation/widgets/shadow_behaviour.h"

namespace Purrlane {

REGISTER_COMPONENT(ShadowRenderer);
REGISTER_COMPONENT(ShadowBehaviour);

void ShadowBehaviour::SetOpacity(float opacity) {
    _shadowRenderer->Sprite()->SetColor(Color::White().WithAlpha(opacity));
}

void ShadowBehaviour::SetSize(Vec2 size) {
    const Ref<SpriteRenderer> sprite = _shadowRenderer->Sprite();
    const Vec2 drawn = size + Vec2(ShadowPadding);
    if (sprite->Mode != DrawMode::Simple) {
        sprite->Size = drawn;
    } else if (const Vec2 unscaled = sprite->LocalBounds().Size(); unscaled.x > 0 && unscaled.y > 0) {
        // Bounds of 0.6 × 1.1 and a 1 × 2 footprint give scale 2 × 2; empty bounds would divide by
        // zero.
        sprite->GetNode().SetScale(drawn / unscaled);
    }
}

void ShadowBehaviour::SetShadowVisible(bool visible) {
    _shadowRenderer->Sprite()->SetEnabled(visible);
}

}  // namespace Purrlane
