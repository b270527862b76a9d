#include "shell/app/system_language.h"

#include <algorithm>
#include <array>

namespace Purrlane {
namespace {

using enum SystemLanguage;

// In the order of the enumeration.
constexpr std::array<std::string_view, static_cast<std::size_t>(Unknown) + 1> Codes{
    "af", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "iw", "hu", "is", "in", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "EN", "EN", "en"};

// The locales that do not start with their language's code.
constexpr std::pair<std::string_view, SystemLanguage> OtherLocales[] = {{"zh_CN", ChineseSimplified},
                                                                        {"zh_SG", ChineseSimplified},
                                                                        {"zh_TW", ChineseTraditional},
                                                                        {"zh_HK", ChineseTraditional},
                                                                        {"zh_MO", ChineseTraditional},
                                                                        {"be", Belarusian},
                                                                        {"he", Hebrew},
                                                                        {"id", Indonesian},
                                                                        {"nb", Norwegian},
                                                                        {"nn", Norwegian},
                                                                        {"bs", SerboCroatian},
                                                                        {"hr", SerboCroatian},
                                                                        {"sr", SerboCroatian}};

}  // namespace

std::string LanguageCodeOf(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return std::string(index < Codes.size() ? Codes[index] : "EN");
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find('_'));
    for (const auto& [name, language] : OtherLocales) {
        if (name == locale || name == code) return language;
    }
    const auto found = std::ranges::find(Codes, code);
    return found != Codes.end() ? static_cast<SystemLanguage>(found - Codes.begin()) : Unknown;
}

}  // namespace Purrlane
