#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/render/bitmap.h"

namespace Engine {

/// Premultiplied pixels, `pitch` of them to a row, averaged down to a smaller size: each pixel of the result is the
/// mean of the area that it covers, as much as each pixel lies in it. `Bitmap::Averaged` is the same for a bitmap.
Bitmap AveragedDown(const Pixel* pixels, int fromWidth, int fromHeight, int pitch, int width, int height);
/// The same a row at a time, each handed to `take` as it is made, top row first. The rows are asked of `rowAt` top to
/// bottom, a row never after one below it, so that they may come from a picture that is read a band at a time.
void AveragedDown(const std::function<const Pixel*(int y)>& rowAt, int fromWidth, int fromHeight, int width, int height,
                  const std::function<void(int y, const Pixel* row)>& take);

/// The PNGs that the bake writes a page in: one for the whole page, or horizontal strips, top first, each `StripRows`
/// rows tall but the last, which holds what is left.
struct PageFiles {
    std::vector<std::filesystem::path> Files;
    int StripRows = 0;  ///< 0 when one file holds the whole page

    PageFiles() = default;
    /// A page in the one file at that path.
    PageFiles(std::filesystem::path file) { Files.push_back(std::move(file)); }
    PageFiles(std::vector<std::filesystem::path> strips, int stripRows)
        : Files(std::move(strips)), StripRows(stripRows) {}

    /// The first of them; empty for none.
    std::filesystem::path First() const { return Files.empty() ? std::filesystem::path() : Files.front(); }
    /// Whether there are as many files as a page `height` tall is written in.
    bool Fits(int height) const;
    /// The rows of the page that file `index` holds, top and count, for a page `height` tall.
    std::pair<int, int> RowsOf(std::size_t index, int height) const;
};

/// A band of a page's rows straight from the decoder: `Rows` rows from row `Top` on, premultiplied, `Pitch` to a row.
struct PageBand {
    int Top = 0;
    int Rows = 0;
    const Pixel* Pixels = nullptr;
    int Pitch = 0;
};

/// Decodes a baked page, `whole` in size, one file at a time, and hands each band to `use` straight from the decoder,
/// top first, so that no more than one file's pixels are held at once. False when a file is missing or is not an RGBA
/// PNG of its size, and then nothing is handed; false also when one turns out not to decode, after the bands above.
bool ReadPage(const PageFiles& files, glm::ivec2 whole, const std::function<void(const PageBand& band)>& use);
/// The same at `size` (averaged down when smaller), a row at a time, each handed to `take` as it is made.
bool ReadPageAt(const PageFiles& files, glm::ivec2 whole, glm::ivec2 size,
                const std::function<void(int y, const Pixel* row)>& take);

}  // namespace Engine
