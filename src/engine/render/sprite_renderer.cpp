/*
 * Turns a sprite, or the segments between points, into quads for a DrawList, each given as local
 * geometry with a transform. The sprite's drawing and its bounds share one area, and flips mirror
 * it about the node's origin.
 */
#include "engine/render/sprite_renderer.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(LineRenderer);

void SpriteRenderer::Fields(Archive& archive) {
    Renderer::Fields(archive);
    archive("sprite", _sprite);
    archive("flipX", FlipX);
    archive("flipY", FlipY);
    archive("mode", Mode);
    archive("size", Size);
}

Rect SpriteRenderer::Area() const {
    if (!_sprite) return {};
    // Sliced or tiled, the bounds scale by what brings the sprite's size to Size: 100 units shown
    // at 2 give 0.02.
    const Vec2 scale = Mode == DrawMode::Simple ? Vec2(Sprite::WorldUnitsPerArtUnit) : Size / _sprite->Size();
    return {_sprite->Bounds.Min * scale, _sprite->Bounds.Max * scale};
}

Rect SpriteRenderer::LocalBounds() const {
    return Flip().Bounds(Area());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) return;
    // Stage has set the node's transform before this call, so only a flip needs another.
    if (FlipX || FlipY) list.SetTransform(GetNode().LocalToWorld() * Flip());
    list.AddSprite(*_sprite, Area(), GetColor(), Mode, Sprite::WorldUnitsPerArtUnit);
}

void LineRenderer::Fields(Archive& archive) {
    Renderer::Fields(archive);
    archive("points", Points);
    archive("width", Width);
    archive("loop", IsLoop);
    archive("worldSpace", UsesWorldSpace);
    archive("sprite", Picture);
}

void LineRenderer::Draw(DrawList& list) {
    const Affine space = UsesWorldSpace ? Affine{} : GetNode().LocalToWorld();
    // A loop starts at 0, whose predecessor wraps round to the last point: of 4, (0 + 3) % 4 = 3.
    for (std::size_t i = IsLoop ? 0 : 1; i < Points.size(); ++i) {
        const Vec2 from = Points[(i + Points.size() - 1) % Points.size()];
        const Vec2 along = Math::Normalized(Points[i] - from);
        // Reaches half a width past both ends to cover the joints: length 1 at width 0.2 runs from
        // -0.1 to 1.1.
        const Rect area{Vec2(-Width / 2), {glm::distance(from, Points[i]) + Width / 2, Width / 2}};
        list.SetTransform(space * Affine{along, {-along.y, along.x}, from});
        list.AddQuad(Picture ? Picture->Page : Texture::White(), area, Picture ? Picture->Uv : Rect{}, GetColor());
    }
}

}  // namespace Engine
