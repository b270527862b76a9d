#include <gmock/gmock.h>

#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "customers/baskets/delivery_tracker_instances.h"
#include "customers/baskets/hud/bonus_baskets_button.h"
#include "customers/baskets/reveal/delivery_reward_ui.h"
#include "customers/baskets/reveal/delivery_reward_ui_controller.h"
#include "device/desktop/test_video_service.h"
#include "foundation/lib/scene_object_extension.h"
#include "game_support/game_test.h"
#include "services/ads/video_player.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {
namespace {

using Quillmoor::SceneObjectExtension::SearchForNamedChild;
using ::testing::ElementsAre;

/// What the big card showed once its count had run to the end.
struct Shown {
    std::string Name;
    std::string Badge;
    std::string Count;
};

/// The café from a hand-written save: a player at some level with an arrived basket in the rack and some free
/// baskets waiting, on the real tables and screens.
class BasketRevealTest : public GameTest {
protected:
    void StartCafe(int level, std::vector<std::string> earned, std::vector<std::string> free) {
        const DateTime now(2024, 11, 5, 9, 30, 0);
        StartOffline(now);
        WorldInstance world = ReturningWorld(level);
        world.InventoryInstance->SC = 40;
        world.EarnedDeliveryTrackerInstance->firstTimeDeliverySetup = false;
        for (std::size_t i = 0; i < earned.size(); ++i) {
            auto basket = std::make_shared<DeliveryInstance>();
            basket->DeliveryID = basket->PackID = earned[i];
            basket->SlotIndex = static_cast<int>(i);
            basket->IsOpenable = true;
            world.EarnedDeliveryTrackerInstance->EarnedDeliveries.AddInstance(basket);
        }
        for (const std::string& id : free) {
            auto basket = std::make_shared<DeliveryInstance>();
            basket->DeliveryID = basket->PackID = id;
            world.FreeDeliveryTrackerInstance->CurrentDeliveries.AddInstance(basket);
        }
        // The last free basket came just now: no more arrive during the test.
        world.FreeDeliveryTrackerInstance->LastDeliveryArrivedTime = now;
        ASSERT_TRUE(OpenCafeOn(world));
    }

    static DeliveryManager& Baskets() { return Cafe<DeliveryManager>(); }
    static DeliveryRewardUIController& Reveal() { return Cafe<DeliveryRewardUIController>(); }
    static TestVideoService& Ads() { return static_cast<TestVideoService&>(Cafe<IRewardedVideoService>()); }
    static std::int64_t Coins() { return Cafe<InventoryManager>().GetCurrency(Currency::SC); }
    static DeliveryRewardUIBehaviour& Screen() {
        return static_cast<DeliveryRewardUIBehaviour&>(*Reveal().UIBehaviour);
    }
    /// The first node of that name anywhere on the screen, then the rest of the path below it.
    static Ref<Node> Part(std::string_view path) {
        const auto slash = path.find('/');
        const Ref<Node> first = SearchForNamedChild(Screen().GetNode(), path.substr(0, slash), true);
        if (!first || slash == std::string_view::npos) return first;
        return SearchForNamedChild(first, path.substr(slash + 1));
    }
    static std::string TextOf(std::string_view path) {
        const Ref<Node> part = Part(path);
        const auto text = part ? part->GetComponentInChildren<Text>(Include::Inactive) : Ref<Text>();
        return text ? text->GetText() : std::string();
    }
    static bool IsUp(std::string_view path) {
        const Ref<Node> part = Part(path);
        return part && part->IsActiveInHierarchy();
    }

    void OpenFirstEarnedBasket() {
        Baskets().ClaimEarnedDelivery(Baskets().EarnedDeliveries().front());
        ASSERT_TRUE(RunUntil([] { return Reveal().UIBehaviour && Reveal().IsAnimatingIn; }, 5));
    }
    /// Swipes the basket open and taps through every card, noting what each showed at the end of its count.
    Object _listener;

