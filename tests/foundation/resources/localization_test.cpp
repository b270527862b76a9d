/*
 * Checks how a text key becomes what a label shows: references between texts, the fall back to
 * English, and the text, font and size a label component sets. Each test starts the project in the
 * language it needs, and two of them put texts of their own in the DataManager's table before they
 * ask for a string.
 */
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "game_support/game_test.h"

namespace Purrlane {

using Localization = GameTest;

TEST_F(Localization, ResolvesReferencesAndLeavesBrokenOnesAsWritten) {
    StartProject();
    Get<DataManager>().LocalisedStrings = {{"A", "a"}, {"B", "b<A>"}, {"LOOP", "x<BACK>"}, {"BACK", "y<LOOP>"}};
    // Five <A> are filled and the reference after them stays as written. <LOOP> becomes x<BACK>,
    // then xy<LOOP>, where the circle is cut.
    const std::pair<const char*, const char*> cases[] = {
        {"one\\ntwo", "one\ntwo"},         {"<B> <B>", "ba ba"},   {"<A><A><A><A><A><B>", "aaaaa<B>"},
        {"<GONE>", "Key not found: GONE"}, {"<LOOP>", "xy<LOOP>"}, {"2 > 1 <A> < 3", "2 > 1 a < 3"},
    };
    for (const auto& [text, expected] : cases) {
        Get<DataManager>().LocalisedStrings["TEXT"] = text;
        EXPECT_EQ(Get<LocalizationManager>().GetString("TEXT"), expected);
    }
}

TEST_F(Localization, FallsBackToEnglishWithAWarning) {
    StartProject({.Language = SystemLanguage::Polish});
    EXPECT_EQ(Get<LocalizationManager>().GetString("CAT_003_NAME"), "Crumpet");
    EXPECT_THAT(Logged(LogType::Warning),
                testing::ElementsAre(
                    "Key: CAT_003_NAME not found for System Language Polish. Falling back to language: English"));
}

TEST_F(Localization, LabelsTakeTheirTextFontAndFit) {
    StartProject({.Language = SystemLanguage::Japanese});
    Get<DataManager>().LocalisedStrings["GIFT"] = "{0} for {1}";
    LoadScene(R"({"children": [
        {"name": "Now", "components": {"Text": {"minSize": 10}, "InstantLocalizedText": {"Key": "CAT_003_NAME"}}},
        {"name": "Later", "components": {"Text": {"minSize": 10}, "LocalizedText":
            {"Key": "GIFT", "InstantLocalize": true, "IsDynamic": true, "ForceSingleLineForJPCH": true}}}]})");
    Frames();
    const auto now = NodeAt("Now").GetComponent<Text>();
    const auto later = NodeAt("Later").GetComponent<Text>();
    EXPECT_EQ(now->GetText(), "クランペット");
    EXPECT_THAT(now->FontFamily(), testing::StartsWith("Noto Sans CJK JP"));
    // Both labels are given a minSize of 10, but the instant one has it cleared to 0.
    EXPECT_EQ(now->MinFontSize(), 0);
    EXPECT_EQ(later->MinFontSize(), 10);
    EXPECT_EQ(later->GetText(), "");

    // The first entry is the key of the pattern, the rest fill {0} and {1}. An entry that is
    // itself a key is shown as its text.
    NodeAt("Later").GetComponent<LocalizedText>()->FormatLabel({"GIFT", "5", "CAT_003_NAME"});
    EXPECT_EQ(later->GetText(), "5 for クランペット");
}

}  // namespace Purrlane
