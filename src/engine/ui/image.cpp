/*
 * Draws sprites and textures into the node's rectangle. `Image::Draw` takes one of four ways: a
 * covering picture cut to the frame, the whole sprite, a bar or a dial. `RawImage` lays its
 * texture out tile by tile instead.
 */
#include "engine/ui/image.h"

namespace Engine {
namespace {

constexpr float MaxRepeats = 64;

Rect FitInside(const Rect& area, Vec2 shape, Vec2 pivot) {
    // The smaller factor wins: a 50 by 50 shape in 200 by 100 grows twofold to 100 by 100, and the
    // pivot shares out the 100 left over in x.
    const Vec2 size = shape * std::min(area.Width() / shape.x, area.Height() / shape.y);
    const Vec2 corner = area.Min + (area.Size() - size) * pivot;
    return {corner, corner + size};
}

/// The part of a picture of that shape that covers the area, in fractions of the picture.
Rect CoveredPart(const Rect& area, Vec2 shape, Vec2 pivot) {
    // The larger factor wins: 50 by 50 over 200 by 100 becomes 200 by 200, of which all the width
    // and half the height show. With a centred pivot the part starts at 0.25 in y.
    const Vec2 shown = area.Size() / (shape * std::max(area.Width() / shape.x, area.Height() / shape.y));
    const Vec2 start = (1.0f - shown) * pivot;
    return {start, start + shown};
}

}  // namespace

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

void Image::Fields(Archive& archive) {
    Graphic::Fields(archive);
    // "sprite": "" is a picture that comes later; without the member the image is plain.
    if (archive.IsReading() ? archive.Source().Find("sprite") != nullptr : !_isPlain) {
        _isPlain = false;
        archive("sprite", _sprite);
    }
    archive("mode", Mode);
    archive("fill", Fill);
    archive("fillAmount", _fillAmount);
    archive("keepAspect", KeepsAspect);
    archive("cover", Covers);
    archive("sliceScale", SliceScale);
    if (_sprite && GetNode().SizeDelta() == Vec2() && GetNode().AnchorMin() == GetNode().AnchorMax()) SetNativeSize();
}

void Image::SetSprite(SpritePtr sprite) {
    _sprite = std::move(sprite);
    // From here on a null sprite draws nothing instead of the plain rectangle.
    _isPlain = false;
}

Vec2 Image::NativeSize() const {
    return _sprite ? _sprite->Size() * Sprite::CanvasUnitsPerArtUnit : Vec2();
}

void Image::SetNativeSize() {
    if (_sprite) GetNode().SetSize(NativeSize());
}

DrawMode Image::ModeOf(const Sprite& sprite) const {
    const bool hasNoSlices = sprite.Border.Size() == Vec2() || KeepsAspect;
    return Mode == DrawMode::Sliced && hasNoSlices ? DrawMode::Simple : Mode;
}

void Image::Draw(DrawList& list) {
    Rect area = GetNode().LocalRect();
    if ((!_sprite && !_isPlain) || area.IsEmpty()) return;
    const SpritePtr sprite = _sprite ? _sprite : Sprite::Of(Texture::White());
    // This way returns before the fill is looked at, so the fill amount has no effect on a
    // covering picture. The size tests keep zero out of the divisions in `CoveredPart`.
    if (KeepsAspect && Covers && sprite->Size().x > 0 && sprite->Size().y > 0) {
        const Rect part = CoveredPart(area, sprite->Size(), GetNode().Pivot());
        list.AddQuad(sprite->Page, area, {sprite->Uv.PointAt(part.Min), sprite->Uv.PointAt(part.Max)}, GetColor());
        return;
    }
    if (KeepsAspect) area = FitInside(area, sprite->Size(), GetNode().Pivot());
    if (Fill == FillMethod::None || _fillAmount >= 1) {
        list.AddSprite(*sprite, area, GetColor(), ModeOf(*sprite), Sprite::CanvasUnitsPerArtUnit * SliceScale,
                       TextureOffset);
    } else if (_fillAmount > 0) {
        // Relies on the order of `FillMethod`: the straight sides stand before `Clockwise`.
        Fill < FillMethod::Clockwise ? DrawBar(list, *sprite, area) : DrawDial(list, *sprite, area);
    }
}

// A plain sprite is cut off, and a nine-slice made shorter so that it keeps its round end.
void Image::DrawBar(DrawList& list, const Sprite& sprite, const Rect& area) const {
    Rect shown{{0, 0}, {1, 1}};
    const int axis = Fill == FillMethod::Left || Fill == FillMethod::Right ? 0 : 1;
    if (Fill == FillMethod::Left || Fill == FillMethod::Bottom) {
        shown.Max[axis] = _fillAmount;
    } else {
        // From the right or the top the far end stays: 0.25 shows 0.75 to 1.
        shown.Min[axis] = 1 - _fillAmount;
    }
    const Rect part{area.PointAt(shown.Min), area.PointAt(shown.Max)};
    if (ModeOf(sprite) == DrawMode::Simple) {
        list.AddQuad(sprite.Page, part, {sprite.Uv.PointAt(shown.Min), sprite.Uv.PointAt(shown.Max)}, GetColor());
    } else {
        list.AddSprite(sprite, part, GetColor(), Mode, Sprite::CanvasUnitsPerArtUnit * SliceScale);
    }
}

void Image::DrawDial(DrawList& list, const Sprite& sprite, const Rect& area) const {
    const auto onEdge = [&](float turns) {
        const float angle = turns * 2 * Math::Pi * (Fill == FillMethod::Clockwise ? 1 : -1);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the direction out to the square's edge. An
        // eighth of a turn clockwise gives (0.5, 0.5), hence the upper right corner.
        return area.PointAt(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    std::vector<Vec2> fan{area.Center(), onEdge(0)};
    constexpr int Corners = 4;  // the fan turns at each corner of the square it is cut from
    // Corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. Half a turn thus takes in two of them before
    // it ends at the bottom.
    for (int corner = 0; corner < Corners && (corner + 0.5f) / Corners < _fillAmount; ++corner) {
        fan.push_back(onEdge((corner + 0.5f) / Corners));
    }
    fan.push_back(onEdge(_fillAmount));
    list.AddFan(sprite.Page, fan, area, sprite.Uv, GetColor());
}

void RawImage::Fields(Archive& archive) {
    Graphic::Fields(archive);
    archive("uvRect", UvRect);
}

void RawImage::Draw(DrawList& list) {
    if (!Picture || UvRect.IsEmpty() || std::max(UvRect.Width(), UvRect.Height()) > MaxRepeats) return;
    // Whole repeats look alike, so only the fraction of the start matters, and the tiles can be
    // counted from 0.
    const Vec2 start = glm::fract(UvRect.Min);
    const Rect window{start, start + UvRect.Size()};
    const auto place = [&](Vec2 uv) { return GetNode().LocalRect().PointAt((uv - start) / window.Size()); };
    for (Vec2 tile; tile.y < window.Max.y; tile = {0, tile.y + 1}) {
        for (; tile.x < window.Max.x; ++tile.x) {
            // A window from 0.5 to 1.5 in x takes two quads: the texture's right half, then its
            // left.
            const Rect part = window.Intersection({tile, tile + 1.0f});
            const Vec2 low = part.Min - tile, high = part.Max - tile;
            list.AddQuad(Picture, {place(part.Min), place(part.Max)}, {{low.x, 1 - low.y}, {high.x, 1 - high.y}},
                         GetColor());
        }
    }
}

}  // namespace Engine
