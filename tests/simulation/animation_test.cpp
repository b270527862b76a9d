/*
 * Runs animators and a plain sprite renderer in a small world of two rigged cats and a plant,
 * checking poses, fidgets, drawing order, facing and speed. The fixture fills the first cat's
 * tables and then calls Setup, which gives the animator its rig. Modes are set by hand, but
 * fidgets begin only once a test calls GameStarted on the startables. From there RunFor and Frames
 * move time on, and the tests compare what the rig is playing with the one-shots noted so far.
 */
#include "engine/render/sprite_renderer.h"
#include "simulation/animation/animator_base.h"
#include "simulation/animation/renderer_base.h"
#include "simulation/world_fixture.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An animator whose tables a test writes, and which notes its one-shots.
class TableAnimator : public AnimatorBase {
public:
    using AnimatorBase::_modesToPoses;
    using AnimatorBase::_modesToPres;
    using AnimatorBase::_posesToTicks;
    using AnimatorBase::_ticksToDurations;

    // The one Rig serves both as skeleton and as base renderer, and both are in place before
    // ReadyForStartup is called.
    void Setup() {
        SkeletonView = GetNode().GetComponent<Rig>();
        BaseRenderer = SkeletonView;
        ReadyForStartup();
    }
    // Notes the name before passing the call on, so OneShots counts a fidget even when its pose
    // has replaced it by the time a test looks.
    void PlayAnimationOneShot(const std::string& animation) override {
        OneShots.push_back(animation);
        AnimatorBase::PlayAnimationOneShot(animation);
    }
    // Reads through SkeletonView, so Setup must have run first.
    std::string Playing() const { return SkeletonView->CurrentAnimation(); }

    std::vector<std::string> OneShots;
};
REGISTER_COMPONENT(TableAnimator);

class AnimationTest : public WorldFixture {
protected:
    void SetUp() override {
        LoadWorld(R"({"name": "Cat", "components": {"Rig": {"rig": "cat", "skin": "003"}, "TableAnimator": {}}},
                     {"name": "Other", "position": [0, 2], "components": {"Rig": {"rig": "cat", "skin": "003"}, "TableAnimator": {}}},
                     {"name": "Plant", "position": [1, -1],
                      "components": {"SpriteRenderer": {"sprite": "Demo/plant"}, "RendererBase": {}}})");
        cat = ComponentAt<TableAnimator>("Cat");
        // Hiding is listed with no poses, while Excited is not listed at all. The first test needs
        // both: a missing mode turns into Idle, an empty one becomes the current mode but leaves
        // the pose alone.
        cat->_modesToPoses = {{AnimationMode::Idle, {"Idle"}},
                              {AnimationMode::Sitting_Floor, {"Sit_Idle"}},
                              {AnimationMode::Sleeping, {"Sleep_A"}},
                              {AnimationMode::Hiding, {}}};
        cat->_modesToPres = {{AnimationMode::Sleeping, {"Stretch"}}};
        // With a single fidget for a single pose there is nothing to choose between, so the tests
        // can name the animation they expect.
        cat->_posesToTicks = {{"Sit_Idle", {"Sit_Idle_Tick"}}};
        cat->Setup();
    }

    Ref<TableAnimator> cat;
};

TEST_F(AnimationTest, AModeLoopsOneOfItsPosesAfterItsPreAnimationAndAnUnknownModeIsIdle) {
    cat->SetMode(AnimationMode::Sitting_Floor);
    EXPECT_EQ(cat->Playing(), "Sit_Idle") << "at once, without a pre-animation";

    cat->SetMode(AnimationMode::Sleeping);
    EXPECT_EQ(cat->Playing(), "Stretch");
    // The extra 0.1 s carries the clock past the end of the pre-animation, where the pose takes
    // over.
    RunFor(cat->SkeletonView->LengthOf("Stretch") + 0.1f);
    EXPECT_EQ(cat->Playing(), "Sleep_A");
    RunFor(cat->SkeletonView->LengthOf("Sleep_A") * 2);
    EXPECT_EQ(cat->Playing(), "Sleep_A") << "it loops";

    cat->SetMode(AnimationMode::Excited);
    EXPECT_EQ(cat->GetCurrentMode(), AnimationMode::Idle);
    EXPECT_EQ(cat->Playing(), "Idle");

    cat->SetMode(AnimationMode::Hiding);
    EXPECT_EQ(cat->GetCurrentMode(), AnimationMode::Hiding);
    EXPECT_EQ(cat->Playing(), "Idle") << "a mode without poses keeps the last";
    EXPECT_THAT(Logged(LogType::Log), testing::Contains("Found no poses for mode: Hiding"));
}

