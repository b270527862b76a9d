#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

/// A colour as it is stored and drawn: premultiplied bytes.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// Whole pixels, counted from the top left.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, top row first.
class Bitmap {
public:
    enum class Alpha { Straight, Premultiplied };
    /// What a PNG keeps: `Rgb` drops the alpha, showing the picture over black.
    enum class Channels { Rgba, Rgb };

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear());
    /// Nothing when the bytes are not a PNG.
    static std::optional<Bitmap> FromPng(std::string_view bytes, Alpha stored = Alpha::Straight);
    std::string ToPng(Channels channels = Channels::Rgba) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels.at(static_cast<std::size_t>(y) * _width + x); }
    const Pixel& At(int x, int y) const { return _pixels.at(static_cast<std::size_t>(y) * _width + x); }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }

    /// What lies outside the picture comes out clear.
    Bitmap Cropped(PixelRect area) const;
    Bitmap Scaled(int width, int height) const;
    /// Smaller: each pixel the mean of the area of this one that it covers, as much as each pixel lies in it.
    Bitmap Averaged(int width, int height) const;
    /// Replaces the pixels from there on.
    void Paste(const Bitmap& other, int x, int y);

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace Engine
