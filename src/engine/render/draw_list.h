#pragma once

#include <span>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace Engine {

/// How a picture covers an area of another size.
NAMED_ENUM(DrawMode, Simple, Sliced, Tiled);

/// The triangles of one picture, in its pixels and in drawing order, gathered into as few draw calls as that allows.
class DrawList {
public:
    struct Vertex {
        Vec2 Position;
        Pixel Tint;
        Vec2 Uv;
    };
    /// What is drawn between `BeginMasked` and `BeginShape` shows where that between `BeginShape` and `EndMasked`
    /// would.
    enum class Command { Triangles, BeginMasked, BeginShape, EndMasked };
    struct Batch {
        Command What = Command::Triangles;
        TexturePtr Page;
        PixelRect Clip;
        /// Indices count from the batch's first vertex.
        int FirstVertex = 0;
        int FirstIndex = 0;
        int VertexCount = 0;
        int IndexCount = 0;
    };

    /// Empties the list, for a picture of that size which shows that part of the world.
    void Begin(const Rect& view, int width, int height, Color background);

    /// What the following calls are relative to, and the alpha that multiplies their tints.
    void SetTransform(const Affine& localToWorld) { _toPixels = _worldToPixels * localToWorld; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// Light adds to what is behind it, and hides nothing.
    void SetAdditive(bool isAdditive) { _isAdditive = isAdditive; }
    void SetClip(const Rect& worldRect);
    /// How many pixels one local unit is high.
    float PixelsPerUnit() const { return glm::length(_toPixels.Y); }

    void AddQuad(const TexturePtr& page, const Rect& area, const Rect& uv, Color tint);
    /// `unitsPerArtUnit` sizes the border of a sliced or tiled sprite, and its tiles. Tiles are shifted by
    /// `tileOffset` (in tiles), so that what shows at a point is the texture that far on.
    void AddSprite(const Sprite& sprite, const Rect& area, Color tint, DrawMode mode = DrawMode::Simple,
                   float unitsPerArtUnit = 1, Vec2 tileOffset = {});
    /// A fan around the first point. Each point's place in `area` picks its place in `uv`.
    void AddFan(const TexturePtr& page, std::span<const Vec2> points, const Rect& area, const Rect& uv, Color tint);
    void Add(Command command);
    /// Moves each batch back into the earliest one of its page that nothing drawn since overlaps, or else as far
    /// back as it can go, which leaves the picture as it was in fewer draw calls. A list that `KeepsSources` keeps
    /// its order.
    void Gather();

    int DrawCalls() const { return static_cast<int>(Batches.size()); }
    /// The nodes whose triangles reach into the area (pixels from the top left), back to front. Only a list that
    /// `KeepsSources` knows them.
    std::vector<Ref<Node>> NodesDrawnIn(const PixelRect& area) const;

    /// One picture's share of the vertices.
    struct Source {
        Ref<Node> Of;
        int FirstVertex = 0;
        int VertexCount = 0;
    };
    /// Set before drawing, for a picture that must be able to say what went into it.
    bool KeepsSources = false;
    /// Set before drawing, for a picture taken once (a camera's `Capture`): it draws each page as the graphics card
    /// holds it for the screen, and sizes only the pages that no screen has drawn yet.
    bool IsTakenOnce = false;
    std::vector<Source> Sources;

    int Width = 0;
    int Height = 0;
    Color Background;
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
    std::vector<Batch> Batches;

private:
    Pixel Shade(Color tint) const;
    void AddCorners(const TexturePtr& page, const Rect& area, const Rect& uv, Color tint);
    /// Tells the page how large its pixels show, from a part of it (`uv`) that covers `area`, or from how many of its
    /// pixels make one local unit.
    void NoteScale(Texture& page, const Rect& area, const Rect& uv) const;
    void NoteScale(Texture& page, Vec2 pagePixelsPerUnit) const;
    /// Adds the part of a convex polygon that lies within the clip.
    void AddClipped(const TexturePtr& page, std::span<const Vertex> polygon);
    /// Makes triangles of the last vertices, which lie within `bounds` (pixels).
    void CloseFan(const TexturePtr& page, int vertexCount, const Rect& bounds);
    static Rect BoundsOf(std::span<const Vertex> vertices);
    Rect BoundsOf(const Batch& batch) const;
    /// Leaves out the triangles that a later opaque area hides wholly.
    void DropHidden();
    void JoinMasks();

    /// Where one fan's triangles lie in its batch, and in the picture.
    struct Fan {
        int Batch = 0;
        int FirstVertex = 0;
        int VertexCount = 0;
        Rect Bounds;
    };
    std::span<const Fan> FansOf(const Batch& batch) const;
    /// Whether two batches draw over the same pixels, as far as the boxes around their pictures tell.
    bool Overlap(const Batch& one, const Rect& oneBounds, const Batch& other, const Rect& otherBounds) const;

    /// An area that hides whatever was drawn before it, and the number of fans drawn before it.
    struct Cover {
        Rect Area;
        std::size_t FansBefore = 0;
    };
    std::vector<Fan> _fans;  // In the order of their vertices.
    std::vector<Cover> _covers;
    int _maskDepth = 0;

    Affine _worldToPixels;
    Affine _toPixels;
    PixelRect _clip;
    float _alpha = 1;
    bool _isAdditive = false;
};

}  // namespace Engine
