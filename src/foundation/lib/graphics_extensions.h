#pragma once

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {

namespace AlphaExtensions {
/// Keeps the colour and sets its opacity; nothing when the graphic is gone.
template <class T>
void SetAlpha(const Ref<T>& graphic, float alpha) {
    if (graphic) graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
}
}  // namespace AlphaExtensions

namespace ColorExtensions {
/// Equal to a 256th in every channel.
bool IsApproximately(Color a, Color b);
}  // namespace ColorExtensions

namespace TextureExtensions {

/// `Point` keeps hard edges; the others blend.
enum class FilterMode { Point, Bilinear, Trilinear };

TexturePtr CopyAndScale(Texture& texture, int width, int height, FilterMode mode = FilterMode::Trilinear);
TexturePtr CopyAndScaleArea(Texture& texture, int width, int height, PixelRect area,
                            FilterMode mode = FilterMode::Trilinear);
void Scale(Texture& texture, int width, int height, FilterMode mode = FilterMode::Trilinear);

}  // namespace TextureExtensions
}  // namespace Quillmoor
