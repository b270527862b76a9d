/*
 * Converts between UTF-8, UTF-32 and the UTF-16 strings of ICU, which does the composing and
 * answers the questions about single letters.
 */
#include "engine/core/unicode.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Engine::Unicode {
namespace {

icu::UnicodeString ToIcu(std::u32string_view letters) {
    icu::UnicodeString text;
    for (const char32_t letter : letters) text.append(static_cast<UChar32>(letter));
    return text;
}

std::u32string FromIcu(const icu::UnicodeString& text) {
    std::u32string letters;
    // The index counts UTF-16 units, and a letter above U+FFFF takes two, so it moves by whole
    // code points.
    for (int i = 0; i < text.length(); i = text.moveIndex32(i, 1)) letters += static_cast<char32_t>(text.char32At(i));
    return letters;
}

}  // namespace

// Malformed bytes come out as U+FFFD.
std::u32string Decode(std::string_view text) {
    return FromIcu(icu::UnicodeString::fromUTF8(text));
}

std::string Encode(std::u32string_view letters) {
    std::string text;
    return ToIcu(letters).toUTF8String(text);
}

// NFC joins a letter and its mark: "e" with U+0301 becomes U+00E9. Without a normalizer the
// letters come back unchanged.
std::u32string Compose(std::u32string_view letters) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    return normalizer ? FromIcu(normalizer->normalize(ToIcu(letters), status)) : std::u32string(letters);
}

bool IsUpper(char32_t letter) {
    return u_isupper(static_cast<UChar32>(letter));
}

bool IsWhiteSpace(char32_t letter) {
    return u_isUWhiteSpace(static_cast<UChar32>(letter));
}

// Maps one letter to one letter, so "ß" stays as it is, unlike in `Strings::ToUpper`.
char32_t ToUpper(char32_t letter) {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(letter)));
}

}  // namespace Engine::Unicode
