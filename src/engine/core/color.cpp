/*
 * Turns hex digits, theme names and lists of four numbers into colours, and writes a colour as
 * such a list.
 */
#include "engine/core/color.h"

#include <charconv>

#include "engine/core/archive.h"
#include "engine/core/assets.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Engine {

std::optional<Color> Color::ParseHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is checked first, so the digits always fit 32 bits. `from_chars` stops at the
    // first character that is no hex digit, which leaves its pointer short of the end.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, bits, 16).ptr != end) return {};
    // Adds an opaque alpha: FF8000 becomes FF8000FF.
    if (text.size() == 6) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void Transfer(Archive& archive, Color& color) {
    if (!archive.IsReading() || !archive.Source().IsString()) {
        std::array numbers{color.R, color.G, color.B, color.A};
        archive.Value(numbers);
        color = {numbers[0], numbers[1], numbers[2], numbers[3]};
        return;
    }
    const std::string& text = archive.Source().AsString();
    const auto words = Strings::Split(text, ' ');
    const Json* named = text.starts_with('#') ? nullptr : Assets::Theme()["colors"].Find(words[0]);
    // A word that the theme does not know is tried as hex digits without the "#". A theme colour
    // must itself be hex, not another name.
    const auto parsed = Color::ParseHex(named ? named->AsString() : words[0]);
    const auto alpha = words.size() == 2 ? Strings::ParseDouble(words[1]) : 1.0;
    if (!parsed || !alpha || words.size() > 2) throw JsonError(Format("\"{0}\" is not a colour", text));
    // The alpha multiplies the colour's own: "#00000080 0.5" gives 128 / 255 * 0.5, about 0.25.
    color = parsed->WithAlpha(parsed->A * static_cast<float>(*alpha));
}

}  // namespace Engine
