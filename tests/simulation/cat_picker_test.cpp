#include <gmock/gmock.h>

#include "customers/body/customer_animator.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "foundation/data/schedule_instance.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/colour_reference.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shop/screens/popup/popup_pack_controller.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/picker/cat_card.h"
#include "simulation/cats/picker/cat_selection_ui_behaviour.h"
#include "simulation/cats/picker/cat_selection_ui_controller.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const DateTime Start(2024, 11, 5, 9, 30, 0);

struct SavedCat {
    const char* ID;
    int Level = 1;
    std::int64_t Hearts = 0;
    bool AtStation = false;
};

/// What a waiting customer asks for.
struct Wish {
    int Level = 1;
    bool IsPicky = false;
    CatTrait Trait = CatTrait::Friendly;
    std::string CatID;
};

/// The café of a player with some cats and one waiting customer, Tess, started from a hand-written save.
class CatPickerTest : public GameTest {
protected:
    void StartCafe(const std::vector<SavedCat>& cats, const Wish& wish,
                   const std::vector<UpgradeItemProxy>& items = {}) {
        StartOffline(Start);
        WorldInstance world = ReturningWorld(6);
        world.ScheduleInstance->LastUniqueCustomerArrivalTime = Start;
        for (const auto& item : items) world.InventoryInstance->ModifyItem(item.id, item.amount);
        for (const SavedCat& saved : cats) {
            auto cat = std::make_shared<CatInstance>();
            cat->ItemID = saved.ID;
            cat->Level = saved.Level;
            cat->UpdateHeartsForLevel(saved.Hearts);
            cat->IsInWorld = true;
            cat->PositionX = 1;
            cat->PositionY = -2;
            world.CatInstanceDB->AddInstance(cat);
        }
        auto customer = std::make_shared<CustomerInstance>();
        customer->InstanceID = "customer-Tess";
        customer->RandomCustomerInstance = std::make_shared<RandomCustomerInstance>();
        customer->RandomCustomerInstance->FirstName = "Tess";
        customer->HasRandomInstanceGenerated = true;
        customer->IsInWorld = customer->Arrived = true;
        customer->DesiredLevel = 1;
        customer->DesiredTraits = {CatTrait::Friendly};
        customer->ArriveTime = Start;
        customer->MaxWaitTime = CustomerInstance::NewCustomerMaxWaitTime;
        customer->PositionX = -2;
        customer->PositionY = 0.6f;
        world.CustomerInstanceDB->AddInstance(customer);
        ASSERT_TRUE(OpenCafeOn(world));
        Cafe<CustomerManager>().CheckForCustomerArrival = false;
        // A start sends away the customers whom no free cat could serve, so the wish and the busy cats come after.
        ASSERT_TRUE(Tess());
        const auto tess = Tess()->Customer();
        tess->DesiredLevel = wish.Level;
        tess->IsPicky = wish.IsPicky;
        tess->DesiredTraits = {wish.Trait};
        tess->DesiredCatID = wish.CatID;
        for (const SavedCat& saved : cats) {
            if (saved.AtStation) Get<WorldManager>().GetCatForItemID(saved.ID)->IsAssignedToStation = true;
        }
    }

    static Ref<CustomerBehaviour> Tess() {
        for (const auto& customer : Get<WorldManager>().GetAllCustomersInWorld()) {
            if (customer->InstanceID == "customer-Tess") return customer->Behaviour.As<CustomerBehaviour>();
        }
        return {};
    }
    static CatSelectionUIController& Picker() { return Cafe<CatSelectionUIController>(); }
    /// The starter pack's pop-up comes up over the café once the store is ready; touches on the café wait for it.
    void CloseTheOffer() {
        auto& offer = Cafe<PopupPackController>();
        if (!RunUntil([&] { return offer.IsShowing && !offer.IsAnimating(); }, 3)) return;
        offer.HideUI();
        ASSERT_TRUE(RunUntil([&] { return !offer.IsShowing; }, 3));
    }
    static CatSelectionUIBehaviour& Strip() { return *Picker().Strip(); }

    /// Opens the picker for Tess, as her tap does, and waits until it has slid in.
    void OpenForTess() {
        ASSERT_TRUE(Tess());
        Picker().ShowScrollView(Ref<ICatAssignable>(Tess()));
        ASSERT_TRUE(RunUntil([] { return Picker().IsShowing && !Picker().IsAnimating(); }, 5));
    }
    static std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        for (const auto& card : Strip().ShownCards()) ids.push_back(card->ReferencedCatData->ID);
        return ids;
    }
    static Ref<CatCard> Card(const std::string& id) {
        for (const auto& card : Strip().AllCards()) {
            if (card->ReferencedCatData->ID == id) return card;
        }
        return {};
    }
};

