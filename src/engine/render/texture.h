#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <future>
#include <limits>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/page_pixels.h"

struct SDL_Texture;

namespace Engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture for the graphics card, which gets it when it is first drawn. Until then it costs nothing.
class Texture {
public:
    /// A premultiplied page that the bake wrote, in one PNG or in strips.
    static TexturePtr FromFile(PageFiles files, int width, int height);
    static TexturePtr FromBitmap(Bitmap bitmap);
    /// A picture of white at each pixel's coverage, as glyphs are drawn: a quarter of a bitmap's size while it waits
    /// to go to the graphics card again. It starts clear; `EditCoverage` draws on it.
    static TexturePtr FromCoverage(int width, int height);
    /// One that a camera can draw into.
    static TexturePtr Target(int width, int height);
    static const TexturePtr& White();
    /// Lets go of the graphics card's copies of the pictures from files and bitmaps that no draw has used in the last
    /// `frames` frames; they go to the card again when next drawn. Targets keep theirs. Returns the bytes let go.
    static std::size_t PutAwayUndrawn(std::int64_t frames);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return Vec2(_width, _height); }
    bool IsLoaded() const { return _handle != nullptr; }
    /// Lets go of the graphics card's copy. A picture from a file or a bitmap keeps what it comes from and goes to
    /// the card again when it is next drawn; a target's pixels are gone, and it starts clear.
    void Unload();
    /// The frame in which it last went to the graphics card to be drawn; -1 before the first time.
    std::int64_t LastDrawn() const { return _lastDrawn; }
    /// The PNGs it comes from; none for a picture made at run time.
    const PageFiles& Files() const { return _files; }

    /// Tells a page that a picture draws it with that many of the picture's pixels to one of its own (0.5 at half
    /// size), so that a page read from a file goes to the graphics card no larger than it is shown.
    void NoteDrawnScale(float scale) {
        // A picture shrunk to a few pixels, as on the first frame of a pop-up or when scaled away to hide, shows no
        // detail that mipmap levels could keep.
        if (scale < SmallestNotedScale) return;
        _largestScale = std::max(_largestScale, scale);
        _smallestScale = std::min(_smallestScale, scale);
    }
    /// Whether anything has told it a scale that it is drawn at.
    bool HasDrawnScale() const { return _largestScale > 0; }
    /// The share of each side of a page read from a file that the graphics card holds: 1 for all of it, and 0 before
    /// it is there.
    float UploadedScale() const { return _handle ? _uploadedScale : 0; }
    /// The pixels across and down that the graphics card holds of it, or held when it was last there.
    glm::ivec2 CardSize() const;

    /// A copy of the pixels, whatever the kind of texture.
    Bitmap Read();
    /// The pixels to change; what is changed before the next draw shows. From then on the texture is a bitmap.
    Bitmap& Edit();
    /// The coverage of a picture made `FromCoverage`, a byte a pixel, row by row from the top; what is changed before
    /// the next draw shows.
    std::uint8_t* EditCoverage();

private:
    friend class Display;
    static constexpr float SmallestNotedScale = 1.0f / 32;
    /// Rows of a picture made `FromCoverage` as premultiplied white at each pixel's coverage, `rows` from `top` on.
    void WhiteAtCoverage(int top, int rows, Pixel* pixels) const;
    enum class Source { File, Bitmap, Coverage, Target };

    Source _source = Source::Bitmap;
    int _width = 0;
    int _height = 0;
    PageFiles _files;
    Bitmap _bitmap;
    std::vector<std::uint8_t> _coverage;
    bool _isChanged = false;
    std::int64_t _lastDrawn = -1;
    // A page's pixels at the size that it goes to the card, read on another thread; shared, as a texture can be copied.
    std::shared_ptr<std::future<Bitmap>> _readAhead;
    float _largestScale = 0;
    float _smallestScale = std::numeric_limits<float>::infinity();
    float _uploadedScale = 0;
    int _mipmapLevels = 0;
    std::shared_ptr<SDL_Texture> _handle;
};

}  // namespace Engine
