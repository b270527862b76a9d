#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A sprite in the world, with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    void Fields(Archive& archive) override;
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    bool FlipX = false;
    bool FlipY = false;
    DrawMode Mode = DrawMode::Simple;
    /// In world units, when sliced or tiled.
    Vec2 Size{1.0f};

private:
    Rect Area() const;
    Affine Flip() const { return {{FlipX ? -1 : 1, 0}, {0, FlipY ? -1 : 1}}; }

    SpritePtr _sprite;
};

/// A line through points, given in the node's units.
class LineRenderer : public Renderer {
public:
    void Fields(Archive& archive) override;
    void Draw(DrawList& list) override;

    std::vector<Vec2> Points;
    float Width = 0.05f;
    bool IsLoop = false;
    /// The points are in the world, and the width in world units.
    bool UsesWorldSpace = false;
    /// Stretched along each segment; without one the line is plain.
    SpritePtr Picture;
};

}  // namespace Engine
