/*
 * Converts pictures between PNG bytes and premultiplied pixels, and crops, scales and pastes them.
 * SDL decodes, encodes and stretches, working on surfaces that borrow a bitmap's own memory.
 * Straight colours belong to the PNG side: `FromPng` multiplies them by alpha unless told that
 * they are stored premultiplied, and `ToPng` divides alpha out again or drops it. Scaling works on
 * premultiplied bytes, so clear pixels do not bleed colour into their neighbours.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include "engine/core/math.h"
#include "engine/render/page_pixels.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The surface points at the bitmap's pixels without owning them, so the bitmap must outlive it.
// SDL takes a plain pointer, hence the cast; a surface over a const bitmap may only be read from.
Surface Wrap(const Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Data()), bitmap.Width(), bitmap.Height(), 32,
                                               bitmap.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
            &SDL_FreeSurface};
}

std::span<Pixel> PixelsOf(Bitmap& bitmap) {
    return {bitmap.Data(), static_cast<std::size_t>(bitmap.Width()) * bitmap.Height()};
}

std::uint8_t ToByte(float value) {
    // Clamped to [0, 255], where adding a half and truncating rounds to nearest.
    return static_cast<std::uint8_t>(Math::Clamp01(value) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

std::string Encode(SDL_Surface* surface) {
    std::string bytes;
    SDL_RWops stream{};
    stream.write = &AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 keeps SDL_image from closing the stream, which lives on the stack and has no close
    // function. A null surface throws here too, so callers pass theirs unchecked.
    if (!surface || IMG_SavePNG_RW(surface, &stream, 0) != 0) throw std::runtime_error(SDL_GetError());
    return bytes;
}

// Premultiplied colours are already the picture over black.
std::string ToRgbPng(const Bitmap& bitmap) {
    const Surface rgba = Wrap(bitmap);
    if (!rgba) throw std::runtime_error(SDL_GetError());
    const Surface rgb(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0), &SDL_FreeSurface);
    return Encode(rgb.get());
}

}  // namespace

// The colour (1, 0.5, 0, 0.5) becomes the bytes 128, 64, 0, 128.
Pixel Pixel::From(Color color) {
    const float alpha = Math::Clamp01(color.A);
    return {ToByte(color.R * alpha), ToByte(color.G * alpha), ToByte(color.B * alpha), ToByte(alpha)};
}

Color Pixel::ToColor() const {
    const float alpha = A;
    // Alpha 0 has no colour to recover, and would divide by zero.
    return A == 0 ? Color::Clear() : Color{R / alpha, G / alpha, B / alpha, alpha / 255};
}

// Negative sizes count as 0 and give an empty picture.
Bitmap::Bitmap(int width, int height, Color fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, Pixel::From(fill)) {}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes, Alpha stored) {
    // The decoder tries every format it knows whatever the type it is given, so the signature is checked here.
    static constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.starts_with(Signature)) return std::nullopt;
    const Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), 1, "PNG"), &SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    Bitmap bitmap(decoded->w, decoded->h);
    // Blending would multiply the colours by alpha during the blit, and the loop below would do it
    // a second time.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, Wrap(bitmap).get(), nullptr);
    if (stored == Alpha::Premultiplied) return bitmap;
    for (Pixel& p : PixelsOf(bitmap))
        p = Pixel::From(Color{1.0f * p.R, 1.0f * p.G, 1.0f * p.B, 1.0f * p.A} * (1 / 255.0f));
    return bitmap;
}

std::string Bitmap::ToPng(Channels channels) const {
    if (channels == Channels::Rgb) return ToRgbPng(*this);
    Bitmap straight = *this;
    for (Pixel& pixel : PixelsOf(straight)) {
        if (pixel.A == 255) continue;
        const Color color = pixel.ToColor();
        pixel = {ToByte(color.R), ToByte(color.G), ToByte(color.B), pixel.A};
    }
    return Encode(Wrap(straight).get());
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    // Pasting at the negated corner brings that corner to 0, 0; pixels that the paste does not
    // reach stay clear.
    Bitmap part(area.Width, area.Height);
    part.Paste(*this, -area.X, -area.Y);
    return part;
}

Bitmap Bitmap::Scaled(int width, int height) const {
    // A linear stretch skips pixels below half size, so a long way down is gone in steps.
    if (width > 0 && height > 0 && (width * 2 < _width || height * 2 < _height)) {
        // From 1000 wide to 100 it goes by 500, 250 and 125. Halves are rounded up, so no step
        // falls below half the size before it and the inner call stretches directly.
        return Scaled(std::max(width, (_width + 1) / 2), std::max(height, (_height + 1) / 2)).Scaled(width, height);
    }
    Bitmap scaled(width, height);
    if (_pixels.empty() || scaled._pixels.empty()) return scaled;
    SDL_SoftStretchLinear(Wrap(*this).get(), nullptr, Wrap(scaled).get(), nullptr);
    return scaled;
}

Bitmap Bitmap::Averaged(int width, int height) const {
    // Averaging only shrinks; growth on either side, or an empty picture, goes to `Scaled`.
    if (_pixels.empty() || width <= 0 || height <= 0 || width > _width || height > _height) {
        return Scaled(width, height);
    }
    return AveragedDown(Data(), _width, _height, _width, width, height);
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
    // A picture 4 wide pasted at x = -1 gives left 0 and right 3: its columns 1 to 3 land in
    // columns 0 to 2.
    const int left = std::max(x, 0), right = std::min(x + other._width, _width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + other._height, _height); ++row) {
        std::copy_n(&other.At(left - x, row - y), right - left, &At(left, row));
    }
}

}  // namespace Engine