TEST_F(AnimationTest, ATimedFidgetLoopsForItsHoldThenThePoseReturnsAndTheNextComesFiveToSixSecondsLater) {
    // The entry holds the fidget for 2 s; without one it counts as untimed, as in the next test.
    cat->_ticksToDurations = {{"Sit_Idle_Tick", 2}};
    cat->SetMode(AnimationMode::Sitting_Floor);
    Startables().GameStarted();
    EXPECT_THAT(cat->OneShots, ElementsAre("Sit_Idle_Tick")) << "the first fidget comes at once";
    EXPECT_EQ(cat->Playing(), "Sit_Idle_Tick");
    RunFor(1.9f);
    EXPECT_EQ(cat->Playing(), "Sit_Idle_Tick");
    RunFor(0.2f);
    EXPECT_EQ(cat->Playing(), "Sit_Idle");
    // Now 1.9 + 0.2 + 4.8 = 6.9 s have passed, just short of the earliest next fidget at 2 s of
    // hold plus 5 s of waiting.
    RunFor(4.8f);
    EXPECT_EQ(cat->OneShots.size(), 1u) << "not before 7 s after the fidget began";
    // This makes 8.1 s, past the latest start at 2 + 6 = 8 s, so the second fidget has come
    // whatever wait was drawn.
    RunFor(1.2f);
    EXPECT_EQ(cat->OneShots.size(), 2u);
}

TEST_F(AnimationTest, AnUntimedFidgetGivesWayToThePoseInTheSameStep) {
    cat->SetMode(AnimationMode::Sitting_Floor);
    Startables().GameStarted();
    EXPECT_THAT(cat->OneShots, ElementsAre("Sit_Idle_Tick"));
    EXPECT_EQ(cat->Playing(), "Sit_Idle");
    // With no hold to add, the next fidget falls between 5 and 6 s, which the checks at 4.9 s and
    // 6.1 s enclose.
    RunFor(4.9f);
    EXPECT_EQ(cat->OneShots.size(), 1u);
    RunFor(1.2f);
    EXPECT_EQ(cat->OneShots.size(), 2u);
}

TEST_F(AnimationTest, WithFidgetsOffNoneStartsAndARunningOneDoesNotRestoreThePose) {
    cat->_ticksToDurations = {{"Sit_Idle_Tick", 2}};
    cat->SetMode(AnimationMode::Sitting_Floor);
    Startables().GameStarted();
    cat->DisableAnimatorTicks();
    // Ten seconds outlast the 2 s hold and the longest wait, so neither the lingering fidget nor
    // the missing second one is a matter of timing.
    RunFor(10);
    EXPECT_EQ(cat->OneShots.size(), 1u);
    EXPECT_EQ(cat->Playing(), "Sit_Idle_Tick");

    cat->ResumeTickRoutine();
    EXPECT_EQ(cat->OneShots.size(), 1u) << "the cooldown stood still meanwhile";
    // Long enough even if the full 2 s hold and a 6 s wait were still to run.
    RunFor(8.1f);
    EXPECT_EQ(cat->OneShots.size(), 2u);
    // Even a fidget that began at the very end of the last step has now finished its 2 s hold.
    RunFor(2.1f);
    EXPECT_EQ(cat->Playing(), "Sit_Idle");
}

