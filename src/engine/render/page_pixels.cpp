#include "engine/render/page_pixels.h"

#include <SDL_image.h>

#include <array>
#include <cmath>
#include <fstream>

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
    AveragedDown([&](int y) { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }, fromWidth, fromHeight, width,
                 height, [&](int y, const Pixel* row) { std::copy_n(row, width, &averaged.At(0, y)); });
    return averaged;
}

void AveragedDown(const std::function<const Pixel*(int y)>& rowAt, int fromWidth, int fromHeight, int width, int height,
                  const std::function<void(int y, const Pixel* row)>& take) {
    std::vector<Pixel> row(width);
    const std::vector<Taps> across = TapsFor(fromWidth, width), down = TapsFor(fromHeight, height);
    // A row at a time, down first and then across, so that no more than a row is held between the two. A row's taps
    // start where the last row's end, or on its last, so the rows are asked for top to bottom.
    std::vector<std::uint32_t> column(static_cast<std::size_t>(fromWidth) * 4);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(column, 0);
        for (int tap = 0; tap < down[y].Count; ++tap) {
            const std::uint8_t* source = &rowAt(down[y].First + tap)->R;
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

bool PageFiles::Fits(int height) const {
    if (height <= 0) return false;
    const int count = StripRows > 0 ? (height + StripRows - 1) / StripRows : 1;
    return Files.size() == static_cast<std::size_t>(count);
}

std::pair<int, int> PageFiles::RowsOf(std::size_t index, int height) const {
    if (StripRows <= 0) return {0, height};
    const int top = static_cast<int>(index) * StripRows;
    return {top, std::clamp(height - top, 0, StripRows)};
}

namespace {

// Whether a PNG's header says that it is 8-bit RGBA of that size, from its first bytes alone.
bool HasHeader(const std::filesystem::path& file, glm::ivec2 size) {
    static constexpr std::string_view Start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    std::array<char, Start.size() + 10> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(head.data(), head.size()) || std::string_view(head.data(), Start.size()) != Start) return false;
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(head[i]);
        return value;
    };
    constexpr char EightBits = 8, Rgba = 6;
    return number(16) == static_cast<std::uint32_t>(size.x) && number(20) == static_cast<std::uint32_t>(size.y) &&
           head[24] == EightBits && head[25] == Rgba;
}

/// A page's files decoded one at a time, each let go before the next is decoded.
class StripReader {
public:
    StripReader(const PageFiles& files, glm::ivec2 whole) : _files(files), _whole(whole) {}

    // Every file there, with the header of its band: nothing is decoded for a page that could not be read whole.
    bool IsReadable() const {
        if (!_files.Fits(_whole.y) || _whole.x <= 0) return false;
        for (std::size_t i = 0; i < _files.Files.size(); ++i) {
            if (!HasHeader(_files.Files[i], {_whole.x, _files.RowsOf(i, _whole.y).second})) return false;
        }
        return true;
    }

    bool Decode(std::size_t index) {
        _decoded.reset();
        const auto [top, rows] = _files.RowsOf(index, _whole.y);
        _band = {.Top = top, .Rows = rows};
        if (const std::optional<std::string> bytes = Files::Read(_files.Files[index])) {
            _decoded.reset(
                IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, "PNG"));
        }
        if (!_decoded || _decoded->format->format != SDL_PIXELFORMAT_RGBA32 || _decoded->w != _whole.x ||
            _decoded->h != rows || _decoded->pitch % sizeof(Pixel) != 0) {
            _decoded.reset();
            return false;
        }
        _band.Pixels = static_cast<const Pixel*>(_decoded->pixels);
        _band.Pitch = _decoded->pitch / static_cast<int>(sizeof(Pixel));
        return true;
    }

    const PageBand& Band() const { return _band; }

    // Row `y`, decoding the files down to it; rows above the band that holds it are gone. A row of nothing when a file
    // does not decode.
    const Pixel* Row(int y) {
        while (!_hasFailed && (!_band.Pixels || y >= _band.Top + _band.Rows)) {
            _hasFailed = !Decode(_next++);
        }
        if (_hasFailed) {
            _nothing.resize(_whole.x);
            return _nothing.data();
        }
        return _band.Pixels + static_cast<std::ptrdiff_t>(y - _band.Top) * _band.Pitch;
    }

    bool HasFailed() const { return _hasFailed; }

private:
    const PageFiles& _files;
    glm::ivec2 _whole;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> _decoded{nullptr, &SDL_FreeSurface};
    PageBand _band;
    std::size_t _next = 0;
    bool _hasFailed = false;
    std::vector<Pixel> _nothing;
};

}  // namespace

bool ReadPage(const PageFiles& files, glm::ivec2 whole, const std::function<void(const PageBand& band)>& use) {
    StripReader reader(files, whole);
    if (!reader.IsReadable()) return false;
    for (std::size_t i = 0; i < files.Files.size(); ++i) {
        if (!reader.Decode(i)) return false;
        use(reader.Band());
    }
    return true;
}

bool ReadPageAt(const PageFiles& files, glm::ivec2 whole, glm::ivec2 size,
                const std::function<void(int y, const Pixel* row)>& take) {
    if (size == whole) {
        return ReadPage(files, whole, [&](const PageBand& band) {
            for (int y = 0; y < band.Rows; ++y)
                take(band.Top + y, band.Pixels + static_cast<std::ptrdiff_t>(y) * band.Pitch);
        });
    }
    StripReader reader(files, whole);
    if (!reader.IsReadable()) return false;
    AveragedDown([&](int y) { return reader.Row(y); }, whole.x, whole.y, size.x, size.y, take);
    return !reader.HasFailed();
}

}  // namespace Engine