struct RefreshCase {
    const char* Name;
    std::vector<SavedCat> Cats;
    Wish Wish;
    std::vector<std::string> Shown;
    std::string Status;
};

void PrintTo(const RefreshCase& test, std::ostream* out) {
    *out << test.Name;
}

class CatPickerRefreshTest : public CatPickerTest, public testing::WithParamInterface<RefreshCase> {};

TEST_P(CatPickerRefreshTest, ShowsTheFreeCatsThatMayServeTheCustomerInTheirOrderOrSaysWhyNone) {
    const RefreshCase& test = GetParam();
    StartCafe(test.Cats, test.Wish);
    OpenForTess();
    EXPECT_THAT(Shown(), ElementsAreArray(test.Shown));
    EXPECT_EQ(Strip().StatusText(), test.Status);
    EXPECT_EQ(Cafe<ItemSelectionScrollViewManager>().GetTargetCatAssignable(), Ref<ICatAssignable>(Tess()))
        << "the customer is the picker's target";
    // Cards sit in the strip left to right in the order shown.
    const auto cards = Strip().ShownCards();
    for (std::size_t i = 1; i < cards.size(); ++i) {
        EXPECT_LT(cards[i - 1]->GetNode().LocalPosition().x, cards[i]->GetNode().LocalPosition().x);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wishes, CatPickerRefreshTest,
    testing::Values(
        // The two level-3 cats first, the one with fewer hearts towards its next level ahead, then the level-5 cat.
        RefreshCase{"LevelThree",
                    {{"CAT_001", 5}, {"CAT_010", 3, 2}, {"CAT_006", 3, 0}, {"CAT_004", 2}},
                    {.Level = 3},
                    {"CAT_006", "CAT_010", "CAT_001"},
                    ""},
        RefreshCase{"AllBusy",
                    {{"CAT_001", 5, 0, true}, {"CAT_010", 3, 0, true}},
                    {.Level = 1},
                    {},
                    "All the cats are busy. Someone will be free soon!"},
        RefreshCase{"AllTooYoung",
                    {{"CAT_001", 1}, {"CAT_010", 2}},
                    {.Level = 4},
                    {},
                    "This guest hopes for a cat of level 4 or more."},
        // Picky: only the first trait counts, lowest level first, whatever the wished level.
        RefreshCase{"PickyShy",
                    {{"CAT_006", 4}, {"CAT_001", 1}, {"CAT_010", 1}},
                    {.Level = 5, .IsPicky = true, .Trait = CatTrait::Shy},
                    {"CAT_006"},
                    ""},
        RefreshCase{"PickyShyNoneFree",
                    {{"CAT_003", 1}, {"CAT_001", 1}, {"CAT_010", 1}, {"CAT_006", 2, 0, true}},
                    {.IsPicky = true, .Trait = CatTrait::Shy},
                    {},
                    "This guest only wants a cat who is Shy, and none is free."},
        RefreshCase{"SpecificCat", {{"CAT_001", 5}, {"CAT_010", 1}}, {.Level = 3, .CatID = "CAT_010"}, {"CAT_010"}, ""},
        RefreshCase{"SpecificCatAtStation",
                    {{"CAT_001", 5}, {"CAT_010", 3, 0, true}},
                    {.CatID = "CAT_010"},
                    {},
                    "This guest came to see Earl Grey, who is busy just now."}),
    [](const testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.Name); });

TEST_F(CatPickerTest, ATapOnAWaitingCustomerOpensThePickerForThemAndATapOnceItIsInClosesIt) {
    StartCafe({{"CAT_001", 1}}, {});
    const auto tap = [] { Tess()->CustomerMind()->HandleBehaviourTap(); };
    tap();
    EXPECT_TRUE(Picker().IsShowing);
    tap();  // While it slides in, a tap changes nothing.
    ASSERT_TRUE(RunUntil([] { return !Picker().IsAnimating(); }, 5));
    ASSERT_TRUE(Picker().IsShowing);
    EXPECT_TRUE(Tess()->GetSelected());
    EXPECT_THAT(Shown(), ElementsAre("CAT_001"));

    tap();
    ASSERT_TRUE(RunUntil([] { return !Picker().IsShowing; }, 5));
    EXPECT_FALSE(Tess()->GetSelected());
    EXPECT_FALSE(Cafe<ItemSelectionScrollViewManager>().GetTargetCatAssignable());
}

