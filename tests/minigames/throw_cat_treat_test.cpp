#include <gmock/gmock.h>

#include "minigames/games/treats/minigame_throw_cat_treat.h"
#include "minigames/games/treats/throwable_cat_treat.h"
#include "minigames/games/treats/throwable_treat_platform.h"
#include "treat_fixture.h"

namespace Purrlane {
namespace {

class ThrowCatTreatTest : public TreatGamesTest {
protected:
    void SetUp() override {
        StartCafe({"CAT_003"});
        // The window binds the platform's factory for its games; here the café's container stands in for it.
        Scenes::Active().GetContainer().Bind<ThrowableTreatPlatform::Factory>(
            FactorySetup{"ThrowableTreatPlatform", "ThrowableTreatPlatform", {}});
        _game = Make<MinigameThrowCatTreat>("MinigameThrowCatTreat", "CAT_003");
        Frames();  // The platform comes with the game's start.
        _game->ThrowableCatTreat()->OnTreatThrown.Subscribe(&_owner, [this] { ++_throws; });
        RunFor(1.2f);  // The cat has run to its spot and the treat's first second has passed.
    }

    ThrowableCatTreat& Treat() const { return *_game->ThrowableCatTreat(); }
    Vec2 CatPoint(float above) const {
        return Screen::FromWorld(_game->CatWindow->Position()) + Vec2(0, above * Screen::Size().y / 1280);
    }
    /// A quick flick from the treat to a point above the cat, and the time for it to land and, once caught, for the
    /// cat to run to its next spot.
    void Flick(float above) {
        Drag(ScreenPointOf(Treat().GetNode()), CatPoint(above), 6);
        RunFor(1.5f);
        ASSERT_TRUE(RunUntil([&] { return _game->TaskCompleted || Treat().GetNode().IsActive(); }, 3));
    }
    /// A nudge that does not get the treat anywhere near the cat.
    void Miss() {
        const Vec2 treat = ScreenPointOf(Treat().GetNode());
        Drag(treat, treat + Vec2(0, 60), 4);
        RunFor(1.5f);
    }

    Ref<MinigameThrowCatTreat> _game;
    int _throws = 0;
};

TEST_F(ThrowCatTreatTest, OnlyASmallTreatOnItsWayDownIsCaught) {
    // A lob that peaks below the cat's height never shrinks to its smallest, so it cannot be caught.
    bool wasCatchable = false;
    Treat().OnTreatThrown.Subscribe(&_owner, [&] { wasCatchable = false; });
    Miss();
    EXPECT_EQ(_game->CatchesCompleted, 0);
    EXPECT_EQ(_game->ConsecutiveCatchesFailed, 1);
    EXPECT_FALSE(Treat().InFlight) << "back on its saucer";

    Drag(ScreenPointOf(Treat().GetNode()), CatPoint(120), 6);
    for (int frame = 0; frame < 75 && _game->CatchesCompleted == 0; ++frame) {
        if (Treat().IsCatchable()) {
            wasCatchable = true;
            EXPECT_FLOAT_EQ(Treat().CurrentRectSize(), Treat().TreatMinSize);
            EXPECT_TRUE(Treat().IsFalling());
        }
        Frames();
    }
    EXPECT_TRUE(wasCatchable);
    EXPECT_EQ(_game->CatchesCompleted, 1);
    EXPECT_EQ(_game->ConsecutiveCatchesFailed, 0);
    EXPECT_FLOAT_EQ(_game->CurrentProgress, 1.0f / 3);
}

TEST_F(ThrowCatTreatTest, ThreeCatchesWinWhateverMissesLayBetween) {
    for (int catches = 1; catches <= 3; ++catches) {
        for (int miss = 0; miss < 5; ++miss) Miss();
        EXPECT_EQ(_game->ConsecutiveCatchesFailed, 5);
        Flick(120);
        EXPECT_EQ(_game->CatchesCompleted, catches);
        EXPECT_EQ(_game->ConsecutiveCatchesFailed, 0);
    }
    EXPECT_TRUE(_game->TaskCompleted);
    EXPECT_FLOAT_EQ(_game->CurrentProgress, 1);
    RunFor(1.5f);
    EXPECT_FALSE(_game->Platform()) << "the platform shrinks away";
}

TEST_F(ThrowCatTreatTest, SixMissesInARowLose) {
    for (int miss = 0; miss < 6; ++miss) Miss();
    EXPECT_FALSE(_game->TaskCompleted);
    EXPECT_EQ(_game->ConsecutiveCatchesFailed, 6);
    EXPECT_FALSE(Treat().GetNode().IsActive());
    RunFor(1.5f);
    EXPECT_FALSE(_game->Platform());
}

TEST_F(ThrowCatTreatTest, DraggingTheTreatOutOfItsBoundsFailsTheThrow) {
    const Vec2 treat = ScreenPointOf(Treat().GetNode());
    Drag(treat, treat + Vec2(Screen::Size().x, 0), 8);
    Frames(2);
    EXPECT_EQ(_game->ConsecutiveCatchesFailed, 1);
    EXPECT_EQ(Treat().GetNode().AnchoredPosition(), Treat().InitialTreatAnchoredPosition);
    EXPECT_EQ(_throws, 0) << "the drag ended with the treat already back";
}

TEST_F(ThrowCatTreatTest, ADragOnAFlyingTreatThrowsItAgain) {
    Drag(ScreenPointOf(Treat().GetNode()), CatPoint(250), 6);
    EXPECT_EQ(_throws, 1);
    // Caught near the top of its flight, where it hardly moves, it is pulled about and thrown once more.
    ASSERT_TRUE(RunUntil([&] { return Treat().InFlight && Treat().Velocity().y < 0.5f; }, 2));
    _game->CatSkeleton()->Play("Sit_Idle", true);
    Drag(ScreenPointOf(Treat().GetNode()), CatPoint(150), 4);
    EXPECT_EQ(_throws, 2);
    EXPECT_TRUE(Treat().InFlight);
    EXPECT_EQ(_game->CatSkeleton()->CurrentAnimation(), "Level_Up2");
}

}  // namespace
}  // namespace Purrlane
