/*
 * Places furniture in a test world and checks how the pieces that cats play with look and behave.
 * The ID of a piece decides its animator, and the tables list what each kind shows at rest, during
 * a visit and afterwards. A visit starts and stops through the animator, while selecting and
 * dragging go through fed input and the behaviour on the furniture instance. At rest and in play
 * the skeleton shows; while a piece is carried its still picture takes over. The tests let frames
 * pass after most changes before they look at the result.
 */
#include <typeinfo>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "layout/furniture/furniture_animator.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/interactive_box.h"
#include "layout/furniture/interactive_furniture_behaviour.h"
#include "layout/furniture/interactive_toys.h"
#include "layout/furniture_fixture.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/widgets/shadow_behaviour.h"

namespace Purrlane {
namespace {

using testing::IsEmpty;

class InteractiveFurnitureTest : public FurnitureFixture {
protected:
    // Comes back empty for a plain piece such as the chair in the first test. AnimatorOf
    // dereferences the result unchecked, so use it on toys only.
    static Ref<InteractiveFurnitureBehaviour> ToyOf(const std::shared_ptr<FurnitureInstance>& furniture) {
        return furniture->Behaviour.As<InteractiveFurnitureBehaviour>();
    }
    static InteractiveFurnitureAnimatorBase& AnimatorOf(const std::shared_ptr<FurnitureInstance>& furniture) {
        return *ToyOf(furniture)->InteractiveFurnitureAnimator;
    }
    static std::string Playing(const std::shared_ptr<FurnitureInstance>& furniture) {
        return AnimatorOf(furniture).SkeletonView->CurrentAnimation();
    }
    // Reads the still renderer's own switch, while ShowsSkeleton asks whether the node is active
    // together with its parents. Neither follows from the other, so the tests check both.
    static bool ShowsStill(const std::shared_ptr<FurnitureInstance>& furniture) {
        return AnimatorOf(furniture).BasicFurnitureAnimator->ForegroundRenderer()->IsEnabled();
    }
    static bool ShowsSkeleton(const std::shared_ptr<FurnitureInstance>& furniture) {
        return AnimatorOf(furniture).SkeletonView->GetNode().IsActiveInHierarchy();
    }
    // A missing shadow, an inactive one and a disabled one all count as no shadow.
    static bool HasShadow(const std::shared_ptr<FurnitureInstance>& furniture) {
        const auto shadow = ToyOf(furniture)->GetNode().GetComponentInChildren<ShadowBehaviour>(Include::Active);
        return shadow && shadow->IsActiveAndEnabled();
    }
};

struct Kind {
    const char* ID;
    // A reference, because type_info cannot be copied; the objects typeid returns last until the
    // program ends.
    const std::type_info& Animator;
    const char* Skin;
    /// What plays before any visit; empty for the set-up pose.
    const char* Resting;
    /// Where the cat stands, from the piece.
    Vec2 Point;
};

TEST_F(InteractiveFurnitureTest, EachToyGetsTheAnimatorOfItsKindWithItsSkinRestingAnimationAndPlaceForTheCat) {
    const Kind kinds[] = {
        {"FURN_219", typeid(InteractiveVinylPlayer), "default", "On", {0, -0.8f}},
        {"FURN_124", typeid(InteractiveButterfly), "Gothic", "", {0.63f, -0.11f}},
        {"FURN_122", typeid(InteractiveTV), "FURN_122", "", {0, -0.91f}},
        {"FURN_123", typeid(InteractiveBox), "FURN_123", "", {-0.1f, -0.5f}},
        {"FURN_198", typeid(InteractiveToyBox), "FURN_198", "", {-0.1f, -0.5f}},
        {"FURN_220", typeid(InteractiveFrogFountain), "default", "animation", {0, -0.91f}},
        {"FURN_161", typeid(InteractiveBee), "Bee", "", {0.63f, -0.11f}},
        {"FURN_173", typeid(InteractiveKittyFireplace), "FURN_173", "Off", {0, -0.45f}},
        {"FURN_185", typeid(InteractiveFishbowl), "default", "Idle", {0, -0.71f}},
        {"FURN_186", typeid(InteractiveHeater), "default", "Off", {0, -0.51f}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.ID);
        const auto toy = Place(kind.ID, CellAt(6, 2));
        ASSERT_TRUE(ToyOf(toy));
        InteractiveFurnitureAnimatorBase& animator = AnimatorOf(toy);
        // Applied to a reference, typeid gives the type of the actual object, so a class derived
        // from the expected one would fail here too.
        EXPECT_EQ(typeid(animator), kind.Animator);
        // The specific animator has to be the only one on the node, with no base animator beside
        // it.
        EXPECT_EQ(ToyOf(toy)->GetNode().GetComponents<InteractiveFurnitureAnimatorBase>().size(), 1u);
        EXPECT_EQ(animator.SkeletonView->SkinName(), kind.Skin);
        EXPECT_EQ(Playing(toy), kind.Resting);
        // Taking the piece's own position away makes the offset independent of the cell, so the
        // table holds for wherever the toy is placed.
        const Vec2 point = animator.FurnitureInteraction->GetNode().Position() - ToyOf(toy)->GetNode().Position();
        EXPECT_NEAR(point.x, kind.Point.x, 1e-4f);
        EXPECT_NEAR(point.y, kind.Point.y, 1e-4f);
        EXPECT_EQ(animator.FurnitureInteraction->InteractionType, FurnitureInteractionType::CatInteract);
        EXPECT_FALSE(ShowsStill(toy)) << "at rest the skeleton alone shows";
        EXPECT_TRUE(ShowsSkeleton(toy));
        EXPECT_FALSE(HasShadow(toy));
        EXPECT_TRUE(IsObstacle(ToyOf(toy)->GetNode().Position()));
        // The next kind goes on the same cell, so this one has to leave first, with frames for the
        // removal to take effect.
        Furniture().RemoveFurniture(toy, false);
        Frames();
    }
    // A plain piece stays a plain piece.
    const auto chair = Place("FURN_001", CellAt(6, 2));
    EXPECT_FALSE(ToyOf(chair));
    EXPECT_TRUE(PieceOf(chair));
}

TEST_F(InteractiveFurnitureTest, AKindThatCatsPlayWithOutsideTheTenGetsTheStillBaseAnimator) {
    auto row = Row("FURN_123");
    // Everything else in the row still matches FURN_123, so the base animator found below must
    // come from the unknown ID alone.
    row->ID = "FURN_TOY_TEST";
    SetRow(row);
    const auto toy = Place(row->ID, CellAt(6, 2));
    ASSERT_TRUE(ToyOf(toy));
    InteractiveFurnitureAnimatorBase& animator = AnimatorOf(toy);
    EXPECT_EQ(typeid(animator), typeid(InteractiveFurnitureAnimatorBase));
    const Vec2 point = animator.FurnitureInteraction->GetNode().Position() - ToyOf(toy)->GetNode().Position();
    EXPECT_NEAR(point.x, row->InteractionPointOffsetX, 1e-4f) << "the point stays where the row put it";
    EXPECT_NEAR(point.y, row->InteractionPointOffsetY, 1e-4f);
    animator.StartCatInteraction(std::make_shared<CatInstance>());
    RunFor(0.5f);
    EXPECT_TRUE(animator.IsInteractingWithCat);
    animator.StopCatInteraction();
    Frames();
    EXPECT_FALSE(animator.IsInteractingWithCat);
    // The base animator keeps track of the visit but plays nothing, so the set-up pose is still
    // there after it.
    EXPECT_EQ(Playing(toy), "");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

struct Visit {
    const char* ID;
    const char* During;
    /// Once the cat's visit is stopped and the routine has seen it.
    const char* After;
};

TEST_F(InteractiveFurnitureTest, AVisitSwitchesEachToyOnAndStoppingItLeavesTheToyInItsKindsEndState) {
    // The cat's body is gone: the toy plays its part all the same and touches no cat.
    const Visit visits[] = {
        {"FURN_123", "Int_Box_Pre", "Int_Box_Pre"},
        {"FURN_198", "Int_Box_Pre", "Int_Box_Pre"},
        {"FURN_161", "Int_Butterfly2", "Off"},
        {"FURN_124", "Int_Butterfly2", "Off"},
        {"FURN_122", "Commercial", "Off"},
        {"FURN_185", "FishMoving", "Idle"},
        {"FURN_186", "On", "Off"},
        {"FURN_173", "Fire", "Off"},
        {"FURN_220", "animation", "animation"},
        {"FURN_219", "On", "On"},
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.ID);
        const auto toy = Place(visit.ID, CellAt(6, 2));
        InteractiveFurnitureAnimatorBase& animator = AnimatorOf(toy);
        animator.StartCatInteraction(std::make_shared<CatInstance>());
        EXPECT_TRUE(animator.IsInteractingWithCat);
        // No frame has passed since the start, so StartCatInteraction itself has to switch the
        // animation.
        EXPECT_EQ(Playing(toy), visit.During);
        RunFor(3);
        // Wrapped in a string_view to compare the text; two plain char pointers would be compared
        // by address.
        if (std::string_view(visit.During) == "Int_Box_Pre") {
            EXPECT_EQ(Playing(toy), "Int_Box_Idle") << "the box settles round the cat";
        } else {
            EXPECT_EQ(Playing(toy), visit.During) << "the toy stays on for the whole visit";
        }
        animator.StopCatInteraction();
        Frames(2);
        EXPECT_FALSE(animator.IsInteractingWithCat);
        // For the boxes this means going back: Int_Box_Pre at the start, Int_Box_Idle after three
        // seconds, and Int_Box_Pre again once the cat has left.
        EXPECT_EQ(Playing(toy), visit.After);
        Furniture().RemoveFurniture(toy, false);
        Frames();
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(InteractiveFurnitureTest, ABoxDrawsItsBackAndItsFrontPanelApartWhereverItStands) {
    const auto box = Place("FURN_123", CellAt(6, 2));
    // A cast to a reference throws when the animator is of another type, which fails the test at
    // once.
    auto& animator = dynamic_cast<InteractiveBox&>(AnimatorOf(box));
    Frames();
    ASSERT_TRUE(animator.BaseRenderer());
    ASSERT_TRUE(animator.FrontSideRenderer());
    // The second place differs in both column and row, so an order worked out once at placement
    // and never renewed would show up.
    for (const Vec2& at : {CellAt(6, 2), CellAt(11, 4)}) {
        PieceOf(box)->JumpToPoint(at.x, at.y, false);
        Frames();
        const int back = InteractiveFurnitureAnimatorBase::CalculateSortingOrderFromCoordinate(at);
        EXPECT_EQ(animator.BaseRenderer()->SortingOrder(), back);
        // Four orders lie between back and front, so something sorted there is drawn inside the
        // box.
        EXPECT_EQ(animator.FrontSideRenderer()->SortingOrder(), back + 5);
    }
    // The numbers fit -1000 per unit of y and -100 per unit of x, each cut on its own: 0.5 gives
    // -500 and -1.2399 gives 123.99, cut to 123, together -377. Cutting the sum -376.01 instead
    // would give -376.
    EXPECT_EQ(InteractiveFurnitureAnimatorBase::CalculateSortingOrderFromCoordinate({-1.2399f, 0.5f}), -500 + 123)
        << "truncated toward zero";
}

TEST_F(InteractiveFurnitureTest, CarryingAToyStopsTheCatsVisitAndShowsTheStillUntilTheDrop) {
    Furniture().OnFurnitureModeSet.Raise(true);
    const auto toy = Place("FURN_186", CellAt(4, 2));
    InteractiveFurnitureAnimatorBase& animator = AnimatorOf(toy);
    animator.StartCatInteraction(std::make_shared<CatInstance>());
    Frames();
    ASSERT_EQ(Playing(toy), "On");

    const Vec2 from = ToyOf(toy)->GetNode().Position();
    Tap(from);
    ASSERT_TRUE(ToyOf(toy)->IsSelected);
    // Press and first move go into separate frames, so the end of the visit can be pinned on the
    // move, well before the release.
    Input::FeedPress(Screen::FromWorld(from));
    Frames();
    Input::FeedMove(Screen::FromWorld(from + Vec2(0.4f, 0)));
    Frames();
    EXPECT_FALSE(animator.IsInteractingWithCat) << "the first drag frame stops the visit";
    EXPECT_EQ(Playing(toy), "Off");
    EXPECT_TRUE(ShowsStill(toy));
    EXPECT_FALSE(ShowsSkeleton(toy));
    Input::FeedMove(Screen::FromWorld(CellAt(9, 2)));
    Frames();
    Input::FeedRelease(Screen::FromWorld(CellAt(9, 2)));
    Frames();
    EXPECT_TRUE(ToyOf(toy)->Instance()->IsPlaced);
    EXPECT_FALSE(ShowsStill(toy));
    EXPECT_TRUE(ShowsSkeleton(toy));
    EXPECT_FALSE(HasShadow(toy)) << "a dropped toy casts no shadow either";

    // The panel closing under the finger calls the drag off, and the toy plays again where it stood.
    Tap(CellAt(9, 2));
    ASSERT_TRUE(ToyOf(toy)->IsSelected);
    Input::FeedPress(Screen::FromWorld(CellAt(9, 2)));
    Frames();
    Input::FeedMove(Screen::FromWorld(CellAt(11, 2)));
    Frames();
    ASSERT_TRUE(ShowsStill(toy));
    Furniture().OnFurnitureModeSet.Raise(false);
    Frames();
    // The finger lifts only after the drag was called off. This late release must not bring the
    // still picture back.
    Input::FeedRelease(Screen::FromWorld(CellAt(11, 2)));
    Frames();
    EXPECT_FALSE(ShowsStill(toy));
    EXPECT_TRUE(ShowsSkeleton(toy));
    Furniture().OnFurnitureModeSet.Raise(true);

    // Out of the panel, a toy comes carried.
    const auto preview = Furniture().CreateFurnitureInWorldFromID("FURN_185", true);
    PointerEvent press;
    press.Position = Screen::FromWorld(CellAt(11, 2));
    // PickUp is called directly with nothing but a position, without a tap to select the piece or
    // a press before it.
    ToyOf(preview)->PickUp(press, {});
    Frames();
    EXPECT_TRUE(ShowsStill(preview));
    EXPECT_FALSE(ShowsSkeleton(preview));
}

}  // namespace
}  // namespace Purrlane
