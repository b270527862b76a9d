#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include "engine/core/strings.h"
#include "engine/render/font.h"

namespace Engine {
namespace {

constexpr float Slack = 1e-3f;

using Breaker = std::unique_ptr<icu::BreakIterator>;

Breaker MakeBreaker(icu::BreakIterator* (*create)(const icu::Locale&, UErrorCode&),
                    const icu::Locale& locale = icu::Locale::getRoot()) {
    UErrorCode status = U_ZERO_ERROR;
    Breaker breaker(create(locale, status));
    if (U_FAILURE(status)) throw std::runtime_error("The rules for breaking text are missing");
    return breaker;
}

/// The ends of the pieces between which the text may break.
std::vector<std::size_t> Breaks(icu::BreakIterator& breaker, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer wrapped(utext_openUTF8(nullptr, text.data(), text.size(), &status));
    breaker.setText(wrapped.getAlias(), status);
    std::vector<std::size_t> ends;
    for (int end = breaker.next(); end != icu::BreakIterator::DONE; end = breaker.next()) ends.push_back(end);
    return ends;
}

/// Takes the longest start that fits off the text; at least one piece.
Font::Run TakeLine(const std::string& family, std::string_view& text, float maxWidth, icu::BreakIterator& breaker) {
    Font::Run line;
    std::size_t taken = 0;
    for (const std::size_t end : Breaks(breaker, text)) {
        const std::string_view start = text.substr(0, end);
        Font::Run longer = Font::Shape(family, start.substr(0, start.find_last_not_of(' ') + 1));
        if (taken > 0 && longer.Width > maxWidth) break;
        line = std::move(longer);
        taken = end;
    }
    text.remove_prefix(taken > 0 ? taken : text.size());
    return line;
}

/// Whether the text has kana, which only Japanese is written in. Hiragana and katakana are U+3040 to U+30FF, whose
/// UTF-8 begins E3 81, E3 82 or E3 83.
bool HasKana(std::string_view text) {
    for (std::size_t at = text.find('\xE3'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('\xE3', at + 1)) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (next >= 0x81 && next <= 0x83) return true;
    }
    return false;
}

/// Japanese breaks between phrases, so that a line does not end in the middle of a word; a phrase too long for the
/// line is cut between letters as the language allows, and only then anywhere. Either is a cut word, which best fit
/// shrinks away where it can.
void Wrap(TextBlock& block, const std::string& family, std::string_view text, float maxWidth) {
    static const Breaker words = MakeBreaker(&icu::BreakIterator::createLineInstance);
    static const Breaker phrases =
        MakeBreaker(&icu::BreakIterator::createLineInstance, icu::Locale::createFromName("ja@lw=phrase"));
    static const Breaker letters = MakeBreaker(&icu::BreakIterator::createCharacterInstance);
    icu::BreakIterator& first = HasKana(text) ? *phrases : *words;
    while (!text.empty()) {
        const std::string_view before = text;
        Font::Run line = TakeLine(family, text, maxWidth, first);
        if (line.Width > maxWidth && &first != words.get()) {
            block.CutsWords = true;
            line = TakeLine(family, text = before, maxWidth, *words);
        }
        if (line.Width > maxWidth) {
            block.CutsWords = true;
            line = TakeLine(family, text = before, maxWidth, *letters);
        }
        block.Lines.push_back(std::move(line));
    }
}

}  // namespace

TextBlock TextBlock::Of(const std::string& family, const std::string& text, float maxWidth) {
    TextBlock block;
    for (const std::string& paragraph : Strings::Split(Strings::Replace(text, "\r", ""), '\n')) {
        Font::Run whole = Font::Shape(family, paragraph);
        if (maxWidth > 0 && whole.Width > maxWidth + Slack) {
            Wrap(block, family, paragraph, maxWidth + Slack);
        } else {
            block.Lines.push_back(std::move(whole));
        }
    }
    for (const Font::Run& line : block.Lines) block.Width = std::max(block.Width, line.Width);
    return block;
}

}  // namespace Engine
