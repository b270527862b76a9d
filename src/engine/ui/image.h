#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// From which side a partly filled image grows. The round ones start at the top.
NAMED_ENUM(FillMethod, None, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// A sprite stretched over the node's rectangle, as a nine-slice if it has borders. One that has never had a sprite is
/// a plain rectangle of its colour; one whose sprite was taken away or is missing draws nothing.
class Image : public Graphic {
public:
    void Fields(Archive& archive) override;
    void Draw(DrawList& list) override;
    float PreferredSize(Axis axis) const override { return NativeSize()[static_cast<int>(axis)]; }

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    /// The size at which the sprite was drawn.
    Vec2 NativeSize() const;
    void SetNativeSize();

    float FillAmount() const { return _fillAmount; }
    /// Kept within 0 and 1; NaN is 0.
    void SetFillAmount(float amount) { _fillAmount = Math::Clamp01(amount); }

    DrawMode Mode = DrawMode::Sliced;
    FillMethod Fill = FillMethod::None;
    bool KeepsAspect = false;
    /// With `KeepsAspect`: the sprite covers the whole rectangle, and what lies beyond it is cut off around the pivot,
    /// as a picture painted larger than any frame it is shown in.
    bool Covers = false;
    /// Of a nine-slice's borders and of tiles.
    float SliceScale = 1;
    /// Shifts the tiles of a tiled image, in tiles: the texture moves the opposite way. Whole tiles change nothing.
    Vec2 TextureOffset;

private:
    void DrawBar(DrawList& list, const Sprite& sprite, const Rect& area) const;
    void DrawDial(DrawList& list, const Sprite& sprite, const Rect& area) const;
    DrawMode ModeOf(const Sprite& sprite) const;

    SpritePtr _sprite;
    float _fillAmount = 1;
    bool _isPlain = true;
};

/// A texture stretched over the node's rectangle: a camera's target, a photo, or a picture that the game edits.
class RawImage : public Graphic {
public:
    void Fields(Archive& archive) override;
    void Draw(DrawList& list) override;

    TexturePtr Picture;
    /// The part to show, in fractions from the lower left. Beyond 0 and 1 the texture repeats.
    Rect UvRect{{0, 0}, {1, 1}};
};

}  // namespace Engine
