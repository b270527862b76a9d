#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/enum.h"

namespace Engine {

/// One argument of a format string: a text, a flag, a number, a named enumeration or anything with `ToString()`.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            _value = std::string(value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char>) {
            _value = std::string(1, value);
        } else if constexpr (NamedEnum<T>) {
            _value = EnumName(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            _value = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            _value = value;
        } else if constexpr (requires { value.ToString(); }) {
            _value = value.ToString();
        } else {
            _value = std::string(value);
        }
    }

    std::string ToString(std::string_view style) const;

private:
    std::variant<std::string, std::int64_t, float, double> _value;
};

/// Fills the items `{index[,width][:style]}` of a format that is only known at run time, such as a translated text.
/// `{{` and `}}` are braces. An item that is malformed or has no argument is left as written.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

/// One value as text. The styles of a number are "D2" (at least two digits), "F1" (one decimal), "n0" (grouped),
/// "C" (currency) and patterns such as "00", "0.00" or "0.#"; without one, a float is as short as reads back exactly.
inline std::string ToString(const FormatArgument& value, std::string_view style = {}) {
    return value.ToString(style);
}

/// The locale ("en_US", the default) whose separators and currency the styles "n" and "C" use.
void SetNumberLocale(std::string_view locale);

/// What the style "C" writes for money in that locale, and its language's three- and two-letter codes.
struct NumberLocaleNames {
    std::string CurrencySymbol;
    std::string ThreeLetterLanguage;
    std::string TwoLetterLanguage;
};
NumberLocaleNames GetNumberLocaleNames();

}  // namespace Engine
