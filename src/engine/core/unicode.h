#pragma once

#include <string>
#include <string_view>

/// Text as code points.
namespace Engine::Unicode {

/// From and to UTF-8. What is malformed becomes the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view letters);
/// Joins letters with their accents (normal form C).
std::u32string Compose(std::u32string_view letters);

bool IsUpper(char32_t letter);
bool IsWhiteSpace(char32_t letter);
char32_t ToUpper(char32_t letter);

}  // namespace Engine::Unicode
