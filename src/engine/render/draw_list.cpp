#include "engine/render/draw_list.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr int MaxTilesPerAxis = 256;
/// How far inside its opaque middle a panel hides what lies behind: enough for the texture's filtering at its edges.
constexpr float CoverMargin = 8;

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
    _fans.clear();
    _covers.clear();
    _maskDepth = 0;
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
    if (page) NoteScale(*page, area, uv);
    AddCorners(page, area, uv, tint);
}

void DrawList::NoteScale(Texture& page, const Rect& area, const Rect& uv) const {
    const Vec2 uvSize = glm::abs(uv.Size()) * page.Size();
    if (uvSize.x <= 0 || uvSize.y <= 0) return;
    NoteScale(page, uvSize / glm::abs(area.Size()));
}

// A picture stretched along one axis shows no more detail than the other axis holds, as with a bar or a panel's side.
void DrawList::NoteScale(Texture& page, Vec2 pagePixelsPerUnit) const {
    const float scale =
        std::min(glm::length(_toPixels.X) / pagePixelsPerUnit.x, glm::length(_toPixels.Y) / pagePixelsPerUnit.y);
    if (!std::isfinite(scale) || scale <= 0 || (IsTakenOnce && page.HasDrawnScale())) return;
    page.NoteDrawnScale(scale);
}

void DrawList::AddCorners(const TexturePtr& page, const Rect& area, const Rect& uv, Color tint) {
    const Pixel shade = Shade(tint);
    if (shade == Pixel{}) return;
    const Vec2 a = _toPixels.Point(area.Min), c = _toPixels.Point(area.Max);
    const Vec2 b = _toPixels.Point({area.Max.x, area.Min.y}), d = _toPixels.Point({area.Min.x, area.Max.y});
    const std::array corners{Vertex{a, shade, uv.Min}, Vertex{b, shade, {uv.Max.x, uv.Min.y}}, Vertex{c, shade, uv.Max},
                             Vertex{d, shade, {uv.Min.x, uv.Max.y}}};
    AddClipped(page, corners);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color tint, DrawMode mode, float unitsPerArtUnit,
                         Vec2 tileOffset) {
    if (mode == DrawMode::Simple) return AddQuad(sprite.Page, area, sprite.Uv, tint);
    if (area.IsEmpty()) return;
    const std::size_t fansBefore = _fans.size();
    const Vec2 size = sprite.Size() * unitsPerArtUnit;
    const Insets border = sprite.Border * unitsPerArtUnit;
    const bool isTiled = mode == DrawMode::Tiled;
    // The borders and tiles keep the sprite's own proportions however far the middle stretches.
    if (sprite.Page) NoteScale(*sprite.Page, glm::abs(sprite.Uv.Size()) * sprite.Page->Size() / size);
    const auto columns = Slice(area.Min.x, area.Max.x, size.x, border.Left, border.Right, isTiled, tileOffset.x);
    for (const Span& row : Slice(area.Min.y, area.Max.y, size.y, border.Bottom, border.Top, isTiled, tileOffset.y)) {
        for (const Span& column : columns) {
            const Rect uv{sprite.Uv.PointAt({column.SpriteFrom, row.SpriteFrom}),
                          sprite.Uv.PointAt({column.SpriteTo, row.SpriteTo})};
            AddCorners(sprite.Page, {{column.From, row.From}, {column.To, row.To}}, uv, tint);
        }
    }
    // An opaque panel, upright and drawn straight onto the picture, hides what was drawn behind its middle.
    const bool isUpright = _toPixels.X.y == 0 && _toPixels.Y.x == 0;
    const Vec2 middle = area.Size() - border.Size();
    if (!sprite.HasSolidMiddle || isTiled || !isUpright || _maskDepth > 0 || Shade(tint).A != 255 || middle.x <= 0 ||
        middle.y <= 0) {
        return;
    }
    const Rect hidden = _toPixels.Bounds(border.Shrink(area)).Intersection(ToRect(_clip));
    const Rect cover{hidden.Min + CoverMargin, hidden.Max - CoverMargin};
    if (cover.Min.x < cover.Max.x && cover.Min.y < cover.Max.y) _covers.push_back({cover, fansBefore});
}

void DrawList::Add(Command command) {
    if (command == Command::BeginMasked) ++_maskDepth;
    if (command == Command::EndMasked) --_maskDepth;
    Batches.push_back({command, nullptr, _clip});
}

