#include "simulation/widgets/shadow_behaviour.h"

#include "engine/render/sprite.h"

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
    } else if (const SpritePtr& picture = sprite->GetSprite()) {
        sprite->GetNode().SetScale(drawn / picture->Bounds.Size());
    }
}

void ShadowBehaviour::SetShadowVisible(bool visible) {
    _shadowRenderer->Sprite()->SetEnabled(visible);
}

}  // namespace Purrlane
