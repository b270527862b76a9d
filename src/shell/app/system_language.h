#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

NAMED_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
           English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
           Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
           SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
           ChineseTraditional, Unknown);

/// The code by which the server knows a language, which is not always the standard one.
std::string LanguageCodeOf(SystemLanguage language);
/// The language of a locale such as "pt_BR".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace Purrlane
