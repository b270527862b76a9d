#pragma once

#include "engine/render/sprite_renderer.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The sprite of a drop shadow.
class ShadowRenderer : public Component {
public:
    Ref<SpriteRenderer> Sprite() const { return _renderer; }

private:
    void Awake() override { _renderer = GetNode().GetComponentInChildren<SpriteRenderer>(Include::Inactive); }

    Ref<SpriteRenderer> _renderer;
};

/// The soft shadow under an entity, sized to its footprint.
class ShadowBehaviour : public Component {
public:
    void SetOpacity(float opacity);
    /// The shadow is drawn a little larger than the footprint.
    void SetSize(Vec2 size);
    void SetShadowVisible(bool visible);

private:
    static constexpr float ShadowPadding = 0.2f;

    void Awake() override { _shadowRenderer = GetNode().GetComponentInChildren<ShadowRenderer>(Include::Inactive); }

    Ref<ShadowRenderer> _shadowRenderer;
};

}  // namespace Purrlane
