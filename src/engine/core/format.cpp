/*
 * Fills the items of a format string and prints numbers in the styles they name. `FormatList`
 * finds the items, `FormatItem` splits each into index, width and style, and `ToString` passes a
 * number that has a style on to `Styled`. That chooses between `Digits`, which ignores the locale,
 * and the ICU formatters of `LocalNumbers`, one object shared by all threads behind a mutex.
 */
#include "engine/core/format.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/numfmt.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr int MaxDigits = 99;

/// The number styles that depend on the locale. The formatters are costly to make, so they are kept.
class LocalNumbers {
public:
    static LocalNumbers& Shared() {
        static LocalNumbers numbers;
        return numbers;
    }

    std::string Locale() {
        const std::lock_guard lock(_mutex);
        return _locale;
    }

    void SetLocale(std::string_view name) {
        const std::lock_guard lock(_mutex);
        _locale = name;
        // The kept formatters belong to the old locale; `Print` makes new ones when it next needs
        // them.
        _formatters = {};
    }

    template <class Number>
    std::string Print(Number number, bool isCurrency, std::optional<int> decimals) {
        const std::lock_guard lock(_mutex);
        auto& formatter = _formatters[isCurrency];
        if (!formatter) {
            UErrorCode status = U_ZERO_ERROR;
            formatter.reset(icu::NumberFormat::createInstance(icu::Locale(_locale.c_str()),
                                                              isCurrency ? UNUM_CURRENCY : UNUM_DECIMAL, status));
            if (!formatter) return fmt::format("{}", number);
            formatter->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
            // Read while the formatter is new, because the calls below overwrite its digits: after
            // a "C1" it would report 1 instead of the currency's own count.
            if (isCurrency) _currencyDecimals = formatter->getMaximumFractionDigits();
        }
        const int digits = decimals.value_or(isCurrency ? _currencyDecimals : 2);
        // Set on each call, since the formatter still has the digits of the call before.
        formatter->setMinimumFractionDigits(digits);
        formatter->setMaximumFractionDigits(digits);
        icu::UnicodeString text;
        std::string result;
        return formatter->format(number, text).toUTF8String(result);
    }

private:
    std::mutex _mutex;
    std::string _locale = "en_US";
    std::array<std::unique_ptr<icu::NumberFormat>, 2> _formatters;
    int _currencyDecimals = 2;
};

// Displayed digits round halves away from zero.
template <class Number>
std::string Digits(Number number, int minWhole, int minDecimals, int maxDecimals) {
    // A whole number keeps these zeros as its decimals; they are trimmed down to `minDecimals`
    // below.
    std::string whole, decimals(maxDecimals, '0');
    if constexpr (std::is_integral_v<Number>) {
        // Cutting off the printed minus sign, rather than negating, also works for the smallest
        // 64-bit number.
        whole = fmt::format("{}", number).substr(number < 0);
    } else {
        const double scaled = std::round(std::abs(number) * std::pow(10.0, maxDecimals));
        // Padding to one digit more than the decimals leaves at least one for the whole part: 0.05
        // with two decimals scales to 5, prints as "005" and splits into "0" and "05".
        const std::string digits = fmt::format("{:0{}.0f}", scaled, maxDecimals + 1);
        whole = digits.substr(0, digits.size() - maxDecimals);
        decimals = digits.substr(whole.size());
    }
    while (std::ssize(decimals) > minDecimals && decimals.back() == '0') decimals.pop_back();
    // A negative number whose shown digits are all zero loses its sign: -0.4 in style "F0" gives
    // "0", not "-0".
    const bool isNegative = number < 0 && (whole + decimals).find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{:0>{}}{}{}", isNegative ? "-" : "", whole, minWhole, decimals.empty() ? "" : ".", decimals);
}

// Takes a style that is not empty. A letter in either case picks a style, and the number after it
// is optional: "F" alone means two decimals. Anything else is read as a pattern, and one with
// other characters prints the number plainly.
template <class Number>
std::string Styled(Number number, std::string_view style) {
    std::optional<int> count = Strings::ParseInt(style.substr(1));
    if (count) count = std::clamp(*count, 0, MaxDigits);
    switch (style.front() | 0x20) {
        case 'd': return Digits(number, count.value_or(1), 0, 0);
        case 'f': return Digits(number, 1, count.value_or(2), count.value_or(2));
        case 'n': return LocalNumbers::Shared().Print(number, false, count);
        case 'c': return LocalNumbers::Shared().Print(number, true, count);
        default: break;
    }
    if (style.find_first_not_of("0#.,") != style.npos || style.size() > MaxDigits) return fmt::format("{}", number);
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
    const int minDecimals = std::ranges::count(decimals, '0');
    if (Strings::Contains(whole, ",")) return LocalNumbers::Shared().Print(number, false, minDecimals);
    // Zeros are digits that must appear, and `#` marks decimals that may: "0.0#" asks for one to
    // two decimals, so 2.5 stays "2.5" and 2.456 becomes "2.46".
    return Digits(number, std::ranges::count(whole, '0'), minDecimals, decimals.size());
}

// For "0,8:F1" the head is "0,8" and the style "F1": argument 0 is put at the right of 8 columns.
// A negative width puts it at the left. Returns nothing for an item it cannot fill.
std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view style = item.substr(std::min(head.size() + 1, item.size()));
    const std::size_t comma = head.find(',');
    const auto index = Strings::ParseInt(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : Strings::ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width) return std::nullopt;
    const std::string text = arguments[*index].ToString(style);
    // Clamped first, because the smallest int has no positive counterpart.
    const int columns = std::abs(std::clamp(*width, -MaxDigits, MaxDigits));
    return *width < 0 ? fmt::format("{:<{}}", text, columns) : fmt::format("{:>{}}", text, columns);
}

}  // namespace

std::string FormatArgument::ToString(std::string_view style) const {
    return std::visit(
        [style]<class T>(const T& value) -> std::string {
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if (style.empty() || !std::isfinite(value)) {
                return fmt::format("{}", value);
            } else if constexpr (std::is_same_v<T, float>) {
                // By way of its shortest digits, so that 2.675f rounds as it reads.
                return Styled(*Strings::ParseDouble(fmt::format("{}", value)), style);
            } else {
                return Styled(value, style);
            }
        },
        _value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips one brace of the pair; the line after the branches adds the other.
            ++i;
        } else if (const std::size_t close = rest.starts_with('{') ? rest.find('}') : rest.npos; close != rest.npos) {
            if (const auto text = FormatItem(rest.substr(1, close - 1), arguments)) {
                result += *text;
                // Moves to the closing brace, and the loop steps past it. The filled-in text is
                // not scanned, so braces in an argument stay as they are.
                i += close;
                continue;
            }
        }
        result += rest.front();
    }
    return result;
}

void SetNumberLocale(std::string_view locale) {
    LocalNumbers::Shared().SetLocale(locale);
}

NumberLocaleNames GetNumberLocaleNames() {
    const icu::Locale locale(LocalNumbers::Shared().Locale().c_str());
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    std::string symbol;
    if (U_SUCCESS(status)) symbols.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol).toUTF8String(symbol);
    return {symbol, locale.getISO3Language(), locale.getLanguage()};
}

}  // namespace Engine
