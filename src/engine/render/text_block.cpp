#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include "engine/core/strings.h"
#include "engine/render/font.h"

namespace Engine {
namespace {

constexpr float Slack = 1e-3f;

using Breaker = std::unique_ptr<icu::BreakIterator>;

Breaker MakeBreaker(icu::BreakIterator* (*create)(const icu::Locale&, UErrorCode&)) {
    UErrorCode status = U_ZERO_ERROR;
    Breaker breaker(create(icu::Locale::getRoot(), status));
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

void Wrap(TextBlock& block, const std::string& family, std::string_view text, float maxWidth) {
    static const Breaker words = MakeBreaker(&icu::BreakIterator::createLineInstance);
    static const Breaker letters = MakeBreaker(&icu::BreakIterator::createCharacterInstance);
    while (!text.empty()) {
        const std::string_view before = text;
        Font::Run line = TakeLine(family, text, maxWidth, *words);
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
