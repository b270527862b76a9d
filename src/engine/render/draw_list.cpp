#include "engine/render/draw_list.h"

namespace Engine {
namespace {

constexpr int MaxTilesPerAxis = 256;

/// A stretch of one axis of the area, and the fractions of the sprite that it shows.
struct Span {
    float From, To, SpriteFrom, SpriteTo;
};

/// `phase` is how far into a tile the middle begins, as a fraction of one.
std::vector<Span> Slice(float from, float to, float spriteSize, float before, float after, bool isTiled, float phase) {
    const float middleFrom = before / spriteSize, middleTo = 1 - after / spriteSize;
    const float tile = spriteSize - before - after;
    // An area too small for both borders squeezes them.
    const float squeeze = before + after > to - from ? (to - from) / (before + after) : 1;
    const float start = from + before * squeeze, end = to - after * squeeze;

    std::vector<Span> spans;
    if (before > 0) spans.push_back({from, start, 0, middleFrom});
    if (isTiled && tile * MaxTilesPerAxis > end - start) {
        const auto within = [&](float at, float point) {
            return middleFrom + (middleTo - middleFrom) * (point - at) / tile;
        };
        for (float at = start - Math::Repeat(phase, 1) * tile; at < end; at += tile) {
            const float tileFrom = std::max(at, start), tileTo = std::min(at + tile, end);
            if (tileTo > tileFrom) spans.push_back({tileFrom, tileTo, within(at, tileFrom), within(at, tileTo)});
        }
    } else if (end > start) {
        spans.push_back({start, end, middleFrom, middleTo});
    }
    if (after > 0) spans.push_back({end, to, middleTo, 1});
    return spans;
}

}  // namespace

void DrawList::Begin(const Rect& view, int width, int height, Color background) {
    Width = width;
    Height = height;
    Background = background;
    Vertices.clear();
    Indices.clear();
    Batches.clear();
    Sources.clear();
    const Vec2 scale = Vec2(width, -height) / view.Size();
    _toPixels = _worldToPixels = {{scale.x, 0}, {0, scale.y}, -Vec2(view.Min.x, view.Max.y) * scale};
    _clip = {0, 0, width, height};
    _alpha = 1;
    _isAdditive = false;
}

void DrawList::SetClip(const Rect& worldRect) {
    const Rect pixels = _worldToPixels.Bounds(worldRect).Intersection({{}, Vec2(Width, Height)});
    const int x = Math::RoundToInt(pixels.Min.x), y = Math::RoundToInt(pixels.Min.y);
    _clip = {x, y, Math::RoundToInt(pixels.Max.x) - x, Math::RoundToInt(pixels.Max.y) - y};
    if (worldRect.IsEmpty() || pixels.IsEmpty()) _clip = {};
}

Pixel DrawList::Shade(Color tint) const {
    Pixel pixel = Pixel::From(tint.WithAlpha(tint.A * _alpha));
    if (_isAdditive) pixel.A = 0;
    return pixel;
}

void DrawList::AddQuad(const TexturePtr& page, const Rect& area, const Rect& uv, Color tint) {
    const Pixel shade = Shade(tint);
    const Vec2 a = _toPixels.Point(area.Min), c = _toPixels.Point(area.Max);
    const Vec2 b = _toPixels.Point({area.Max.x, area.Min.y}), d = _toPixels.Point({area.Min.x, area.Max.y});
    const Rect clip{Vec2(_clip.X, _clip.Y), Vec2(_clip.X + _clip.Width, _clip.Y + _clip.Height)};
    const Rect bounds{glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
    if (shade == Pixel{} || !bounds.Overlaps(clip)) return;
    Vertices.insert(
        Vertices.end(),
        {{a, shade, uv.Min}, {b, shade, {uv.Max.x, uv.Min.y}}, {c, shade, uv.Max}, {d, shade, {uv.Min.x, uv.Max.y}}});
    CloseFan(page, 4);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color tint, DrawMode mode, float unitsPerArtUnit,
                         Vec2 tileOffset) {
    if (mode == DrawMode::Simple) return AddQuad(sprite.Page, area, sprite.Uv, tint);
    if (area.IsEmpty()) return;
    const Vec2 size = sprite.Size() * unitsPerArtUnit;
    const Insets border = sprite.Border * unitsPerArtUnit;
    const bool isTiled = mode == DrawMode::Tiled;
    const auto columns = Slice(area.Min.x, area.Max.x, size.x, border.Left, border.Right, isTiled, tileOffset.x);
    for (const Span& row : Slice(area.Min.y, area.Max.y, size.y, border.Bottom, border.Top, isTiled, tileOffset.y)) {
        for (const Span& column : columns) {
            const Rect uv{sprite.Uv.PointAt({column.SpriteFrom, row.SpriteFrom}),
                          sprite.Uv.PointAt({column.SpriteTo, row.SpriteTo})};
            AddQuad(sprite.Page, {{column.From, row.From}, {column.To, row.To}}, uv, tint);
        }
    }
}

void DrawList::AddFan(const TexturePtr& page, std::span<const Vec2> points, const Rect& area, const Rect& uv,
                      Color tint) {
    if (points.size() < 3 || area.IsEmpty() || _clip.Width <= 0 || _clip.Height <= 0) return;
    const Pixel shade = Shade(tint);
    for (const Vec2& point : points) {
        Vertices.push_back(
            {_toPixels.Point(point), shade, uv.PointAt(glm::clamp((point - area.Min) / area.Size(), 0.0f, 1.0f))});
    }
    CloseFan(page, static_cast<int>(points.size()));
}

void DrawList::CloseFan(const TexturePtr& page, int vertexCount) {
    if (Batches.empty() || Batches.back().Page != page || Batches.back().Clip != _clip) {
        Batches.push_back({Command::Triangles, page, _clip, static_cast<int>(Vertices.size()) - vertexCount,
                           static_cast<int>(Indices.size())});
    }
    const int first = Batches.back().VertexCount;
    Batches.back().VertexCount += vertexCount;
    for (int i = 2; i < vertexCount; ++i) Indices.insert(Indices.end(), {first, first + i - 1, first + i});
    Batches.back().IndexCount += 3 * (vertexCount - 2);
}

std::vector<Ref<Node>> DrawList::NodesDrawnIn(const PixelRect& area) const {
    const Rect within{Vec2(area.X, area.Y), Vec2(area.X + area.Width, area.Y + area.Height)};
    std::vector<Ref<Node>> nodes;
    for (const Source& source : Sources) {
        if (source.VertexCount == 0 || !source.Of) continue;
        Rect bounds{Vertices[source.FirstVertex].Position, Vertices[source.FirstVertex].Position};
        for (int i = source.FirstVertex; i < source.FirstVertex + source.VertexCount; ++i) {
            bounds.Min = glm::min(bounds.Min, Vertices[i].Position);
            bounds.Max = glm::max(bounds.Max, Vertices[i].Position);
        }
        const bool overlaps = bounds.Max.x > within.Min.x && bounds.Min.x < within.Max.x &&
                              bounds.Max.y > within.Min.y && bounds.Min.y < within.Max.y;
        if (overlaps && std::find(nodes.begin(), nodes.end(), source.Of) == nodes.end()) nodes.push_back(source.Of);
    }
    return nodes;
}

}  // namespace Engine