void DrawList::AddFan(const TexturePtr& page, std::span<const Vec2> points, const Rect& area, const Rect& uv,
                      Color tint) {
    if (points.size() < 3 || area.IsEmpty()) return;
    if (page) NoteScale(*page, area, uv);
    const Pixel shade = Shade(tint);
    std::vector<Vertex> fan;
    fan.reserve(points.size());
    for (const Vec2& point : points) {
        fan.push_back(
            {_toPixels.Point(point), shade, uv.PointAt(glm::clamp((point - area.Min) / area.Size(), 0.0f, 1.0f))});
    }
    if (Inside(ToRect(_clip), BoundsOf(fan))) return AddClipped(page, fan);
    // A fan need not be convex: the clip cuts each of its triangles on its own.
    for (std::size_t i = 2; i < fan.size(); ++i) AddClipped(page, std::array{fan[0], fan[i - 1], fan[i]});
}

// What the clip cuts is cut here, in the triangles themselves, rather than by the graphics card: every batch of
// triangles then has the whole picture for its clip, and batches with the same page wherever it lies. Each tint and
// texture coordinate is an affine function of the position across a convex polygon, so the cut covers the same pixels
// in the same colours, but for a step of rounding where a turned texture is filtered between other corners.
void DrawList::AddClipped(const TexturePtr& page, std::span<const Vertex> polygon) {
    const Rect clip = ToRect(_clip);
    if (clip.IsEmpty()) return;
    const Rect bounds = BoundsOf(polygon);
    if (!bounds.Overlaps(clip)) return;
    // The edges of the picture cut what reaches past them anyway.
    const bool isWhole = _clip == PixelRect{0, 0, Width, Height};
    if (isWhole || Inside(clip, bounds)) {
        Vertices.insert(Vertices.end(), polygon.begin(), polygon.end());
        return CloseFan(page, static_cast<int>(polygon.size()), bounds);
    }
    // One edge of the clip at a time: what lies beyond it is cut away.
    std::vector<Vertex> kept(polygon.begin(), polygon.end()), next;
    const auto cut = [&](int axis, float edge, bool keepsBelow) {
        const auto isIn = [&](const Vertex& vertex) {
            return keepsBelow ? vertex.Position[axis] <= edge : vertex.Position[axis] >= edge;
        };
        next.clear();
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const Vertex& from = kept[i];
            const Vertex& to = kept[(i + 1) % kept.size()];
            if (isIn(from)) next.push_back(from);
            if (isIn(from) == isIn(to)) continue;
            const float share = (edge - from.Position[axis]) / (to.Position[axis] - from.Position[axis]);
            Vertex between{glm::mix(from.Position, to.Position, share), from.Tint, glm::mix(from.Uv, to.Uv, share)};
            between.Position[axis] = edge;
            next.push_back(between);
        }
        kept.swap(next);
    };
    cut(0, clip.Min.x, false);
    cut(0, clip.Max.x, true);
    cut(1, clip.Min.y, false);
    cut(1, clip.Max.y, true);
    if (kept.size() < 3) return;
    Vertices.insert(Vertices.end(), kept.begin(), kept.end());
    CloseFan(page, static_cast<int>(kept.size()), BoundsOf(kept));
}

void DrawList::CloseFan(const TexturePtr& page, int vertexCount, const Rect& bounds) {
    const PixelRect whole{0, 0, Width, Height};
    const bool joinsLast = !Batches.empty() && Batches.back().What == Command::Triangles && Batches.back().Page == page;
    if (!joinsLast) {
        Batches.push_back({Command::Triangles, page, whole, static_cast<int>(Vertices.size()) - vertexCount,
                           static_cast<int>(Indices.size())});
    }
    const int first = Batches.back().VertexCount;
    _fans.push_back(
        {static_cast<int>(Batches.size()) - 1, static_cast<int>(Vertices.size()) - vertexCount, vertexCount, bounds});
    Batches.back().VertexCount += vertexCount;
    for (int i = 2; i < vertexCount; ++i) Indices.insert(Indices.end(), {first, first + i - 1, first + i});
    Batches.back().IndexCount += 3 * (vertexCount - 2);
}

Rect DrawList::BoundsOf(std::span<const Vertex> vertices) {
    Rect bounds{vertices.front().Position, vertices.front().Position};
    for (const Vertex& vertex : vertices.subspan(1)) {
        bounds.Min = glm::min(bounds.Min, vertex.Position);
        bounds.Max = glm::max(bounds.Max, vertex.Position);
    }
    return bounds;
}