TEST_F(CatPickerTest, TheUpgradeBarRunsPastItsShareWhenThereIsMoreThanEnough) {
    // Level-1 CAT_001 needs some of two treats and some hearts: twice the first treat, none of the second, and half
    // the hearts.
    StartCafe({{"CAT_001", 1, 2}}, {});
    const auto cat = Get<WorldManager>().GetCatForItemID("CAT_001");
    const auto needs = Cafe<CatManager>().GetItemRequirementsToUpgradeForCatInstance(*cat);
    ASSERT_EQ(needs.size(), 2u);
    const int hearts = Cafe<CatManager>().GetHeartRequirementsToUpgradeForRarityAndLevel(ItemRarity::Common, 1);
    ASSERT_EQ(hearts, 4);
    StartCafe({{"CAT_001", 1, 2}}, {}, {{needs[0].id, needs[0].amount * 2}});
    OpenForTess();

    const Ref<CatCard> card = Card("CAT_001");
    EXPECT_FLOAT_EQ(card->SegmentFill(1), 2 * CatCard::FirstSegmentLength) << "twice its share, not clamped";
    EXPECT_EQ(card->SegmentColour(1), ColourReference::GetColour(ColourEnum::CompleteBar));
    EXPECT_FLOAT_EQ(card->SegmentFill(2), CatCard::SecondSegmentStart);
    EXPECT_EQ(card->SegmentColour(2), ColourReference::GetColour(ColourEnum::IncompleteBar));
    EXPECT_FLOAT_EQ(card->SegmentFill(3), CatCard::HeartSegmentStart + 0.5f * CatCard::HeartSegmentLength);
    EXPECT_EQ(card->SegmentColour(3), ColourReference::GetColour(ColourEnum::IncompleteBar));
}

TEST_F(CatPickerTest, PullingACardUpTakesTheCatIntoTheHandAndClosingTheStripDeselectsTheCustomer) {
    StartCafe({{"CAT_001", 1}, {"CAT_010", 1}}, {});
    // A cat that is not walking in the room comes into it from its card.
    const auto cat = Get<WorldManager>().GetCatForItemID("CAT_010");
    Cafe<CatManager>().RemoveExcessCat(cat);
    Frames(2);
    ASSERT_FALSE(cat->IsInWorld);
    OpenForTess();
    ASSERT_THAT(Shown(), ElementsAre("CAT_001", "CAT_010"));

    const Ref<CatCard> card = Card("CAT_010");
    PointerEvent finger;
    finger.Position = Screen::FromWorld({0, -3.2f});
    card->OnPointerDown(finger);
    // Up to 100 units the card only follows; then it stretches; past 200 the cat leaves it.
    const auto pull = [&](float units) {
        finger.Position = Screen::FromWorld(Vec2{0, -3.2f} + Vec2{0, units / 127.5f});
        card->OnDrag(finger);
    };
    pull(60);
    EXPECT_EQ(card->GetNode().Scale(), Vec2(1));
    pull(150);
    EXPECT_GT(card->GetNode().Scale().y, 1);
    EXPECT_FALSE(cat->IsInWorld);
    pull(260);
    EXPECT_FALSE(card->GetNode().IsActive()) << "the card has left the strip";
    EXPECT_THAT(Shown(), ElementsAre("CAT_001"));
    ASSERT_TRUE(cat->IsInWorld) << "the cat comes into the room";
    const auto body = cat->Behaviour.As<CatBehaviour>();
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->IsDragging);
    EXPECT_EQ(finger.DragTarget, Ref<Node>(body->GetNode())) << "and the finger carries it";

    Picker().HideUI();
    ASSERT_TRUE(RunUntil([] { return !Picker().IsShowing; }, 5));
    EXPECT_FALSE(Cafe<ItemSelectionScrollViewManager>().GetTargetCatAssignable());
    EXPECT_FALSE(Tess()->GetSelected());
}

// A tap on a waiting customer plays her lead-in "Tap_Wait_Pre" once, then her waiting loop, even when she is just
// then moving up the line for a newcomer: settling in her new place starts her wait again without undoing her pose.
TEST_F(CatPickerTest, APickedCustomerPlaysHerLeadInAndThenWaitsThoughSheMovesUpTheLine) {
    StartCafe({{"CAT_001", 1}}, {});
    const auto rig = Tess()->Renderer().As<CustomerAnimator>()->SkeletonView;
    Tess()->GetNode().SetPosition(Tess()->GetNode().Position() + Vec2(0.4f, 0));
    Cafe<CustomerManager>().SetWaitingCustomerPosition(false);
    Frames(2);
    PointerEvent tap;
    Tess()->OnTapStart(tap);
    std::vector<std::string> played;
    for (int frame = 0; frame < 90; ++frame) {
        const std::string now = rig->CurrentAnimation();
        if (played.empty() || played.back() != now) played.push_back(now);
        Frames();
    }
    ASSERT_TRUE(Tess()->HasReachedTarget);
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[0], "Tap_Wait_Pre");
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_THAT(played[i], testing::AnyOf("Tap_Wait", "Tap_Wait3"));
}

