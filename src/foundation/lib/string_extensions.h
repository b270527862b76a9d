#pragma once

#include <string>
#include <string_view>

#include "foundation/lib/prelude.h"

namespace Quillmoor {

/// `Ordinal` compares code points; `Culture` also takes the composed and decomposed forms of a letter as one.
enum class StringComparison { Ordinal, OrdinalIgnoreCase, Culture, CultureIgnoreCase };

/// Small operations on UTF-8 text.
namespace StringExtensions {

/// The comparison, not the name, decides whether case matters.
bool CaseInsensitiveContains(std::string_view text, std::string_view value, StringComparison comparison);
/// "CatTree" gives "Cat Tree". Runs of capitals stay together whatever `preserveAcronyms` says.
std::string AddSpacesToSentence(std::string_view text, bool preserveAcronyms = true);
std::string RemoveWhitespace(std::string_view text);
std::string FirstLetterToUpperCase(std::string_view text);

}  // namespace StringExtensions
}  // namespace Quillmoor