Rect DrawList::BoundsOf(const Batch& batch) const {
    return BoundsOf(std::span(Vertices).subspan(batch.FirstVertex, batch.VertexCount));
}

void DrawList::DropHidden() {
    std::vector<bool> isHidden(_fans.size());
    bool isAnyHidden = false;
    for (const Cover& cover : _covers) {
        for (std::size_t fan = 0; fan < cover.FansBefore; ++fan) {
            if (!isHidden[fan] && Inside(cover.Area, _fans[fan].Bounds)) isHidden[fan] = isAnyHidden = true;
        }
    }
    if (!isAnyHidden) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    vertices.reserve(Vertices.size());
    indices.reserve(Indices.size());
    std::vector<Fan> fans;
    fans.reserve(_fans.size());
    std::size_t fan = 0;
    for (int index = 0; index < static_cast<int>(Batches.size()); ++index) {
        Batch batch = Batches[index];
        if (batch.What != Command::Triangles) {
            batches.push_back(batch);
            continue;
        }
        batch.FirstVertex = static_cast<int>(vertices.size());
        batch.FirstIndex = static_cast<int>(indices.size());
        batch.VertexCount = batch.IndexCount = 0;
        for (; fan < _fans.size() && _fans[fan].Batch == index; ++fan) {
            if (isHidden[fan]) continue;
            const Fan& kept = _fans[fan];
            fans.push_back(
                {static_cast<int>(batches.size()), static_cast<int>(vertices.size()), kept.VertexCount, kept.Bounds});
            vertices.insert(vertices.end(), Vertices.begin() + kept.FirstVertex,
                            Vertices.begin() + kept.FirstVertex + kept.VertexCount);
            for (int i = 2; i < kept.VertexCount; ++i) {
                indices.insert(indices.end(), {batch.VertexCount, batch.VertexCount + i - 1, batch.VertexCount + i});
            }
            batch.VertexCount += kept.VertexCount;
            batch.IndexCount += 3 * (kept.VertexCount - 2);
        }
        if (batch.VertexCount > 0) batches.push_back(batch);
    }
    Vertices = std::move(vertices);
    Indices = std::move(indices);
    Batches = std::move(batches);
    _fans = std::move(fans);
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

std::span<const DrawList::Fan> DrawList::FansOf(const Batch& batch) const {
    const auto first = std::ranges::lower_bound(_fans, batch.FirstVertex, {}, &Fan::FirstVertex);
    const auto last =
        std::ranges::lower_bound(first, _fans.end(), batch.FirstVertex + batch.VertexCount, {}, &Fan::FirstVertex);
    return {first, last};
}

bool DrawList::Overlap(const Batch& one, const Rect& oneBounds, const Batch& other, const Rect& otherBounds) const {
    // Beyond this many pairs of pictures the boxes around the batches answer alone.
    constexpr std::size_t MostPairs = 2048;
    if (!oneBounds.Overlaps(otherBounds)) return false;
    const std::span<const Fan> ones = FansOf(one), others = FansOf(other);
    if (ones.empty() || others.empty() || ones.size() * others.size() > MostPairs) return true;
    return std::ranges::any_of(ones, [&](const Fan& fan) {
        return fan.Bounds.Overlaps(otherBounds) &&
               std::ranges::any_of(others, [&](const Fan& drawn) { return drawn.Bounds.Overlaps(fan.Bounds); });
    });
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
    if (!_covers.empty()) DropHidden();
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
        const auto overlaps = [&](const Group& earlier) {
            for (std::size_t member = 0; member < earlier.Bounds.size(); ++member) {
                if (Overlap(batch, bounds, Batches[earlier.Members[member]], earlier.Bounds[member])) return true;
            }
            return false;
        };
        // The earliest group of its kind that it can reach, or else a group of its own as early as it can go: what
        // stands late stands in the way of what comes after.
        std::size_t into = groups.size(), earliest = groups.size();
        for (std::size_t at = groups.size(); at > barrier && groups.size() - at < Reach; --at) {
            const Group& earlier = groups[at - 1];
            if (earlier.Joined.Page == batch.Page && earlier.Joined.Clip == batch.Clip) into = at - 1;
            if (overlaps(earlier)) break;
            earliest = at - 1;
        }
        if (into == groups.size()) {
            into = earliest;
            groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(into), Group{batch, {}, {}});
        }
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
