/*
 * Compares colours channel by channel and makes resized textures by reading a texture into a
 * bitmap, scaling that and building a new texture from it.
 */
#include "foundation/lib/graphics_extensions.h"

namespace Quillmoor {
namespace {

Bitmap Scaled(const Bitmap& source, int width, int height, TextureExtensions::FilterMode mode) {
    if (mode != TextureExtensions::FilterMode::Point) return source.Scaled(width, height);
    Bitmap scaled(width, height);
    for (int y = 0; y < height; ++y) {
        // Integer division picks one source pixel and stays inside the source: from 4 wide to 2, x
        // = 1 reads column 2.
        for (int x = 0; x < width; ++x)
            scaled.At(x, y) = source.At(x * source.Width() / width, y * source.Height() / height);
    }
    return scaled;
}

}  // namespace

bool ColorExtensions::IsApproximately(Color a, Color b) {
    // 0.5 and 0.501 both round to 128 and so match.
    const auto isSame = [](float one, float other) { return Math::Round(one * 256) == Math::Round(other * 256); };
    return isSame(a.R, b.R) && isSame(a.G, b.G) && isSame(a.B, b.B) && isSame(a.A, b.A);
}

TexturePtr TextureExtensions::CopyAndScale(Texture& texture, int width, int height, FilterMode mode) {
    return Texture::FromBitmap(Scaled(texture.Read(), width, height, mode));
}

TexturePtr TextureExtensions::CopyAndScaleArea(Texture& texture, int width, int height, PixelRect area,
                                               FilterMode mode) {
    // Cropping comes first, so width and height are the size of the finished area.
    return Texture::FromBitmap(Scaled(texture.Read().Cropped(area), width, height, mode));
}

void TextureExtensions::Scale(Texture& texture, int width, int height, FilterMode mode) {
    texture = *CopyAndScale(texture, width, height, mode);
}

}  // namespace Quillmoor
