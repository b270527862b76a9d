#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "minigames/games/cleaning/mess_eraser.h"
#include "minigames/games/cleaning/minigame_clean_hairball.h"
#include "minigames/games/cleaning/minigame_clean_paw_prints.h"
#include "minigames/games/cleaning/paw_prints_mg_paws.h"
#include "minigames/games/minigame_test.h"

namespace Purrlane {
namespace {

class CleaningGamesTest : public MinigameTest {
protected:
    void SetUp() override { OpenCafeWithACat(); }

    /// The share of the mess wiped so far, counted from the pictures themselves.
    static float WipedShare(const PawPrintsMGPaws& eraser) {
        return 1 - static_cast<float>(eraser.RemainingOpaquePixels()) / static_cast<float>(eraser.OpaquePixelCount());
    }
    /// What is left of the mess in one picture.
    static int MessIn(Node& image) {
        return MessEraser::CountOpaque(image.GetComponent<Image>()->GetSprite()->ReadPixels());
    }
    /// Rows across the whole play area, each a stroke of its own.
    void ScrubEverything(Node& area, float rowSpacing = 40) {
        const Rect rect = area.LocalRect();
        const auto rowAt = [&](int row) { return rect.Min.y + 10 + static_cast<float>(row) * rowSpacing; };
        for (int row = 0; rowAt(row) < rect.Max.y; ++row) {
            Stroke({ScreenPointOf(area, {rect.Min.x, rowAt(row)}), ScreenPointOf(area, {rect.Max.x, rowAt(row)})});
        }
    }
};

// The mess is counted from its pixels; the points are that share, and a tap without moving wipes nothing.
TEST_F(CleaningGamesTest, WipingCountsTheShareOfTheMessThatIsGone) {
    const auto game = Build<MinigameCleanPawPrints>("MinigameCleanPawPrints");
    const Ref<PawPrintsMGPaws> eraser = game->Eraser();
    ASSERT_EQ(eraser->MaskImages().size(), 6u);
    EXPECT_GT(eraser->OpaquePixelCount(), 1000);
    EXPECT_EQ(game->TitleText, "Crumpet tracked mud in!");

    Node& paw = eraser->MaskImages().front()->GetNode();
    Stroke({ScreenPointOf(paw)});
    EXPECT_EQ(eraser->RemainingOpaquePixels(), eraser->OpaquePixelCount()) << "a tap wipes nothing";

    Stroke({ScreenPointOf(paw, {-60, 0}), ScreenPointOf(paw, {60, 0})});
    const float share = WipedShare(*eraser);
    EXPECT_GT(share, 0.02f);
    // Faint pixels at the edges of the picture are not counted as mess, but wiping them still earns a little.
    EXPECT_GE(game->getCleanRatio(), PawPrintsMGPaws::PointsPerPixelShare * share);
    EXPECT_LE(game->getCleanRatio(), PawPrintsMGPaws::PointsPerPixelShare * share * 1.1f);
    EXPECT_FLOAT_EQ(game->CurrentProgress, game->getCleanRatio());
    EXPECT_FALSE(game->IsGameOver());
}

// A stroke reaches back to where the finger was a frame ago, so a fast move in one frame wipes all of its path; but a
// new press far from where the finger was let go does not wipe the way between them.
TEST_F(CleaningGamesTest, AStrokeRunsFromLastFramesPointerAndAJumpedPointerWipesNothing) {
    const auto game = Build<MinigameCleanPawPrints>("MinigameCleanPawPrints");
    const Ref<PawPrintsMGPaws> eraser = game->Eraser();
    Node& first = eraser->MaskImages()[0]->GetNode();
    Node& second = eraser->MaskImages()[1]->GetNode();

    Stroke({ScreenPointOf(first, {-60, 0}), ScreenPointOf(first, {-40, 0})});
    const int firstAfterRelease = MessIn(first);
    const int before = eraser->RemainingOpaquePixels();
    const Vec2 press = ScreenPointOf(second, {-20, 0});
    Stroke({press, press + Vec2(0, 30)});
    EXPECT_LT(eraser->RemainingOpaquePixels(), before) << "the second print is wiped where it is rubbed";
    EXPECT_EQ(MessIn(first), firstAfterRelease) << "but nothing along the way from where the finger left the first";

    const int beforeFast = eraser->RemainingOpaquePixels();
    Input::FeedPress(ScreenPointOf(first, {-60, 20}));
    Frames();
    Input::FeedMove(ScreenPointOf(first, {-50, 20}));
    Frames();
    Input::FeedMove(ScreenPointOf(first, {60, 20}));  // all the way across in one frame
    Frames();
    Input::FeedRelease(ScreenPointOf(first, {60, 20}));
    Frames();
    EXPECT_GT(beforeFast - eraser->RemainingOpaquePixels(), eraser->OpaquePixelCount() / 60)
        << "the whole path is wiped";
}

// Wiping nearly all the mess wins, once: the rest fades away and the game ends itself with its reward.
TEST_F(CleaningGamesTest, TheGameEndsWhenTheFloorIsCleanEnough) {
    for (const char* name : {"MinigameCleanPawPrints", "MinigameCleanCoffee"}) {
        Cafe<MinigameManager>().IsMinigameActive = false;
        const auto game = Build<MinigameCleanPawPrints>(name);
        const Ref<PawPrintsMGPaws> eraser = game->Eraser();
        EXPECT_EQ(game->SoftGuidenceText, "MINIGAME_SCRUB_EXPLANATION");
        ScrubEverything(game->GetNode(), 60);
        if (!game->IsGameOver()) ScrubEverything(game->GetNode(), 25);
        ASSERT_TRUE(game->IsGameOver()) << name << ": " << WipedShare(*eraser);
        EXPECT_GE(WipedShare(*eraser), 0.9f) << name << ": nearly all of it is gone";
        EXPECT_FALSE(Cafe<MinigameManager>().IsMinigameActive) << name;
        RunFor(0.6f);
        for (const Ref<Image>& image : eraser->MaskImages()) EXPECT_EQ(image->GetColor().A, 0) << name;
        Destroy(Ref<Node>(&game->GetNode()));
        Frames();
    }
}

// The hairball fades as the finger rubs over it, and is gone when the bar is full; moving beside it does nothing.
TEST_F(CleaningGamesTest, AHairballFadesAsItIsRubbedAway) {
    const auto game = Build<MinigameCleanHairball>("MinigameCleanHairball");
    Node& hairball = NodeAt("MinigameCleanHairball/Hairball");
    EXPECT_EQ(game->TitleText, "Oh Dear...");
    Stroke({ScreenPointOf(hairball, {-250, 200}), ScreenPointOf(hairball, {250, 200})});
    EXPECT_EQ(game->getCleanRatio(), 0) << "beside it";

    Stroke({ScreenPointOf(hairball, {-100, 0}), ScreenPointOf(hairball, {100, 0})});
    const float ratio = game->getCleanRatio();
    EXPECT_GT(ratio, 0);
    EXPECT_NEAR(hairball.GetComponent<Image>()->GetColor().A, 1 - ratio, 1e-4f);
    for (int rub = 0; rub < 30 && Cafe<MinigameManager>().IsMinigameActive; ++rub) {
        Stroke({ScreenPointOf(hairball, {-100, 0}), ScreenPointOf(hairball, {100, 20}),
                ScreenPointOf(hairball, {-100, 40})});
    }
    EXPECT_FALSE(Cafe<MinigameManager>().IsMinigameActive) << "rubbed clean, the game ends with its reward";
    EXPECT_FLOAT_EQ(game->getCleanRatio(), 1);
}

}  // namespace
}  // namespace Purrlane
