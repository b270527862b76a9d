#include <gtest/gtest.h>

#include "engine/rig/rig.h"
#include "engine/ui/button.h"
#include "foundation/data/data_manager.h"
#include "minigames/games/cats/minigame_brush_cat.h"
#include "minigames/games/cats/minigame_cat_toy.h"
#include "minigames/games/minigame_test.h"
#include "simulation/cats/cat_info_data.h"

namespace Purrlane {
namespace {

// Only sideways movement within the circle around the middle of the screen brushes.
TEST(BrushCat, OnlySidewaysSweepsInTheMiddleBandBrush) {
    struct Case {
        Vec2 last, now;
        float gain;
    };
    for (const Case& c :
         {Case{{0.4f, 0.5f}, {0.6f, 0.5f}, 0.2f * 21.7f}, Case{{0.6f, 0.5f}, {0.4f, 0.5f}, 0.2f * 21.7f},
          Case{{0.5f, 0.3f}, {0.5f, 0.7f}, 0}, Case{{0.5f, 0.7f}, {0.6f, 0.9f}, 0},
          Case{{0.1f, 0.5f}, {0.15f, 0.5f}, 0}, Case{{0.5f, 0.5f}, {0.5f, 0.5f}, 0}}) {
        EXPECT_NEAR(MinigameBrushCatMGCat::GainOf(c.last, c.now), c.gain, 1e-5f)
            << c.last.x << "," << c.last.y << " -> " << c.now.x << "," << c.now.y;
    }
}

class CatGamesTest : public MinigameTest {
protected:
    void SetUp() override { OpenCafeWithACat(); }

