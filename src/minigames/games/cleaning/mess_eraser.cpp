/*
 * Wipes a mess picture with a brush whose alpha is a ceiling: under it the picture keeps at most
 * that much alpha, so the brush's transparent parts clean most. Stroke lays stamps along a line,
 * Stamp changes the pixels and returns how many it cleared, and CountOpaque measures what is still
 * visible.
 */
#include "minigames/games/cleaning/mess_eraser.h"

#include <algorithm>
#include <cmath>

namespace Purrlane::MessEraser {
namespace {

constexpr float Fraction(std::uint8_t alpha) {
    return static_cast<float>(alpha) / 255;
}

/// Lowers a premultiplied pixel's alpha, and its colour with it.
void LowerAlpha(Pixel& pixel, std::uint8_t alpha) {
    // Needs a pixel alpha above zero, which Stamp ensures by passing only pixels more opaque than
    // the brush. Colour 200 at alpha 255, lowered to 128, becomes 100.
    const auto scaled = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * alpha / pixel.A); };
    pixel = {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), alpha};
}

}  // namespace

int CountOpaque(const Bitmap& mess) {
    const Pixel* pixels = mess.Data();
    return static_cast<int>(std::count_if(pixels, pixels + static_cast<std::size_t>(mess.Width()) * mess.Height(),
                                          [](const Pixel& pixel) { return Fraction(pixel.A) > OpaqueAlpha; }));
}

int Stamp(Bitmap& mess, const Bitmap& brush, int x, int y) {
    // Half the width serves as the reach in both directions, so the brush must be at least as high
    // as it is wide.
    const int halfWidth = brush.Width() / 2;
    const int x0 = std::max(x - halfWidth, 0), x1 = std::min(x + halfWidth, mess.Width());
    const int y0 = std::max(y - halfWidth, 0), y1 = std::min(y + halfWidth, mess.Height());
    const int width = x1 - x0, height = y1 - y0;
    if (width < 1 || height < 1) return 0;
    // Cut off at an edge, the stamp takes the side of the brush that still lies over the picture.
    const int brushX = x > mess.Width() / 2 ? 0 : brush.Width() - width;
    const int brushY = y > mess.Height() / 2 ? 0 : brush.Height() - height;
    int wiped = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            Pixel& pixel = mess.At(x0 + column, y0 + row);
            const std::uint8_t brushAlpha = brush.At(brushX + column, brushY + row).A;
            if (pixel.A <= brushAlpha) continue;
            if (Fraction(brushAlpha) < AcceptanceAlpha) {
                pixel = {};
                ++wiped;
            } else {
                LowerAlpha(pixel, brushAlpha);
            }
        }
    }
    return wiped;
}

int Stroke(Bitmap& mess, const Bitmap& brush, Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    int wiped = 0;
    // The end point itself gets no stamp: a length of 2.5 spacings gives stamps at 0, 1 and 2. A
    // stroke of no length does nothing, which also keeps the division below from meeting zero.
    for (int stamp = 0; static_cast<float>(stamp) * StampSpacing < length; ++stamp) {
        const float step = static_cast<float>(stamp) * StampSpacing;
        const Vec2 centre = from + (to - from) * std::min(step / length, 1.0f);
        wiped += Stamp(mess, brush, static_cast<int>(centre.x), static_cast<int>(centre.y));
    }
    return wiped;
}

}  // namespace Purrlane::MessEraser
