#include "engine/render/page_pixels.h"

#include <SDL_image.h>

#include <array>
#include <cmath>

#include "engine/core/files.h"

namespace Engine {
namespace {

constexpr int WeightBits = 14;
constexpr int MostTaps = 18;

/// The pixels of one axis that a smaller picture's pixel covers, and how much of each, in parts of 2^WeightBits.
struct Taps {
    int First = 0;
    int Count = 0;
    std::array<std::uint32_t, MostTaps> Weights{};
};

std::vector<Taps> TapsFor(int from, int to) {
    std::vector<Taps> taps(to);
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double start = i * step, end = std::min<double>(from, (i + 1) * step);
        Taps& these = taps[i];
        these.First = std::min(static_cast<int>(start), from - 1);
        std::uint32_t total = 0;
        std::size_t largest = 0;
        for (int pixel = these.First; pixel < end && these.Count < MostTaps; ++pixel) {
            const double share = (std::min<double>(pixel + 1, end) - std::max<double>(pixel, start)) / step;
            const auto weight = static_cast<std::uint32_t>(std::lround(share * (1 << WeightBits)));
            if (weight > these.Weights[largest]) largest = these.Count;
            these.Weights[these.Count++] = weight;
            total += weight;
        }
        // What rounding left over goes to the pixel that counts most, so that a flat colour stays as it was.
        these.Weights[largest] += (1U << WeightBits) - total;
    }
    return taps;
}

}  // namespace

Bitmap AveragedDown(const Pixel* pixels, int fromWidth, int fromHeight, int pitch, int width, int height) {
    Bitmap averaged(width, height);
    AveragedDown(pixels, fromWidth, fromHeight, pitch, width, height,
                 [&](int y, const Pixel* row) { std::copy_n(row, width, &averaged.At(0, y)); });
    return averaged;
}

void AveragedDown(const Pixel* pixels, int fromWidth, int fromHeight, int pitch, int width, int height,
                  const std::function<void(int y, const Pixel* row)>& take) {
    std::vector<Pixel> row(width);
    const std::vector<Taps> across = TapsFor(fromWidth, width), down = TapsFor(fromHeight, height);
    // A row at a time, down first and then across, so that no more than a row is held between the two.
    std::vector<std::uint32_t> column(static_cast<std::size_t>(fromWidth) * 4);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(column, 0);
        for (int tap = 0; tap < down[y].Count; ++tap) {
            const std::uint8_t* source = &pixels[static_cast<std::size_t>(down[y].First + tap) * pitch].R;
            const std::uint32_t weight = down[y].Weights[tap];
            for (std::size_t i = 0; i < column.size(); ++i) column[i] += source[i] * weight;
        }
        // Eight bits of fraction are kept between the two, which leaves room for the second sum.
        for (std::uint32_t& value : column) value = (value + (1U << (WeightBits - 9))) >> (WeightBits - 8);
        std::uint8_t* target = &row.front().R;
        for (int x = 0; x < width; ++x) {
            std::array<std::uint32_t, 4> sum{};
            for (int tap = 0; tap < across[x].Count; ++tap) {
                const std::uint32_t* source = &column[static_cast<std::size_t>(across[x].First + tap) * 4];
                for (int channel = 0; channel < 4; ++channel) sum[channel] += source[channel] * across[x].Weights[tap];
            }
            for (int channel = 0; channel < 4; ++channel) {
                target[x * 4 + channel] =
                    static_cast<std::uint8_t>((sum[channel] + (1U << (WeightBits + 7))) >> (WeightBits + 8));
            }
        }
        take(y, row.data());
    }
}

bool ReadPage(const std::filesystem::path& file, glm::ivec2 whole,
              const std::function<void(const Pixel* pixels, int pitch)>& use) {
    const std::optional<std::string> bytes = Files::Read(file);
    static constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes || !std::string_view(*bytes).starts_with(Signature)) return false;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> decoded(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, "PNG"),
        &SDL_FreeSurface);
    if (!decoded || decoded->format->format != SDL_PIXELFORMAT_RGBA32 || decoded->w != whole.x ||
        decoded->h != whole.y || decoded->pitch % sizeof(Pixel) != 0) {
        return false;
    }
    use(static_cast<const Pixel*>(decoded->pixels), decoded->pitch / static_cast<int>(sizeof(Pixel)));
    return true;
}

}  // namespace Engine