// A cat is carried only from its card: a drag that starts on a walking cat pans the view, even while a customer waits
// to be served, and leaves the cat walking and the customer unpicked.
TEST_F(CatPickerTest, ADragOnAWalkingCatPansTheViewWhileACustomerWaits) {
    StartCafe({{"CAT_001", 1}}, {});
    CloseTheOffer();
    const auto body = Get<WorldManager>().GetCatForItemID("CAT_001")->Behaviour.As<CatBehaviour>();
    ASSERT_TRUE(body);
    const auto onTheCat = [&] { return Camera::Main()->WorldToScreen(body->GetNode().Position() + Vec2(0, 0.45f)); };
    ASSERT_TRUE(RunUntil([&] { return Input::NodesAt(onTheCat()).front() == Ref<Node>(body->GetNode()); }, 3));
    const Vec2 from = onTheCat();
    const float cameraX = Camera::Main()->GetNode().Position().x;
    Input::FeedPress(from);
    Frames();
    bool lifted = false;
    for (int step = 1; step <= 12; ++step) {
        Input::FeedMove(from + Vec2(step * 10.0f, 0));
        Frames();
        lifted = lifted || body->IsDragging;
    }
    const float pannedX = Camera::Main()->GetNode().Position().x;
    Input::FeedRelease(from + Vec2(120, 0));
    Frames(2);
    EXPECT_FALSE(lifted) << "the cat stays on the floor";
    EXPECT_LT(pannedX, cameraX) << "the view follows the finger";
    EXPECT_FALSE(Tess()->GetSelected());
    EXPECT_FALSE(Picker().IsShowing);
    EXPECT_TRUE(Get<WorldManager>().GetAllCatInteractions().empty());
}

// In furniture mode a waiting customer is hidden and takes no touch: a tap where she stands neither opens the cat
// picker nor ends furniture mode. Afterwards she is tapped as before, and her drop area stays shut until she is picked.
TEST_F(CatPickerTest, InFurnitureModeAWaitingCustomerTakesNoTouch) {
    StartCafe({{"CAT_001", 1}}, {});
    CloseTheOffer();
    const auto onTess = [] { return Camera::Main()->WorldToScreen(Tess()->GetNode().Position() + Vec2(0, 0.9f)); };
    const auto tapTess = [&] {
        const Vec2 at = onTess();
        Input::FeedPress(at);
        Frames();
        Input::FeedRelease(at);
        Frames();
    };
    ASSERT_TRUE(RunUntil([&] { return Input::NodesAt(onTess()).front() == Ref<Node>(Tess()->GetNode()); }, 3));
    auto& furniture = Cafe<FurnitureModeUIController>();
    furniture.ShowScrollView(ItemType::FurnitureStorage, {}, FurnitureType::Normal);
    ASSERT_TRUE(RunUntil([&] { return furniture.IsShowing && !furniture.IsAnimating(); }, 3));
    ASSERT_TRUE(Cafe<FurnitureManager>().IsFurnitureModeActive());
    for (const auto& collider : Tess()->GetNode().GetComponentsInChildren<Collider>(Include::Active)) {
        EXPECT_FALSE(collider->IsEnabled()) << collider->GetNode().Name;
    }
    tapTess();
    RunFor(0.5f);
    EXPECT_FALSE(Picker().IsShowing);
    EXPECT_TRUE(Cafe<FurnitureManager>().IsFurnitureModeActive());

    furniture.HideUI();
    ASSERT_TRUE(RunUntil([&] { return !furniture.IsShowing && !furniture.IsAnimating(); }, 3));
    EXPECT_FALSE(Tess()->InteractionCollider->IsEnabled()) << "no drop area before she is picked";
    ASSERT_TRUE(RunUntil([&] { return Input::NodesAt(onTess()).front() == Ref<Node>(Tess()->GetNode()); }, 3));
    tapTess();
    ASSERT_TRUE(RunUntil([] { return Picker().IsShowing && !Picker().IsAnimating(); }, 5));
    EXPECT_TRUE(Tess()->InteractionCollider->IsEnabled());
}

}  // namespace
}  // namespace Purrlane
