/*
 * Searches and reshapes UTF-8 text by decoding it to code points, working on those and encoding
 * the result, so letters of several bytes are handled whole.
 */
#include "foundation/lib/string_extensions.h"

#include "engine/core/strings.h"
#include "engine/core/unicode.h"

namespace Quillmoor::StringExtensions {

bool CaseInsensitiveContains(std::string_view text, std::string_view value, StringComparison comparison) {
    using enum StringComparison;
    // Both texts pass through the same steps, so the plain search that follows can compare their
    // bytes. Composing comes before the change of case, so an accented letter is raised as one.
    const auto comparable = [comparison](std::string_view original) {
        std::u32string letters = Unicode::Decode(original);
        if (comparison == Culture || comparison == CultureIgnoreCase) letters = Unicode::Compose(letters);
        if (comparison == OrdinalIgnoreCase || comparison == CultureIgnoreCase) {
            for (char32_t& letter : letters) letter = Unicode::ToUpper(letter);
        }
        return Unicode::Encode(letters);
    };
    return Strings::Contains(comparable(text), comparable(value));
}

std::string AddSpacesToSentence(std::string_view text, bool) {
    std::u32string spaced;
    for (const char32_t letter : Unicode::Decode(text)) {
        // Looks at the last letter written, not the last one read. "myHTTPServer" gives "my
        // HTTPServer": the S follows a capital and gets no space.
        const bool followsWord = !spaced.empty() && spaced.back() != U' ' && !Unicode::IsUpper(spaced.back());
        if (followsWord && Unicode::IsUpper(letter)) spaced += U' ';
        spaced += letter;
    }
    return Unicode::Encode(spaced);
}

std::string RemoveWhitespace(std::string_view text) {
    std::u32string letters = Unicode::Decode(text);
    std::erase_if(letters, Unicode::IsWhiteSpace);
    return Unicode::Encode(letters);
}

std::string FirstLetterToUpperCase(std::string_view text) {
    std::u32string letters = Unicode::Decode(text);
    // The rest of the text keeps its case.
    if (!letters.empty()) letters[0] = Unicode::ToUpper(letters[0]);
    return Unicode::Encode(letters);
}

}  // namespace Quillmoor::StringExtensions