    /// Back and forth across the middle of the screen, `sweeps` times, 12 frames a sweep: a relaxed pace with a mouse.
    void Brush(int sweeps, bool release = true) {
        std::vector<Vec2> points;
        const Vec2 middle = Screen::Size() / 2.0f;
        for (int sweep = 0; sweep < sweeps; ++sweep) {
            for (int step = 0; step <= 12; ++step) {
                const float x = -180 + 360 * static_cast<float>(step) / 12;
                points.push_back(middle + Vec2(sweep % 2 == 0 ? x : -x, 0));
            }
        }
        Stroke(points, release);
    }
};

// The cat is its own coat in a pose of its type, hidden for a moment; sweeping plays a rub and fills the bar, vertical
// strokes do not, and a few seconds of rubbing win with the type's happy animation, once.
TEST_F(CatGamesTest, BrushingRubsTheCatInItsPoseAndWinsAfterAFewSecondsOfSweeps) {
    const auto game = Build<MinigameBrushCat>("MinigameBrushCat");
    const Ref<Rig> cat = game->DummyCat();
    const auto row = Get<DataManager>().CatsDB.GetByID("CAT_003");
    EXPECT_EQ(cat->SkinName(), row->ResourceTag);
    EXPECT_EQ(cat->CurrentAnimation(), game->Animations().WaitingPose);
    RunFor(0.2f);
    EXPECT_TRUE(cat->IsEnabled()) << "shown once it has its pose";
    EXPECT_EQ(game->SoftGuidenceText, "MINIGAME_CAT_EXPLANATION");

    const Vec2 middle = Screen::Size() / 2.0f;
    Stroke({middle + Vec2(0, -300), middle + Vec2(0, 0), middle + Vec2(0, 300)});
    EXPECT_EQ(game->ProgressSlider()->Value(), 0) << "up and down brushes nothing";

    Brush(1, false);
    EXPECT_GT(game->CurrentProgress, 0);
    EXPECT_THAT(game->Animations().Rubs, testing::Contains(cat->CurrentAnimation()));
    Input::FeedRelease(middle);
    Frames();
    RunFor(0.4f);
    EXPECT_EQ(cat->CurrentAnimation(), game->Animations().WaitingPose) << "back to waiting once let go";

    const float max = game->ProgressSlider()->Range().y;
    const float perSweep = game->ProgressSlider()->Value();
    const float seconds = max / perSweep * 12 / Runtime::FramesPerSecond;
    EXPECT_GE(seconds, 2.5f) << "a game is a few seconds of rubbing, not a flick";
    EXPECT_LE(seconds, 8.0f) << "and not a chore";

    Brush(static_cast<int>(max / perSweep) + 2);
    EXPECT_TRUE(game->GameOver);
    EXPECT_EQ(game->ProgressSlider()->Value(), max);
    EXPECT_FLOAT_EQ(game->CurrentProgress, 1);
    EXPECT_EQ(cat->CurrentAnimation(), game->Animations().Success);
    EXPECT_FALSE(Cafe<MinigameManager>().IsMinigameActive) << "the game ended itself with its reward";
}

// Each of the three ways of petting comes up, each with its own poses.
TEST_F(CatGamesTest, TheBrushTypeIsDrawnAndPicksItsAnimations) {
    std::map<CatBrushType, std::string> poses;
    for (int game = 0; game < 12; ++game) {
        const auto brushing = Build<MinigameBrushCat>("MinigameBrushCat");
        poses[brushing->BrushType()] = brushing->DummyCat()->CurrentAnimation();
        Destroy(Ref<Node>(&brushing->GetNode()));
    }
    EXPECT_EQ(poses, (std::map<CatBrushType, std::string>{{CatBrushType::NeckRub, "Minigame_Neck_Rub_Pre"},
                                                          {CatBrushType::BellyRub, "Minigame_Belly_Rub_Pre"},
                                                          {CatBrushType::HeadRub, "Idle_Sad"}}));
}

// The toy fills the bar by the ground it covers, its spring back included; held still it adds nothing, but the cat
// still plays.
TEST_F(CatGamesTest, TheToyFillsTheBarByTheDistanceItTravels) {
    const auto game = Build<MinigameCatToy>("MinigameCatToy");
    const Ref<CatToyBehaviour> toy = game->Toy();
    Node& node = toy->GetNode();
    const Vec2 start = node.Position();
    const Vec2 grip = ScreenPointOf(node, {0, 120});

    Stroke({grip, grip + Vec2(0, 20), grip + Vec2(0, 60)}, false);  // picked up and lifted a little
    Frames();
    const float lifted = game->ProgressSlider()->Value();
    EXPECT_GT(lifted, 0);
    RunFor(0.5f);
    EXPECT_EQ(game->ProgressSlider()->Value(), lifted) << "held still";
    EXPECT_THAT(game->Animations().Rubs, testing::Contains(game->DummyCat()->CurrentAnimation()));

    const Vec2 far = grip + Vec2(-300, 200);
    Input::FeedMove(far - Vec2(0, 10));
    Frames();
    Input::FeedMove(far);
    Frames(2);
    const float travelled = toy->AccumulatedDistance();
    EXPECT_NEAR(game->ProgressSlider()->Value(), CatToyBehaviour::ProgressPerUnit * travelled, 1e-3f);
    EXPECT_GT(node.Rotation(), 0) << "it leans towards where it is";

    const float beforeRelease = game->ProgressSlider()->Value();
    const float jump = glm::distance(node.Position(), start);
    Input::FeedRelease(far);
    Frames(2);
    EXPECT_NEAR(node.Position().x, start.x, 1e-4f) << "it springs back";
    EXPECT_NEAR(game->ProgressSlider()->Value() - beforeRelease, CatToyBehaviour::ProgressPerUnit * jump, 1e-3f);
    EXPECT_EQ(node.Rotation(), 0);

    for (int wave = 0; wave < 20 && !game->GameOver; ++wave) {
        Stroke({grip, grip + Vec2(-250, 150), grip + Vec2(200, 300), grip + Vec2(-100, 100)});
    }
    ASSERT_TRUE(game->GameOver);
    EXPECT_FALSE(Cafe<MinigameManager>().IsMinigameActive);
    EXPECT_EQ(game->DummyCat()->CurrentAnimation(), game->Animations().Success);
}

}  // namespace
}  // namespace Purrlane
