#include "engine/render/font.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using TextBlockTest = EngineTest;

constexpr const char* Japanese = "Noto Sans CJK JP:bold";

/// Where each line ends, counted in glyphs from the start; one glyph a letter in these texts.
std::vector<std::size_t> LineEnds(const TextBlock& block) {
    std::vector<std::size_t> ends;
    std::size_t glyphs = 0;
    for (const Font::Run& line : block.Lines) ends.push_back(glyphs += line.Glyphs.size());
    return ends;
}

}  // namespace

TEST_F(TextBlockTest, JapaneseBreaksBetweenPhrasesAndCutsAPhraseTooLongWhereTheLanguageAllows) {
    // この|小さな|カフェは|今日から|あなたの|もの。
    const std::string text = "この小さなカフェは今日からあなたのもの。";
    const std::vector<std::size_t> phraseEnds{2, 5, 9, 13, 17, 20};
    for (const float width : {4.6f, 6.2f, 9.4f}) {
        SCOPED_TRACE(width);
        const TextBlock block = TextBlock::Of(Japanese, text, width);
        EXPECT_GT(block.Lines.size(), 1u);
        EXPECT_LE(block.Width, width);
        EXPECT_FALSE(block.CutsWords);
        for (const std::size_t end : LineEnds(block)) EXPECT_THAT(phraseEnds, testing::Contains(end));
    }
    // A phrase too long for lines of two and a half letters is cut where the language allows: not inside "フェ".
    const TextBlock narrow = TextBlock::Of(Japanese, "カフェは", 2.6f);
    EXPECT_EQ(LineEnds(narrow), (std::vector<std::size_t>{1, 3, 4}));
    EXPECT_TRUE(narrow.CutsWords);
}

TEST_F(TextBlockTest, LatinTextStillBreaksBetweenWordsAndCutsOnlyAWordWiderThanTheLine) {
    const TextBlock words = TextBlock::Of(std::string(Font::DefaultFamily), "tea for two", 4.5f);
    EXPECT_EQ(words.Lines.size(), 2u);
    EXPECT_FALSE(words.CutsWords);
    EXPECT_TRUE(TextBlock::Of(std::string(Font::DefaultFamily), "Marshmallow", 2).CutsWords);
}

}  // namespace Engine
