#include <gtest/gtest.h>

#include "customers/baskets/delivery_feedback_ui.h"
#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "customers/baskets/delivery_tracker_instances.h"
#include "customers/baskets/rack/delivery_menu_ui.h"
#include "customers/baskets/rack/delivery_slot.h"
#include "customers/baskets/rack/happy_hint.h"
#include "engine/ui/image.h"
#include "foundation/resources/resource_manager.h"
#include "game_support/game_test.h"
#include "shell/app/world_instance.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_manager.h"

namespace Purrlane {
namespace {

// The hot tip belongs to levels 3 to 9, and to any level while the rack is empty.
TEST(HappyHint, ShowsBetweenLevelThreeAndNineOrWhileTheRackIsEmpty) {
    struct Case {
        float level;
        bool hasBaskets;
        bool shown;
    };
    for (const Case& c : {Case{2.0f, false, true}, Case{2.0f, true, false}, Case{2.99f, true, false},
                          Case{3.0f, true, true}, Case{8.9f, true, true}, Case{8.9f, false, true},
                          Case{9.0f, true, false}, Case{9.0f, false, true}, Case{12.0f, true, false}}) {
        EXPECT_EQ(HappyHint::ShouldShow(c.level, c.hasBaskets), c.shown) << c.level << " " << c.hasBaskets;
    }
}

/// A level-3 café with two earned baskets waiting on the rack.
class BasketRackTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        WorldInstance world = ReturningWorld(3);
        world.EarnedDeliveryTrackerInstance->firstTimeDeliverySetup = false;
        for (const int slot : {0, 1}) {
            auto basket = std::make_shared<DeliveryInstance>();
            basket->DeliveryID = basket->PackID = slot == 0 ? "BI01" : "BI02";
            basket->SlotIndex = slot;
            world.EarnedDeliveryTrackerInstance->EarnedDeliveries.AddInstance(basket);
        }
        ASSERT_TRUE(OpenCafeOn(world));
    }

    void OpenRack() {
        Cafe<DeliveryMenuUIController>().ShowUI();
        ASSERT_TRUE(RunUntil([] { return Rack() && !Cafe<DeliveryMenuUIController>().IsAnimating(); }, 5));
    }

    static Ref<DeliveryMenuUIBehaviour> Rack() {
        return Cafe<DeliveryMenuUIController>().UIBehaviour.As<DeliveryMenuUIBehaviour>();
    }
    static bool IsUp(const Ref<DeliverySlot>& card, std::string_view part) {
        const Ref<Node> node = card->GetNode().FindInDepth(part);
        return node && node->IsActiveInHierarchy();
    }
    void TurnOver(const Ref<DeliverySlot>& card) {
        card->ToggleMoreInfo();
        RunFor(2 * DeliverySlot::FlipSeconds + 0.1f);
        ASSERT_TRUE(card->IsShowingBack());
    }
};

// Turned over, a card shows what is inside and its start button, or its price while another basket counts; the
// duration, the tap-to-start line and an arrived basket stay on the front, where they cover nothing.
TEST_F(BasketRackTest, ATurnedCardShowsItsContentsStartButtonOrPriceWithNothingOverThem) {
    OpenRack();
    const Ref<DeliverySlot> first = Rack()->SlotAt(0);
    const Ref<DeliverySlot> second = Rack()->SlotAt(1);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(IsUp(first, "DeliveryTimer"));
    EXPECT_TRUE(IsUp(first, "TapToConfirm"));

    TurnOver(first);
    EXPECT_TRUE(IsUp(first, "StartDeliveryButton"));
    EXPECT_FALSE(IsUp(first, "DeliveryTimer"));
    EXPECT_FALSE(IsUp(first, "TapToConfirm"));

    first->HandleInput();
    ASSERT_TRUE(first->DeliveryInstance->TimerIsCountingDown);
    RunFor(2 * DeliverySlot::FlipSeconds + 0.1f);
    TurnOver(second);
    EXPECT_TRUE(IsUp(second, "OpenEarlyDeliveryButton"));
    EXPECT_FALSE(IsUp(second, "StartDeliveryButton"));
    EXPECT_FALSE(IsUp(second, "DeliveryTimer"));
    EXPECT_FALSE(IsUp(second, "TapToConfirm"));

    // Arrived, the basket shakes on the front; turned over, the card lists what is inside.
    Cafe<DeliveryManager>().SpeedUpDelivery(first->DeliveryInstance);
    EXPECT_TRUE(IsUp(first, "BasketArrived"));
    EXPECT_TRUE(IsUp(first, "TapToCollect"));
    TurnOver(first);
    EXPECT_TRUE(IsUp(first, "DeliveryContentsInfo"));
    EXPECT_FALSE(IsUp(first, "BasketArrived"));
    EXPECT_FALSE(IsUp(first, "TapToCollect"));
}

// The basket button's paw rubs in a new icon only once the basket-earned show has ended, so that the player sees it.
TEST_F(BasketRackTest, TheBasketButtonWaitsForTheBasketEarnedShowBeforeItRubsInANewIcon) {
    const Ref<Node> button = Cafe<MenuManager>().DeliveryButton->GetNode().FindInDepth("ButtonImage");
    ASSERT_TRUE(button);
    const auto icon = button->GetComponent<Image>();
    const SpritePtr waiting = icon->GetSprite();
    const SpritePtr running = Cafe<ResourceManager>().GetSpriteFromEnum(IconSpriteType::DeliveryStartOpening);
    ASSERT_NE(waiting, running);

    auto& show = Cafe<DeliveryFeedbackUIController>();
    show.ShowUI();
    ASSERT_TRUE(RunUntil([&] { return show.IsAnimating(); }, 5));
    Cafe<DeliveryManager>().BeginEarnedDeliveryCountdown(Cafe<DeliveryManager>().EarnedDeliveries().front());
    RunFor(1.5f);
    ASSERT_TRUE(show.IsAnimating()) << "the show lasts longer than the rub";
    EXPECT_EQ(icon->GetSprite(), waiting);
    ASSERT_TRUE(RunUntil([&] { return !show.IsAnimating(); }, 10));
    RunFor(DeliveryButtonDisplay::FeedbackWaitSeconds + 7 * MenuBarButtonDisplayBase::ChalkStepSeconds);
    EXPECT_EQ(icon->GetSprite(), running);
}

}  // namespace
}  // namespace Purrlane
