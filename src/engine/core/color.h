#pragma once

#include <optional>
#include <string_view>

namespace Engine {

class Archive;

/// Red, green, blue and alpha from 0 to 1, not premultiplied. The default is white, which as a tint changes nothing.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
    static std::optional<Color> ParseHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator+(Color o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(Color o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float f) const { return {R * f, G * f, B * f, A * f}; }
    bool operator==(const Color&) const = default;
};

/// In files a colour is a name from the theme or hex digits, either optionally followed by an alpha ("cocoa 0.5"), or
/// a list of four numbers.
void Transfer(Archive& archive, Color& color);

}  // namespace Engine
