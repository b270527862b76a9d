#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

/// A family of the system's fonts, with others standing in for the letters that it lacks. All lengths are in ems.
class Font {
public:
    static constexpr std::string_view DefaultFamily = "Quicksand:bold";

    struct Glyph {
        int Face;
        unsigned Index;
        Vec2 Position;
    };
    struct Run {
        std::vector<Glyph> Glyphs;
        float Width = 0;
    };
    struct Picture {
        TexturePtr Page;
        Rect Uv;
        /// Around the glyph's origin on the baseline.
        Rect Bounds;
    };

    /// `family` is a fontconfig name: "Noto Sans Thai:bold".
    static Run Shape(const std::string& family, std::string_view text);
    /// The glyph, grown by `outline`, sharp enough for that many pixels to the em. Valid until the next call.
    static const Picture& Draw(const Glyph& glyph, float pixelsPerEm, float outline);
};

/// Text broken into lines, in ems.
struct TextBlock {
    /// Without a width (0) only line feeds break. A word wider than the line is cut.
    static TextBlock Of(const std::string& family, const std::string& text, float maxWidth);

    std::vector<Font::Run> Lines;
    float Width = 0;
    bool CutsWords = false;
};

}  // namespace Engine
