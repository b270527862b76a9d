/*
 * Keeps what a texture is made of (files, a bitmap or coverage bytes) apart from its copy on the
 * graphics card, so that the copy can be dropped and made again. The factories all start from
 * Target and then set their own source; all but Target also put the texture on a shared shelf,
 * which PutAwayUndrawn goes through. Read picks its way by the source, and Edit turns any kind
 * into a bitmap.
 */
#include "engine/render/texture.h"

#include <chrono>
#include <cmath>
#include <mutex>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/display.h"

namespace Engine {
namespace {

// The pictures that can go to the graphics card again from what they are made of, for `PutAwayUndrawn`.
struct Shelf {
    std::mutex Mutex;
    // Weak, so that the shelf keeps no texture alive; PutAwayUndrawn drops the entries whose
    // texture is gone.
    std::vector<std::weak_ptr<Texture>> All;

    static Shelf& Get() {
        static Shelf shelf;
        return shelf;
    }

    void Add(const TexturePtr& texture) {
        const std::scoped_lock lock(Mutex);
        All.push_back(texture);
    }
};

}  // namespace

TexturePtr Texture::FromFile(PageFiles files, int width, int height) {
    const TexturePtr texture = Target(width, height);
    texture->_source = Source::File;
    texture->_files = std::move(files);
    Shelf::Get().Add(texture);
    return texture;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
    const TexturePtr texture = Target(bitmap.Width(), bitmap.Height());
    texture->_source = Source::Bitmap;
    texture->_bitmap = std::move(bitmap);
    Shelf::Get().Add(texture);
    return texture;
}

TexturePtr Texture::FromCoverage(int width, int height) {
    const TexturePtr texture = Target(width, height);
    texture->_source = Source::Coverage;
    texture->_coverage.assign(static_cast<std::size_t>(width) * height, 0);
    Shelf::Get().Add(texture);
    return texture;
}

TexturePtr Texture::Target(int width, int height) {
    const auto texture = std::make_shared<Texture>();
    texture->_source = Source::Target;
    texture->_width = width;
    texture->_height = height;
    return texture;
}

const TexturePtr& Texture::White() {
    // One white pixel leaves the look of a quad to its colour alone, as for a LineRenderer without
    // a picture.
    struct WhiteTexture : Object {
        TexturePtr Value = FromBitmap(Bitmap(1, 1, Color::White()));
    };
    return Runtime::Get<WhiteTexture>().Value;
}

glm::ivec2 Texture::CardSize() const {
    // Rounds up and stays at 1 or more: 101 pixels at scale 0.5 give 51. The full size stands for
    // a file's page until a scale is known.
    if (_source != Source::File || _uploadedScale <= 0) return {_width, _height};
    return {std::max(1, static_cast<int>(std::ceil(static_cast<float>(_width) * _uploadedScale))),
            std::max(1, static_cast<int>(std::ceil(static_cast<float>(_height) * _uploadedScale)))};
}

void Texture::Unload() {
    _handle = nullptr;
}

std::size_t Texture::PutAwayUndrawn(std::int64_t frames) {
    Shelf& shelf = Shelf::Get();
    const std::scoped_lock lock(shelf.Mutex);
    std::size_t bytes = 0;
    std::erase_if(shelf.All, [&](const std::weak_ptr<Texture>& entry) {
        const TexturePtr texture = entry.lock();
        if (!texture) return true;
        // With 60 frames, a texture last drawn in frame 100 stays through frame 160 and can go
        // from 161 on.
        if (texture->_source == Source::Target || texture->_lastDrawn + frames >= Time::Frame()) return false;
        if (texture->IsLoaded()) {
            // Must be counted before Unload, while the texture still has a copy to count.
            bytes += sizeof(Pixel) * texture->CardSize().x * texture->CardSize().y;
            texture->Unload();
        }
        // Nor is what was read ahead for a screen that closed before it was drawn kept.
        if (texture->_readAhead &&
            texture->_readAhead->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            // The wait of zero seconds only asks: a read that is still running is left for a later
            // call.
            texture->_readAhead = nullptr;
        }
        return false;
    });
    return bytes;
}

Bitmap Texture::Read() {
    if (_source == Source::Bitmap) return _bitmap;
    if (_source == Source::Coverage) {
        Bitmap bitmap(_width, _height);
        WhiteAtCoverage(0, _height, bitmap.Data());
        return bitmap;
    }
    // A target's pixels live on the card alone, so without a handle there is nothing to read back.
    if (_source == Source::Target) return _handle ? Display::Get().ReadBack(*this) : Bitmap(_width, _height);
    Bitmap page(_width, _height);
    bool isRead = _files.Fits(_height);
    for (std::size_t i = 0; isRead && i < _files.Files.size(); ++i) {
        const auto [top, rows] = _files.RowsOf(i, _height);
        const auto band =
            Bitmap::FromPng(Engine::Files::Read(_files.Files[i]).value_or(""), Bitmap::Alpha::Premultiplied);
        // Each strip must have the page's full width and exactly the rows expected of it. The
        // first that does not ends the loop, and the half-filled page is not returned.
        isRead = band && band->Width() == _width && band->Height() == rows;
        for (int y = 0; isRead && y < rows; ++y) std::copy_n(&band->At(0, y), _width, &page.At(0, top + y));
    }
    if (isRead) return page;
    Log::Warning("The picture {0} cannot be read", _files.First().string());
    // Still has the texture's size, so that Edit and other callers can go on with it.
    return {_width, _height};
}

void Texture::WhiteAtCoverage(int top, int rows, Pixel* pixels) const {
    const auto from = _coverage.begin() + static_cast<std::ptrdiff_t>(top) * _width;
    // The same value in all four channels is premultiplied white: a cover of 128 becomes 128, 128,
    // 128, 128.
    std::transform(from, from + static_cast<std::ptrdiff_t>(rows) * _width, pixels,
                   [](std::uint8_t cover) { return Pixel{cover, cover, cover, cover}; });
}

// The flag is raised here and not by the writes, so call this for each round of changes. After
// Edit the coverage is gone and this has nothing to give.
std::uint8_t* Texture::EditCoverage() {
    _isChanged = true;
    return _coverage.data();
}

Bitmap& Texture::Edit() {
    if (_source != Source::Bitmap) {
        // Read comes first, as it goes by the old source and, for a target, needs the handle that
        // is dropped below.
        _bitmap = Read();
        _source = Source::Bitmap;
        _coverage = {};
        _handle = nullptr;
    }
    _isChanged = true;
    return _bitmap;
}

}  // namespace Engine