    std::vector<Shown> PlayToTheSummary() {
        EXPECT_TRUE(RunUntil([] { return IsUp("SwipeUpToOpen"); }, 6));
        Screen().HandleDrag(-250);
        std::vector<Shown> shown;
        while (Reveal().IsAnimatingIn) {
            if (IsUp("AnimationCardHolder") && IsUp("TapToContinue")) {
                shown.push_back({TextOf("CatName/CatName"), TextOf("AmountOfCardsText"), TextOf("CurrencyText")});
                Screen().FastForward();
            }
            Frames();
        }
        return shown;
    }
};

// The basket's grant was made before the screen opened; the reveal shows it card by card, in the order it was
// granted, counting each up to what the player now holds, and the summary row ends with the same rewards.
TEST_F(BasketRevealTest, EachRewardRisesOnItsOwnCardInTheOrderItWasGranted) {
    StartCafe(1, {"BI02"}, {});
    OpenFirstEarnedBasket();
    const std::vector<DeliveryRewardBase> granted = Baskets().DeliveryRewardCards;
    ASSERT_GE(granted.size(), 2u);
    EXPECT_EQ(Coins(), 60);  // 40 and the basket's 20.

    // A short swipe only stretches the basket, and letting go springs it back unopened.
    ASSERT_TRUE(RunUntil([] { return IsUp("SwipeUpToOpen"); }, 6));
    Screen().HandleDrag(-100);
    EXPECT_FLOAT_EQ(Part("BasketFull")->Scale().y, 1.125f);
    Screen().HandleDrag(0);
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(Part("BasketFull")->Scale().y, 1);
    EXPECT_FALSE(Screen().IsOpened());

    const std::vector<Shown> shown = PlayToTheSummary();
    ASSERT_EQ(shown.size(), granted.size());
    EXPECT_EQ(shown[0].Name, "Fish Coins");
    EXPECT_EQ(shown[0].Badge, "20");
    EXPECT_EQ(shown[0].Count, "60");
    for (std::size_t i = 1; i < granted.size(); ++i) {
        ASSERT_TRUE(granted[i].IsUpgradeItem());
        const auto& item = granted[i].CatUpgradeItem;
        EXPECT_EQ(shown[i].Badge, std::to_string(granted[i].Amount)) << item->ID;
        const auto held = Get<WorldManager>().GetInventory()->GetItemAmount(item->ID);
        EXPECT_EQ(shown[i].Count, std::to_string(held)) << item->ID;
    }
    const auto& cards = Screen().SummaryCards();
    ASSERT_EQ(cards.size(), granted.size());
    for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->Amount(), granted[i].Amount);
    EXPECT_TRUE(IsUp("Close"));
    EXPECT_EQ(Coins(), 60) << "showing grants nothing more";
}

// Back during the reveal used to clear the screen's state and tell everyone it had closed while the screen stayed
// up. It now waits for the rewards to be shown, and then closes the screen as the cross does.
TEST_F(BasketRevealTest, BackClosesTheRevealOnlyOnceItsRewardsHaveBeenShown) {
    StartCafe(1, {"BI01"}, {});
    int closed = 0;
    Reveal().OnRewardPanelClosed.Subscribe(&_listener, [&closed] { ++closed; });
    OpenFirstEarnedBasket();
    RunFor(1);

    Get<BackButtonManager>().TriggerBackButton();
    RunFor(0.5f);
    EXPECT_TRUE(Reveal().IsShowing);
    EXPECT_TRUE(Reveal().RewardsShowing());
    EXPECT_EQ(closed, 0);

    PlayToTheSummary();
    Get<BackButtonManager>().TriggerBackButton();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Reveal().RewardsShowing());
    ASSERT_TRUE(RunUntil([] { return !Reveal().IsShowing; }, 3));
    Get<BackButtonManager>().TriggerBackButton();
    EXPECT_EQ(closed, 1) << "the key belongs to the screen only while it shows";
}

