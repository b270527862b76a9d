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
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): at most MaxTilesPerAxis steps, checked above.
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

Rect ToRect(const PixelRect& pixels) {
    return {Vec2(pixels.X, pixels.Y), Vec2(pixels.X + pixels.Width, pixels.Y + pixels.Height)};
}

bool Inside(const Rect& outer, const Rect& inner) {
    return outer.Min.x <= inner.Min.x && outer.Min.y <= inner.Min.y && inner.Max.x <= outer.Max.x &&
           inner.Max.y <= outer.Max.y;
}

PixelRect Around(const PixelRect& a, const PixelRect& b) {
    const int x = std::min(a.X, b.X), y = std::min(a.Y, b.Y);
    return {x, y, std::max(a.X + a.Width, b.X + b.Width) - x, std::max(a.Y + a.Height, b.Y + b.Height) - y};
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

Rect DrawList::BoundsOf(const Batch& batch) const {
    Rect bounds{Vertices[batch.FirstVertex].Position, Vertices[batch.FirstVertex].Position};
    for (int i = batch.FirstVertex + 1; i < batch.FirstVertex + batch.VertexCount; ++i) {
        bounds.Min = glm::min(bounds.Min, Vertices[i].Position);
        bounds.Max = glm::max(bounds.Max, Vertices[i].Position);
    }
    return bounds;
}

// A mask is a layer for its content, one for its shape, and two copies: side by side, such as the tabs of a bar, one
// set serves them all. Each mask's content and shape must lie inside its own clip, and the clips apart, so that no
// shape can uncover another mask's content.
void DrawList::JoinMasks() {
    struct Mask {
        std::size_t Begin, Shape, End;
    };
    const auto maskAt = [&](std::size_t begin) -> std::optional<Mask> {
        if (begin >= Batches.size() || Batches[begin].What != Command::BeginMasked) return std::nullopt;
        Mask mask{begin, 0, 0};
        for (std::size_t at = begin + 1; at < Batches.size(); ++at) {
            const Batch& batch = Batches[at];
            if (batch.What == Command::Triangles) {
                if (batch.VertexCount > 0 && !Inside(ToRect(Batches[begin].Clip), BoundsOf(batch))) return std::nullopt;
            } else if (batch.What == Command::BeginShape && mask.Shape == 0) {
                mask.Shape = at;
            } else if (batch.What == Command::EndMasked && mask.Shape != 0) {
                mask.End = at;
                return mask;
            } else {
                return std::nullopt;  // A mask within a mask stays as it is.
            }
        }
        return std::nullopt;
    };
    const auto clipOf = [&](const Mask& mask) { return ToRect(Batches[mask.Begin].Clip); };
    std::vector<Batch> joined;
    joined.reserve(Batches.size());
    for (std::size_t at = 0; at < Batches.size();) {
        // Masks apart, and what is drawn between them and reaches none of them, which moves to before them all.
        std::vector<Mask> run;
        std::vector<std::size_t> before;
        for (auto mask = maskAt(at); mask;) {
            run.push_back(*mask);
            std::size_t next = mask->End + 1;
            const auto isApart = [&](const Rect& bounds) {
                return std::ranges::none_of(run, [&](const Mask& other) { return clipOf(other).Overlaps(bounds); });
            };
            while (next < Batches.size() && Batches[next].What == Command::Triangles &&
                   (Batches[next].VertexCount == 0 || isApart(BoundsOf(Batches[next])))) {
                ++next;
            }
            mask = maskAt(next);
            if (!mask || !isApart(clipOf(*mask))) break;
            for (std::size_t between = run.back().End + 1; between < next; ++between) before.push_back(between);
        }
        if (run.size() < 2) {
            joined.push_back(Batches[at++]);
            continue;
        }
        PixelRect clip = Batches[run.front().Begin].Clip;
        for (const Mask& mask : run) clip = Around(clip, Batches[mask.Begin].Clip);
        const auto add = [&](Batch batch) {
            batch.Clip = clip;
            joined.push_back(batch);
        };
        for (const std::size_t between : before) joined.push_back(Batches[between]);
        add(Batches[run.front().Begin]);
        for (const Mask& mask : run) std::for_each(&Batches[mask.Begin + 1], &Batches[mask.Shape], add);
        add(Batches[run.front().Shape]);
        for (const Mask& mask : run) std::for_each(&Batches[mask.Shape + 1], &Batches[mask.End], add);
        add(Batches[run.front().End]);
        at = run.back().End + 1;
    }
    Batches = std::move(joined);
}

void DrawList::Gather() {
    // How far back a batch looks for its own kind: enough for a full screen, and a bound on the work.
    constexpr int Reach = 96;
    struct Group {
        Batch Joined;
        std::vector<int> Members;
        std::vector<Rect> Bounds;
    };
    if (KeepsSources || Batches.size() < 2) return;
    JoinMasks();

    std::vector<Group> groups;
    std::size_t barrier = 0;  // Nothing moves back past a mask's command.
    for (int index = 0; index < static_cast<int>(Batches.size()); ++index) {
        const Batch& batch = Batches[index];
        if (batch.What != Command::Triangles || batch.VertexCount == 0) {
            groups.push_back({batch, {index}, {}});
            barrier = groups.size();
            continue;
        }
        const Rect bounds = BoundsOf(batch);
        std::size_t into = groups.size();
        for (std::size_t at = groups.size(); at > barrier && groups.size() - at < Reach; --at) {
            Group& earlier = groups[at - 1];
            if (earlier.Joined.Page == batch.Page && earlier.Joined.Clip == batch.Clip) {
                into = at - 1;
                break;
            }
            if (std::ranges::any_of(earlier.Bounds, [&](const Rect& drawn) { return drawn.Overlaps(bounds); })) break;
        }
        if (into == groups.size()) groups.push_back({batch, {}, {}});
        groups[into].Members.push_back(index);
        groups[into].Bounds.push_back(bounds);
    }
    if (groups.size() == Batches.size()) return;

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    vertices.reserve(Vertices.size());
    indices.reserve(Indices.size());
    for (Group& group : groups) {
        Batch joined = group.Joined;
        joined.FirstVertex = static_cast<int>(vertices.size());
        joined.FirstIndex = static_cast<int>(indices.size());
        for (const int member : group.Members) {
            const Batch& part = Batches[member];
            const int offset = static_cast<int>(vertices.size()) - joined.FirstVertex;
            vertices.insert(vertices.end(), Vertices.begin() + part.FirstVertex,
                            Vertices.begin() + part.FirstVertex + part.VertexCount);
            for (int i = part.FirstIndex; i < part.FirstIndex + part.IndexCount; ++i)
                indices.push_back(Indices[i] + offset);
        }
        joined.VertexCount = static_cast<int>(vertices.size()) - joined.FirstVertex;
        joined.IndexCount = static_cast<int>(indices.size()) - joined.FirstIndex;
        batches.push_back(joined);
    }
    Vertices = std::move(vertices);
    Indices = std::move(indices);
    Batches = std::move(batches);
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
