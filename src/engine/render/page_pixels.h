#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/bitmap.h"

namespace Engine {

/// Premultiplied pixels, `pitch` of them to a row, averaged down to a smaller size: each pixel of the result is the
/// mean of the area that it covers, as much as each pixel lies in it. `Bitmap::Averaged` is the same for a bitmap.
Bitmap AveragedDown(const Pixel* pixels, int fromWidth, int fromHeight, int pitch, int width, int height);
/// The same a row at a time, each handed to `take` as it is made, top row first.
void AveragedDown(const Pixel* pixels, int fromWidth, int fromHeight, int pitch, int width, int height,
                  const std::function<void(int y, const Pixel* row)>& take);

/// Decodes a baked page's PNG, `whole` in size, and hands its pixels (premultiplied, `pitch` to a row) to `use`
/// straight from the decoder, so that a page is never held twice on its way to the graphics card. False, with
/// nothing handed, when it is not an RGBA PNG of that size.
bool ReadPage(const std::filesystem::path& file, glm::ivec2 whole,
              const std::function<void(const Pixel* pixels, int pitch)>& use);

}  // namespace Engine
