/*
 * Runs a small café from a hand-written save and checks when the player's hints appear, where they
 * stand and when they go. StartCafe builds the save and opens the café, and has to come first,
 * since the other helpers look their objects up in the running café; SetGoal then picks the goal
 * the hints react to. Tests let time pass with RunFor, Frames or RunUntil before they look,
 * because the hints follow the state of customers, picker and strip over the frames. The tap hint,
 * the drag hint and the pair of edge arrows are single objects shared by the whole café, so much
 * of the checking is about who holds them and whether they are given back.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "foundation/data/schedule_instance.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/furniture/furniture_mode_ui_behaviour.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "platform/accounts/player_account_manager.h"
#include "progression/goals/goal_instance.h"
#include "progression/goals/goal_manager.h"
#include "progression/hints/drag_hint.h"
#include "progression/hints/hints_manager.h"
#include "progression/hints/soft_guidance.h"
#include "progression/hints/soft_guidance_hint.h"
#include "progression/hints/tap_hint.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/hud/hud_ui_behaviour.h"
#include "shell/ui/strips/scroll_rect_tab.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/picker/cat_card.h"
#include "simulation/cats/picker/cat_selection_ui_behaviour.h"
#include "simulation/cats/picker/cat_selection_ui_controller.h"
#include "simulation/entities/entity_groups.h"
#include "simulation/sessions/cat_interaction_instance.h"

namespace Purrlane {
namespace {

// The clock starts here and the guests arrive at the same moment, so each wait begins at zero when
// a test starts.
const DateTime Start(2025, 3, 14, 9, 0, 0);

struct Guest {
    // Becomes the end of the customer's InstanceID, by which Customer() finds them, so the names
    // within one café must differ.
    const char* Name;
    Vec2 Position{-1.0f, 0.3f};
};

/// The café of a new player: their cats and the customers who wait for them, from a hand-written save. The goal in
/// the first daily slot is set once the café runs, as the tutorial would have left it.
class HintsTest : public GameTest {
protected:
    // The save is complete before the café opens on it. The assertion near the end leaves only
    // this helper when it fails, not the test that called it.
    void StartCafe(int cats, const std::vector<Guest>& guests, int playerLevel = 1) {
        StartOffline(Start);
        WorldInstance world = ReturningWorld(playerLevel);
        world.ScheduleInstance->LastUniqueCustomerArrivalTime = Start;
        for (const char* id : {"CAT_003", "CAT_001", "CAT_010"}) {
            // Counts down as cats are added: 2 gives CAT_003 and CAT_001, 0 gives none, and
            // anything above 3 gives the three listed.
            if (cats-- <= 0) break;
            const auto cat = AddCat(world, id);
            cat->PositionX = 1.5f;
            cat->PositionY = -2;
        }
        for (const Guest& guest : guests) {
            auto customer = std::make_shared<CustomerInstance>();
            customer->InstanceID = std::string("customer-") + guest.Name;
            customer->RandomCustomerInstance = std::make_shared<RandomCustomerInstance>();
            customer->RandomCustomerInstance->FirstName = guest.Name;
            customer->HasRandomInstanceGenerated = true;
            // The guest is already standing in the café when it opens, so tests need not wait for
            // a walk through the door.
            customer->IsInWorld = customer->Arrived = true;
            customer->DesiredLevel = 1;
            customer->DesiredTraits = {CatTrait::Friendly};
            customer->ArriveTime = Start;
            customer->MaxWaitTime = CustomerInstance::NewCustomerMaxWaitTime;
            customer->PositionX = guest.Position.x;
            customer->PositionY = guest.Position.y;
            world.CustomerInstanceDB->AddInstance(customer);
        }
        ASSERT_TRUE(OpenCafeOn(world));
        // Stops further arrivals, so that the guests stay the only customers who could take a
        // hint. The manager belongs to the running café, hence this comes after opening.
        Cafe<CustomerManager>().CheckForCustomerArrival = false;
    }

    /// Only this goal stands in the daily slots.
    static void SetGoal(const std::string& id) {
        auto goal = std::make_shared<GoalInstance>();
        goal->ItemID = id;
        // Writes the slots directly, past the usual drawing of goals. The goal carries nothing but
        // its ID, and that is enough for the hints tested here.
        Cafe<GoalManager>()._goalInstances = {goal, nullptr, nullptr};
    }
    static Ref<CustomerBehaviour> Customer(const std::string& name) {
        for (const auto& customer : Get<WorldManager>().GetAllCustomersInWorld()) {
            if (customer->InstanceID == "customer-" + name) return customer->Behaviour.As<CustomerBehaviour>();
        }
        // An empty reference means that nobody in the world has this name. The tests use the
        // result at once, so they must ask only for customers who are still there.
        return {};
    }
    static TapHint& Tap() { return *Cafe<HintsManager>().TapHint; }
    static DragHint& Drag() { return *Cafe<HintsManager>().DragHint; }
    static SoftGuidance& Guidance() { return *Cafe<HintsManager>().SoftGuidance; }
    static bool IsTapHintShowing() { return Tap().GetNode().IsActiveInHierarchy(); }
    static bool IsCaptionShowing() {
        // Inactive children are searched too, so the caption is found even while the hint is
        // hidden. An enabled caption under a hidden hint is still not visible, which is why both
        // are checked.
        const auto caption = Tap().GetNode().GetComponentInChildren<TextMesh>(Include::Inactive);
        return IsTapHintShowing() && caption->IsEnabled();
    }
    static Ref<Node> TapHintParent() { return Tap().GetNode().Parent(); }
    static Ref<Node> HintsHome() { return Cafe<HintsRoot>().GetNode(); }
    static CatSelectionUIController& Picker() { return Cafe<CatSelectionUIController>(); }

    void OpenPickerFor(const std::string& name) {
        Picker().ShowScrollView(Ref<ICatAssignable>(Customer(name)));
        // Tests compare the hint's place with that of a card, so the picker has to be open and
        // have stopped moving. The two frames after that let the hints react to it.
        ASSERT_TRUE(RunUntil([] { return Picker().IsShowing && !Picker().IsAnimating(); }, 5));
        Frames(2);
    }
    void OpenFurnitureStrip() {
        auto& strip = Cafe<FurnitureModeUIController>();
        strip.ShowScrollView(ItemType::FurnitureStorage, {}, FurnitureType::Normal);
        // As with the picker, the strip must have come to rest before the positions of its cards
        // are read.
        ASSERT_TRUE(RunUntil([&] { return strip.IsShowing && !strip.IsAnimating(); }, 3));
        Frames(2);
    }
    void CloseFurnitureStrip() {
        auto& strip = Cafe<FurnitureModeUIController>();
        strip.HideUI();
        ASSERT_TRUE(RunUntil([&] { return !strip.IsShowing && !strip.IsAnimating(); }, 3));
        Frames(2);
    }
    void ClosePicker() {
        Picker().HideUI();
        // Waits for the end of the closing movement, so that what follows finds the picker fully
        // gone.
        ASSERT_TRUE(RunUntil([] { return !Picker().IsShowing && !Picker().IsAnimating(); }, 5));
    }
};

// The tap hint

struct TapCase {
    // Also ends the name of the generated test, where GoogleTest wants unique names of letters,
    // digits and underscores.
    const char* Name;
    const char* Goal;
    bool Arrow;
};

// GoogleTest finds this function by the type of its argument and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const TapCase& test, std::ostream* out) {
    *out << test.Name;
}

class TapHintGoalTest : public HintsTest, public testing::WithParamInterface<TapCase> {};

TEST_P(TapHintGoalTest, AWaitingCustomerGetsTheCaptionAndTheArrowOnlyDuringTheFirstServingGoal) {
    StartCafe(1, {{"Tess"}});
    SetGoal(GetParam().Goal);
    // A customer asks for the hint only after waiting a while, and this is long enough for it.
    RunFor(3.5f);
    ASSERT_TRUE(IsTapHintShowing());
    EXPECT_EQ(TapHintParent(), Ref<Node>(Customer("Tess")->GetNode()));
    EXPECT_EQ(Tap().GetNode().LocalPosition(), TapHint::OffsetUnderCustomer);
    EXPECT_TRUE(IsCaptionShowing());
    EXPECT_EQ(Tap().IsArrowShowing(), GetParam().Arrow);
    // Checked apart from visibility, since an arrow could be shown without swinging, or swing
    // while hidden.
    EXPECT_EQ(Tap().IsArrowAnimating(), GetParam().Arrow) << "the swing starts with the arrow, and only then";
}

// The caption is expected in all three cases and the arrow only with t_assign1, so a change that
// ties the caption to the goal fails the other two.
INSTANTIATE_TEST_SUITE_P(Goals, TapHintGoalTest,
                         testing::Values(TapCase{"ServingGoal", "t_assign1", true},
                                         TapCase{"AdoptionGoal", "t_adopt_001", false},
                                         TapCase{"NoTutorialGoal", "", false}),
                         [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.Name); });

// Follows one hint through each reason to hide. Furniture mode hides it along with the customer,
// while opening the picker for her or serving her sends it back to its home node.
TEST_F(HintsTest, TheTapHintStepsAsideForFurnitureModeAndThePickerAndGoesHomeOnceTheCustomerIsServed) {
    StartCafe(1, {{"Tess"}});
    SetGoal("t_assign1");
    RunFor(3.5f);
    ASSERT_TRUE(IsTapHintShowing());

    OpenFurnitureStrip();
    EXPECT_FALSE(IsTapHintShowing()) << "hidden with the customer";
    CloseFurnitureStrip();
    // The wait before the hint shows is given again in full after furniture mode, and after the
    // picker below.
    RunFor(3.5f);
    EXPECT_TRUE(IsTapHintShowing()) << "and back with her";
    EXPECT_TRUE(Tap().IsArrowShowing());

    OpenPickerFor("Tess");
    EXPECT_FALSE(IsTapHintShowing()) << "the picker is open for her";
    EXPECT_EQ(TapHintParent(), HintsHome());
    ClosePicker();
    RunFor(3.5f);
    EXPECT_TRUE(IsTapHintShowing()) << "it comes back once she waits again";

    Customer("Tess")->AssignCat(Get<WorldManager>().GetCatForItemID("CAT_003"));
    Frames(3);
    EXPECT_FALSE(IsTapHintShowing());
    // The hint hangs under the customer's node while it shows. It has to be moved back before she
    // goes, or the café's only tap hint would go with her.
    EXPECT_EQ(TapHintParent(), HintsHome()) << "it never leaves with a customer";
}

TEST_F(HintsTest, TheTapHintStaysWithTheFirstCustomerItServesWhileAnotherWaits) {
    StartCafe(1, {{"Tess", {-1.2f, 0.3f}}, {"Mira", {1.2f, 0.3f}}});
    RunFor(3.5f);
    ASSERT_TRUE(IsTapHintShowing());
    // Either customer may get the hint first, so the test takes whoever holds it and works out the
    // other from that.
    const Ref<Node> holder = TapHintParent();
    ASSERT_TRUE(holder == Ref<Node>(Customer("Tess")->GetNode()) || holder == Ref<Node>(Customer("Mira")->GetNode()));
    // Looks after every single frame, because a hint that jumps between two waiting customers
    // could be back in place by the end of a longer run.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        ASSERT_EQ(TapHintParent(), holder) << "frame " << frame;
        ASSERT_TRUE(IsTapHintShowing()) << "frame " << frame;
    }
    // One who has only just come in, and whose wait has not run long enough, lets it be; so does one who wants it.
    const bool tessHeld = holder == Ref<Node>(Customer("Tess")->GetNode());
    const Ref<CustomerBehaviour> other = Customer(tessHeld ? "Mira" : "Tess");
    // Called on the customer without the hint: turning it off must not hide the holder's, and
    // turning it on must not pull it over.
    other->SetTapHintTextActive(false);
    EXPECT_EQ(TapHintParent(), holder);
    EXPECT_TRUE(IsTapHintShowing());
    other->SetTapHintTextActive(true);
    EXPECT_EQ(TapHintParent(), holder);

    // The holder leaves with the hint sent home, and the other customer takes it on.
    Cafe<CustomerManager>().RemoveCustomer(Customer(tessHeld ? "Tess" : "Mira")->Customer());
    // The customer left behind gets the hint only because it went home when the holder was
    // removed.
    RunFor(3.5f);
    ASSERT_TRUE(IsTapHintShowing());
    EXPECT_EQ(TapHintParent(), Ref<Node>(Customer(tessHeld ? "Mira" : "Tess")->GetNode()));
}

// The drag hint over the cat picker

/// The turn that lays the arrow picture's diagonal, up and to the left, onto `direction`, is right when the turned
/// diagonal and the direction agree.
float DegreesOff(float rotation, Vec2 direction) {
    const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    // This is the vector (-1, 1) turned counterclockwise by the angle. At 0 degrees it stays (-1,
    // 1), up and to the left; at 90 degrees it becomes (-1, -1), down and to the left.
    const Vec2 diagonal{-std::cos(radians) - std::sin(radians), std::cos(radians) - std::sin(radians)};
    const float cosine = glm::dot(glm::normalize(diagonal), glm::normalize(direction));
    // Rounding can push the cosine of two equal directions slightly past 1, where acos gives no
    // number, hence the clamp. The result lies between 0 and 180 and does not tell to which side
    // the arrow is off.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

TEST_F(HintsTest, OverThePickerTheDragArrowLeadsFromTheFirstCardToTheCustomerUntilACardIsTaken) {
    StartCafe(1, {{"Tess", {1.4f, 0.3f}}});
    OpenPickerFor("Tess");
    ASSERT_TRUE(Drag().IsArrowShowing()) << "no customer has been served yet";
    EXPECT_TRUE(Drag().IsCaptionShowing()) << "a player with one cat is told what to do";
    const Ref<Node> first = Picker().Strip()->ShownCards().front()->GetNode();
    EXPECT_EQ(Drag().Origin(), first);
    EXPECT_EQ(Drag().Target(), Ref<Node>(Customer("Tess")->GetNode()));
    EXPECT_LT(glm::distance(Drag().GetNode().Position(), first->WorldRect().Center()), 0.01f);
    Drag().TryShow();  // As a waiting customer asks every frame, for one who has shifted on her feet.
    // Measured after TryShow, from where the arrow stands now, so that it is compared with the
    // direction the arrow was just turned to.
    const Vec2 toTess = Customer("Tess")->GetNode().Position() - Drag().GetNode().Position();
    EXPECT_LT(DegreesOff(Drag().ArrowRotation(), toTess), 1.0f);

    // Stands in for the player pulling a card out of the strip; the arrow and the caption must
    // both go at that moment.
    Picker().Strip()->CardWasDraggedOut();
    EXPECT_FALSE(Drag().IsArrowShowing());
    EXPECT_FALSE(Drag().IsCaptionShowing());
}

TEST_F(HintsTest, TheDragHintGoesWithThePickerAndIsNotOfferedOnceACustomerHasBeenServed) {
    // The customer stands further left of the first card than above it, where an unsigned turn would point the arrow
    // away from her. At level 3 the customers ask for no hint of their own.
    StartCafe(2, {{"Tess"}, {"Mira", {1.2f, 0.3f}}}, 3);
    // Moved by hand once the café runs and before the picker opens, so that the arrow is worked
    // out for this place and not for the saved one.
    Customer("Tess")->GetNode().SetPosition({-2.75f, -2.5f});
    OpenPickerFor("Tess");
    ASSERT_TRUE(Drag().IsArrowShowing());
    EXPECT_FALSE(Drag().IsCaptionShowing()) << "two cats: the player knows how";
    Drag().TryShow();
    const Vec2 toTess = Customer("Tess")->GetNode().Position() - Drag().GetNode().Position();
    // Makes sure the layout really puts her to the left of the card. Without that, the angle check
    // could pass without touching the case this test is for.
    ASSERT_LT(toTess.x, 0);
    EXPECT_LT(DegreesOff(Drag().ArrowRotation(), toTess), 1.0f);
    ClosePicker();
    EXPECT_FALSE(Drag().IsArrowShowing());

    Customer("Tess")->AssignCat(Get<WorldManager>().GetCatForItemID("CAT_003"));
    // Being assigned a cat is not yet being served: the test waits until an interaction is counted
    // before it opens the picker for the second customer.
    ASSERT_TRUE(RunUntil([] { return Get<WorldManager>().GetTotalInteractionCount() > 0; }, 5));
    OpenPickerFor("Mira");
    // The second of the two cats was not assigned, and the same picker showed the arrow before, so
    // what has changed is that a customer has been served.
    EXPECT_FALSE(Drag().IsArrowShowing());
}

// The drag hint over the furniture strip

struct StripCase {
    const char* Name;
    int Level;
    const char* Goal;
    // Whether the arrow is expected; the checks of its place and angle run only when it is.
    bool Shown;
};

void PrintTo(const StripCase& test, std::ostream* out) {
    *out << test.Name;
}

class FurnitureStripHintTest : public HintsTest, public testing::WithParamInterface<StripCase> {};

// The arrow needs both a placing goal and a level of at most 3. It leads from the first shown card
// at a fixed angle, since there is no customer to point at.
TEST_P(FurnitureStripHintTest, TheStripPointsUpFromItsFirstCardWhileATutorialPlacingGoalIsOnEarlyInTheGame) {
    const StripCase& test = GetParam();
    StartCafe(1, {}, test.Level);
    SetGoal(test.Goal);
    OpenFurnitureStrip();
    auto& strip = Cafe<FurnitureModeUIController>();
    ASSERT_EQ(Drag().IsArrowShowing(), test.Shown);
    // With no arrow there is no origin or rotation to compare, so these cases end here.
    if (!test.Shown) return;
    EXPECT_FALSE(Drag().IsCaptionShowing());
    EXPECT_FLOAT_EQ(Drag().ArrowRotation(), DragHint::FurnitureArrowRotation);
    const auto& shown = strip.Panel()->ShownCards();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(Drag().Origin(), Ref<Node>(shown.front()->GetNode()));
    EXPECT_LT(glm::distance(Drag().GetNode().Position(), shown.front()->GetNode().WorldRect().Center()), 0.01f);

    CloseFurnitureStrip();
    EXPECT_FALSE(Drag().IsArrowShowing());
    // The wish to show must be dropped too and not only the picture, or the hint would still count
    // as wanted with the strip closed.
    EXPECT_FALSE(Drag().WantsToShow);
}

// Each refused case fails one condition alone: t_assign1 at level 2 has the wrong goal, and
// t_chooseWall1 at level 4 has a placing goal but is past the level.
INSTANTIATE_TEST_SUITE_P(Goals, FurnitureStripHintTest,
                         testing::Values(StripCase{"Seat", 3, "t_chooseSeat", true},
                                         StripCase{"OtherGoal", 2, "t_assign1", false},
                                         StripCase{"PastLevelThree", 4, "t_chooseWall1", false}),
                         [](const testing::TestParamInfo<StripCase>& info) { return std::string(info.param.Name); });

// The strip opens on its furniture, so the wall step's arrow first points down at the walls tab, which brings the
// walls; then it leads up from the first wall, which is what the step asks to be dragged.
TEST_F(HintsTest, TheWallStepPointsAtTheWallsTabAndThenUpFromTheFirstWall) {
    StartCafe(1, {}, 2);
    SetGoal("t_chooseWall1");
    OpenFurnitureStrip();
    const Ref<FurnitureModeUIBehaviour> panel = Cafe<FurnitureModeUIController>().Panel();
    const Ref<ScrollRectTab> wallsTab = panel->TabHolding(FurnitureType::WorldWall);
    // The tab is used as the arrow's expected origin and for its categories below, so the test
    // cannot go on without it.
    ASSERT_TRUE(wallsTab);
    ASSERT_TRUE(Drag().IsArrowShowing());
    EXPECT_EQ(Drag().Origin(), Ref<Node>(wallsTab->GetNode()));
    EXPECT_FLOAT_EQ(Drag().ArrowRotation(), DragHint::TabArrowRotation);
    EXPECT_GT(Drag().GetNode().Position().y, wallsTab->GetNode().WorldRect().Max.y) << "it stands above the tab";

    // Brings the strip to the walls as the tab would, and the half second after it lets the
    // scrolling finish before any card is looked at.
    panel->NavigateToCategory(wallsTab->FurnitureTypes);
    RunFor(0.5f);
    const Ref<FurnitureCard> wall = panel->TutorialCard();
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->ReferencedFurnitureData->FurnitureType, FurnitureType::WorldWall);
    // The card must be in sight as well as of the right type, or the arrow would start from a
    // place the player cannot see.
    EXPECT_TRUE(panel->IsCardInView(*wall));
    EXPECT_EQ(Drag().Origin(), Ref<Node>(wall->GetNode()));
    EXPECT_FLOAT_EQ(Drag().ArrowRotation(), DragHint::FurnitureArrowRotation);
    EXPECT_LT(glm::distance(Drag().GetNode().Position(), wall->GetNode().WorldRect().Center()), 0.01f);

    // Scrolled back to the furniture by the tab, the arrow goes back to the walls tab.
    panel->NavigateToCategory({FurnitureType::Normal});
    RunFor(0.5f);
    // The origin follows what the strip shows now. Having reached the walls once does not keep the
    // arrow on the wall card.
    EXPECT_EQ(Drag().Origin(), Ref<Node>(wallsTab->GetNode()));
}

// The edge arrows

class SoftGuidanceTest : public HintsTest {
protected:
    // No cat: a new player's first cat would ask to be brushed, and the arrow would point at it.
    void SetUp() override { StartCafe(0, {}); }

    /// A thing waiting for a tap, `dx` from the camera and at height `y`.
    static Ref<Node> Waiting(float dx, float y = -1.0f) {
        const Ref<Node> target = Node::Create("Waiting");
        // The place is worked out from the camera once, at creation; the target does not follow if
        // the camera moves later.
        target->SetPosition({CameraX() + dx, y});
        return target;
    }
    static float CameraX() { return Camera::Main()->View().Center().x; }
    static bool Left() { return SoftGuidance::IsArrowShowing(Guidance().WallHintLeft()); }
    static bool Right() { return SoftGuidance::IsArrowShowing(Guidance().WallHintRight()); }
};

// The limit itself gives no arrow: a target at 1.0 from the camera has none and one at 1.01 has,
// on either side.
TEST_F(SoftGuidanceTest, AnArrowPointsToATargetMoreThanOneUnitOffTheCameraOnItsSide) {
    struct Case {
        float Dx;
        bool Left, Right;
    };
    for (const Case& test : {Case{-1.0f, false, false}, Case{1.0f, false, false}, Case{-1.01f, true, false},
                             Case{1.01f, false, true}, Case{-4.0f, true, false}}) {
        const Ref<Node> target = Waiting(test.Dx);
        Guidance().SetTargetToGuideTowards(target);
        Frames(1);
        EXPECT_EQ(Left(), test.Left) << test.Dx;
        EXPECT_EQ(Right(), test.Right) << test.Dx;
        // Each target is taken out again before the next case, because one left behind would go on
        // holding its side's arrow.
        Guidance().RemoveTargetToGuideTowards(target);
        Frames(1);
        EXPECT_FALSE(Left() || Right()) << test.Dx;
    }
}

// Order of adding decides, not distance: the targets at -2 and -3 are both on the left, and the
// first one added gives the arrow its height of -2.5.
TEST_F(SoftGuidanceTest, TheFirstTargetOnASideSetsItsHeightAndGoneTargetsLeaveTheList) {
    const Ref<Node> first = Waiting(-2.0f, -2.5f), second = Waiting(-3.0f, 0.5f), right = Waiting(2.0f, -0.5f);
    for (const auto& target : {first, second, right}) Guidance().SetTargetToGuideTowards(target);
    Frames(1);
    ASSERT_TRUE(Left());
    EXPECT_FLOAT_EQ(Guidance().WallHintLeft()->Position().y, -2.5f);
    EXPECT_FLOAT_EQ(Guidance().WallHintRight()->Position().y, -0.5f);
    // Both are in sight: each arrow stands beside its target, pointing at it, where it covers none of it.
    EXPECT_FLOAT_EQ(Guidance().WallHintLeft()->Position().x, first->Position().x + SoftGuidance::BesideTarget);
    EXPECT_FLOAT_EQ(Guidance().WallHintRight()->Position().x, right->Position().x - SoftGuidance::BesideTarget);

    Destroy(first);
    // The destroyed target was not removed by hand, so the list has to drop it by itself, keeping
    // the other two in their order.
    Frames(2);
    EXPECT_EQ(Guidance().Targets(), (std::vector<Ref<Node>>{second, right}));
    EXPECT_FLOAT_EQ(Guidance().WallHintLeft()->Position().y, 0.5f) << "the next one on the left takes over";
}

// Covers two rules for the arrow's place. For a target out of sight it stands at the edge, drawn
// in by the inset; for one in sight it stands BesideTarget short of it, on the camera's side.
TEST_F(SoftGuidanceTest, AnArrowKeepsToTheScreensEdgeAndNeverCoversATargetInSight) {
    const Rect view = Camera::Main()->View();
    const float inset = Guidance().EdgeInset;
    struct Case {
        float Dx;
        bool Left;
        float ArrowX;  // From the camera.
    };
    // Half the width of the view. If it were 3, a target at 6 would have its arrow at 3 minus the
    // inset, and one at 2.8 at 2.8 minus BesideTarget.
    const float half = view.Max.x - CameraX();
    for (const Case& test : {Case{half + 3, false, half - inset}, Case{-half - 3, true, -half + inset},
                             Case{half - 0.2f, false, half - 0.2f - SoftGuidance::BesideTarget},
                             Case{-half + 0.2f, true, -half + 0.2f + SoftGuidance::BesideTarget}}) {
        const Ref<Node> target = Waiting(test.Dx);
        Guidance().SetTargetToGuideTowards(target);
        Frames(1);
        const Ref<Node> arrow = test.Left ? Guidance().WallHintLeft() : Guidance().WallHintRight();
        ASSERT_TRUE(SoftGuidance::IsArrowShowing(arrow)) << test.Dx;
        EXPECT_NEAR(arrow->Position().x - CameraX(), test.ArrowX, 1e-4f) << test.Dx;
        // The arrow's tip is at least the gap short of a target in sight.
        if (std::abs(test.Dx) < half)
            EXPECT_GE(std::abs(arrow->Position().x - target->Position().x), SoftGuidance::BesideTarget - 1e-4f);
        Guidance().RemoveTargetToGuideTowards(target);
        Destroy(target);
        Frames(1);
    }
}

// Distance alone does not earn an arrow. The lounge target stays in the list throughout, so the
// right arrow further down also shows that it does not block another target.
TEST_F(SoftGuidanceTest, ATargetInTheOtherMapGetsNoArrowAndFurnitureModeHidesBoth) {
    const Ref<Node> inLounge = Node::Create("Waiting");
    inLounge->SetPosition({-60.0f, -1.0f});
    Guidance().SetTargetToGuideTowards(inLounge);
    Frames(1);
    EXPECT_FALSE(Left()) << "the lounge is far to the left, but out of this map";

    Guidance().SetTargetToGuideTowards(Waiting(2.0f));
    Frames(1);
    ASSERT_TRUE(Right());
    OpenFurnitureStrip();
    EXPECT_FALSE(Right());
    CloseFurnitureStrip();
    // The target was not added again: furniture mode hides the arrows but leaves the list as it
    // is.
    EXPECT_TRUE(Right());
}

// The HUD's rings

TEST_F(HintsTest, ARingPulsesOnceUntilStoppedAndAHiddenHintDoesNotBounce) {
    StartCafe(1, {});
    const Ref<HUDUIBehaviour> hud = Scenes::FindComponent<HUDUIBehaviour>();
    ASSERT_TRUE(hud);
    SoftGuidanceHint& ring = *hud->DeliveryCircleHint;
    const Ref<Image> picture = ring.GetNode().GetComponent<Image>();
    const auto alpha = [&] { return picture->GetColor().A; };
    ASSERT_EQ(alpha(), 0) << "clear until asked";

    ring.StartPulse(0);
    RunFor(0.3f);
    // Taken while the ring is still brightening. If the second StartPulse began again from clear,
    // the next reading would fall below this one.
    const float rising = alpha();
    ASSERT_GT(rising, 0);
    ring.StartPulse(0);
    Frames(1);
    EXPECT_GE(alpha(), rising) << "a second pulse does not start the first again";

    ring.Stop();
    RunFor(0.2f);
    EXPECT_EQ(alpha(), 0);
    // The marker tells that a pulse is running. It has to be gone after Stop, or the next
    // StartPulse would be taken for a repeat and ignored.
    EXPECT_FALSE(ring.HasPulseMarker());
    ring.StartPulse(0);
    RunFor(0.3f);
    EXPECT_GT(alpha(), 0) << "after a stop a new pulse starts";
    ring.Stop();
    // Lets the ring settle before its resting place is read in the next step.
    RunFor(0.2f);

    const Vec2 rest = ring.GetNode().AnchoredPosition();
    ring.GetNode().SetActive(false);
    // Asked for while the node is inactive, the bounce is dropped and not saved up: once the node
    // is active again, the ring neither moves nor shows.
    ring.StartBounce(0);
    ring.GetNode().SetActive(true);
    RunFor(0.3f);
    EXPECT_EQ(ring.GetNode().AnchoredPosition(), rest);
    EXPECT_EQ(alpha(), 0);
    // The same call on the active ring does move it, which proves that the stillness above came
    // from its being hidden.
    ring.StartBounce(0);
    RunFor(0.1f);
    EXPECT_NE(ring.GetNode().AnchoredPosition(), rest) << "on, it bounces";
}

}  // namespace
}  // namespace Purrlane