// The free-basket button: nothing below level 3, a place per free basket the player may hold with a basket in each
// that has come, and the countdown once they are all collected. A collected one may be had again for a video.
TEST_F(BasketRevealTest, TheFreeBasketButtonCollectsAndAVideoGrantsTheBasketAgain) {
    StartCafe(3, {}, {"FC01"});
    const auto button = Cafe<HUDUIController>().UIBehaviour->GetNode().GetComponentInChildren<BonusBasketsButton>();
    ASSERT_TRUE(button);
    Frames();
    EXPECT_EQ(button->View(), BonusBasketsView::Available);
    EXPECT_THAT(button->BackgroundsShown(), ElementsAre(true, true, false));
    EXPECT_THAT(button->ReadyShown(), ElementsAre(true, false, false));
    EXPECT_THAT(button->PlaceholdersShown(), ElementsAre(false, true, false));

    button->OnTap();
    EXPECT_EQ(Coins(), 50);
    ASSERT_TRUE(RunUntil([] { return Reveal().UIBehaviour && Reveal().IsAnimatingIn; }, 5));
    Frames();
    EXPECT_EQ(button->View(), BonusBasketsView::Unavailable);
    EXPECT_THAT(button->ReadyShown(), ElementsAre(false, false, false));
    EXPECT_THAT(button->PlaceholdersShown(), ElementsAre(true, true, false));

    const std::vector<DeliveryRewardBase> granted = Baskets().DeliveryRewardCards;
    PlayToTheSummary();
    ASSERT_TRUE(RunUntil([] { return IsUp("RewardMultiplierButtons"); }, 3));
    EXPECT_FALSE(IsUp("Close"));

    // A video closed early gives nothing; one watched to the end grants every reward once more.
    Screen().ShowVideoWithRewardMultiplier(2);
    Ads().CloseVideoEarly();
    EXPECT_EQ(Coins(), 50);
    ASSERT_TRUE(RunUntil(
        [] {
            const auto& dialogues = Cafe<ModalDialogueController>();
            return dialogues.IsShowing || dialogues.QueuedCount() > 0;
        },
        3));
    Screen().ShowVideoWithRewardMultiplier(2);
    Ads().FinishVideo();
    EXPECT_EQ(Coins(), 60);
    for (const auto& reward : granted) {
        if (!reward.IsUpgradeItem()) continue;
        EXPECT_EQ(Get<WorldManager>().GetInventory()->GetItemAmount(reward.CatUpgradeItem->ID), 2 * reward.Amount);
    }
    ASSERT_TRUE(RunUntil([] { return IsUp("Close"); }, 5));
    EXPECT_EQ(TextOf("DeliveryRewardCard/MultiplierText"), "x2");
}

TEST_F(BasketRevealTest, BelowLevelThreeTheFreeBasketButtonShowsNothing) {
    StartCafe(2, {}, {"FC01"});
    const auto button = Cafe<HUDUIController>().UIBehaviour->GetNode().GetComponentInChildren<BonusBasketsButton>();
    ASSERT_TRUE(button);
    Frames();
    EXPECT_EQ(button->View(), BonusBasketsView::Ineligible);
    EXPECT_FALSE(SearchForNamedChild(button->GetNode(), "Foreground")->IsActive());
}

// The badges of the modifiers a reward was granted with: the big card and the summary card write them apart.
TEST(DeliveryRewardCard, WritesAModifierAsAShareBelowDoubleAndAsAMultipleFromThere) {
    EXPECT_EQ(DeliveryRewardCard::MultipleText(1.5f), "+50%");
    EXPECT_EQ(DeliveryRewardCard::MultipleText(1.25f), "+25%");
    EXPECT_EQ(DeliveryRewardCard::MultipleText(2), "x2");
    EXPECT_EQ(DeliveryRewardCard::MultipleText(3), "x3");
    EXPECT_EQ(DeliveryRewardCard::MultipleText(2.5f), "x2.5");
}

}  // namespace
}  // namespace Purrlane