TEST_F(AnimationTest, LowerAndFurtherLeftDrawsInFront) {
    struct Case {
        Vec2 Position;
        int Order;
    };
    // The order is -1000 * y - 100 * x with the fraction dropped towards zero. For (1.5, -0.25)
    // that is 250 - 150 = 100; for (-0.0019, 0.0009) it is -0.9 + 0.19 = -0.71, which gives 0
    // where rounding would give -1.
    for (const auto& [position, order] :
         {Case{{0, 1}, -1000}, Case{{0, 2}, -2000}, Case{{-1, 0}, 100}, Case{{1, 0}, -100}, Case{{1.5f, -0.25f}, 100},
          Case{{-0.0019f, 0.0009f}, 0}, Case{{0.2f, 1.1f}, -1120}}) {
        EXPECT_EQ(AnimatorBase::CalculateSortingOrderFromCoordinate(position), order)
            << position.x << ", " << position.y;
    }

    const auto other = ComponentAt<TableAnimator>("Other");
    // The fixture sets up only the first cat. This one has no tables, which is enough for sorting.
    other->Setup();
    Startables().GameStarted();
    Frames(2);
    EXPECT_EQ(cat->BaseRenderer->SortingOrder(), 0);
    EXPECT_EQ(other->BaseRenderer->SortingOrder(), -2000);

    cat->GetNode().SetPosition({0, 2});
    // At y = 2 the position alone gives -2000, and the offset is added on top: -2000 + 3 = -1997.
    cat->OffsetSortingOrder(3);
    Frames();
    EXPECT_EQ(cat->BaseRenderer->SortingOrder(), -1997) << "an offset of its own";
    cat->ResetRendererSortingOrders();
    // Cleared before another frame passes, so the order stays at -1997 even though the reset came
    // first.
    cat->ShouldUpdateRendererSortingOrder = false;
    Frames();
    EXPECT_EQ(cat->BaseRenderer->SortingOrder(), -1997) << "sorted by hand now";
}

TEST_F(AnimationTest, ASpriteSortsByItsBottomEdgeOnlyAfterItIsToldThatItMoved) {
    const auto plant = ComponentAt<RendererBase>("Plant");
    const auto sprite = ComponentAt<SpriteRenderer>("Plant");
    // Works the order out afresh at each call, from the node's x and the lower edge of the
    // sprite's bounds, so it follows the plant when it moves.
    const auto sorted = [&] {
        return AnimatorBase::CalculateSortingOrderFromCoordinate(
            {sprite->GetNode().Position().x, sprite->Bounds().Min.y});
    };
    EXPECT_EQ(sprite->SortingOrder(), sorted()) << "once, in its first frame";

    const int before = sprite->SortingOrder();
    // Only y changes, by one unit down, so the order should rise by 1000, but not before the
    // renderer is marked dirty.
    NodeAt("Plant").SetPosition({1, -2});
    Frames(2);
    EXPECT_EQ(sprite->SortingOrder(), before);
    plant->SetDrawOrderDirty();
    Frames();
    EXPECT_EQ(sprite->SortingOrder(), sorted());
    // Both orders are cut to whole numbers separately, so their difference may be off by one.
    EXPECT_NEAR(sprite->SortingOrder(), before + 1000, 1);

    plant->SetRendererTint(*Color::ParseHex("#F07A6A"));
    plant->ResetRendererTint();
    EXPECT_EQ(sprite->GetColor(), Color::White());
    EXPECT_EQ(plant->GetCurrentMode(), AnimationMode::Idle);
    // A plain sprite refuses an animation speed and a rigged animator refuses to give a renderer
    // size; each throws instead of ignoring the call.
    EXPECT_THROW(plant->SetAnimationSpeedModifier(2), NotSupported);
    EXPECT_THROW(cat->GetRendererSize(), NotSupported);
}

TEST_F(AnimationTest, TheSkeletonTurnsAndKeepsTimeAsTold) {
    cat->SetFaceLeft(false);
    EXPECT_TRUE(cat->SkeletonView->FlipX) << "its art faces left";
    EXPECT_FALSE(cat->GetIsFacingLeft());
    cat->SetFaceLeft(true);
    EXPECT_TRUE(cat->GetIsFacingLeft());

    Time::SetScale(2);
    // At double time scale the clip is over in half its length, and the returned duration allows
    // for that.
    EXPECT_FLOAT_EQ(cat->PlayAnimationAndGetDuration("Stretch"), cat->SkeletonView->LengthOf("Stretch") / 2);
    // The scale is shared by everything that uses Time, so it goes back to 1 before the cat's own
    // speed is tested.
    Time::SetScale(1);
    cat->SetAnimationSpeedModifier(0.5f);
    EXPECT_EQ(cat->SkeletonView->TimeScale, 0.5f);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Purrlane
