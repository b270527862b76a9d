#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shop/offers/shop_event_args.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "shop/screens/popup/popup_pack_controller.h"
#include "shop/screens/popup/popup_pack_item_card.h"
#include "shop/screens/popup/popup_pack_panel.h"
#include "shop/screens/popup/popup_pack_side_button.h"

namespace Purrlane {
namespace {

/// Timed offers over the café of a hand-written save, with the real shop, HUD and pop-up screen.
class PopupOfferTest : public GameTest {
protected:
    void SetUp() override {
        StartOffline(DateTime(2026, 3, 2, 10, 0, 0));
        WorldInstance world = ReturningWorld();
        // Below the starter packs' level, so that the shop opens no offer of its own.
        world.InventoryInstance->Level = 2;
        ASSERT_TRUE(OpenCafeOn(world));
        RunFor(1);
    }

    /// A live offer of a pack added to the table, with `secondsLeft` to go; a pack with no duration is not timed.
    static std::shared_ptr<TimedShopPackInstance> Offer(std::vector<std::string> contents, std::int64_t duration,
                                                        double secondsLeft) {
        auto pack = std::make_shared<ShopPackData>();
        pack->ID = "TEST_OFFER_" + std::to_string(++_offers);
        pack->Title = "SHOP_STARTER_WELCOME_TITLE";
        pack->PackType = ShopPackType::StarterPack;
        pack->Active = true;
        pack->Duration = duration;
        pack->PopupType = 1;
        pack->Contents = std::move(contents);
        // A row of the table: the shop judges a timed offer by its row.
        Cafe<DataManager>().ShopPackDB.Items.push_back(pack);
        const DateTime now = Cafe<TimeManager>().GetLocalisedTime();
        auto record = std::make_shared<TimedShopPackInstance>(
            pack->ID, pack, now.AddSeconds(secondsLeft - static_cast<double>(duration)));
        Cafe<WorldManager>().AddTimedShopPack(record);
        return record;
    }
    static PopupPackController& Popup() { return Cafe<PopupPackController>(); }
    static PopupPackPanel& Panel() { return *Popup().UIBehaviour.As<PopupPackPanel>(); }
    [[nodiscard]] bool Show(const std::shared_ptr<TimedShopPackInstance>& offer) {
        Popup().ShowPopupPack(offer, false);
        return RunUntil([] { return Popup().IsShowing && !Popup().IsAnimating(); }, 5);
    }
    static std::string Countdown() { return NodeAt("PopupPackPanel/Timer/Label").GetComponent<Text>()->GetText(); }

    static inline int _offers = 0;
    Object _listener;
};

// The first line shows large; the others go in the small container up to four lines and in the large one past
// that, in order; a pack of one line fills neither.
TEST_F(PopupOfferTest, TheOtherContentsTakeTheSmallOrTheLargeContainerByTheirNumber) {
    struct Case {
        std::vector<std::string> Contents;
        const char* Container;
        std::size_t Cards;
    };
    const Case cases[] = {
        {{"HC:80", "SC:400", "Tokens:600", "I_TRAIT_0:2"}, "ItemViews3", 3},
        {{"CAT_003", "HC:80", "SC:400", "Tokens:600", "I_TRAIT_0:2", "XP:50"}, "ItemViews4", 5},
        {{"HC:80"}, "", 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Contents.size());
        ASSERT_TRUE(Show(Offer(row.Contents, 3600, 3000)));
        const Ref<Node> container = Panel().ItemContainer();
        EXPECT_EQ(container ? container->Name : "", row.Container);
        for (const char* name : {"ItemViews3", "ItemViews4"}) {
            const Ref<Node> node = Panel().GetNode().Find(name);
            EXPECT_EQ(node->IsActive(), std::string(name) == row.Container);
        }
        if (container) {
            const auto cards = container->GetComponentsInChildren<PopupPackItemCard>();
            ASSERT_EQ(cards.size(), row.Cards);
            EXPECT_EQ(cards.back()->Contents().Quantity, row.Contents.size() == 6 ? 50 : 2) << "in content order";
        }
        const bool cat = row.Contents.front() == "CAT_003";
        EXPECT_EQ(Panel().GetNode().Find("Item0CatCard")->IsActive(), cat);
        EXPECT_EQ(Panel().GetNode().Find("Item0Other")->IsActive(), !cat);
        Popup().HideUI();
        ASSERT_TRUE(RunUntil([] { return !Popup().IsLoaded; }, 5));
    }
}

// The countdown is written once a second; when the offer runs out the panel closes by itself.
TEST_F(PopupOfferTest, TheCountdownTicksEverySecondAndThePanelClosesWhenTheOfferEnds) {
    ASSERT_TRUE(Show(Offer({"HC:80", "SC:400"}, 3600, 90.4)));
    RunFor(1.05f);
    EXPECT_EQ(Countdown(), "00:01:29");
    RunFor(1);
    EXPECT_EQ(Countdown(), "00:01:28");
    RunFor(87.5f);
    EXPECT_TRUE(Popup().IsShowing);
    ASSERT_TRUE(RunUntil([] { return !Popup().IsShowing; }, 3));
}

// An offer that is bought closes its pop-up, and its side button goes within a second.
TEST_F(PopupOfferTest, ABoughtOfferClosesItsPanelAndItsSideButton) {
    HUDUIController& hud = Cafe<HUDUIController>();
    const auto offer = Offer({"HC:80", "SC:400"}, 3600, 3000);
    hud.CreatePopupPackSideButton(offer, false);
    ASSERT_TRUE(hud.HasPopupSideButton(offer));
    ASSERT_TRUE(Show(offer));
    offer->AmountPurchased = 1;
    ASSERT_TRUE(RunUntil([] { return !Popup().IsShowing; }, 1.5f));
    EXPECT_FALSE(hud.HasPopupSideButton(offer));
}

// A side button counts down like the panel, has no timer when its pack has no duration, and opens the pop-up.
TEST_F(PopupOfferTest, ASideButtonShowsTheTimeLeftUnlessItsPackHasNoDurationAndOpensThePopup) {
    HUDUIController& hud = Cafe<HUDUIController>();
    const auto timed = Offer({"HC:80", "SC:400"}, 3600, 600.5);
    const auto lasting = Offer({"SC:400"}, 0, 0);
    hud.CreatePopupPackSideButton(timed, false);
    hud.CreatePopupPackSideButton(lasting, false);
    RunFor(1.1f);
    const Ref<PopupPackSideButton> timedButton = hud.FindPopupSideButton(timed);
    const Ref<PopupPackSideButton> lastingButton = hud.FindPopupSideButton(lasting);
    ASSERT_TRUE(timedButton && lastingButton);
    EXPECT_EQ(timedButton->GetNode().Find("Face/Timer/Label")->GetComponent<Text>()->GetText(), "00:09:59");
    EXPECT_FALSE(lastingButton->GetNode().Find("Face/Timer")->IsActive());
    EXPECT_TRUE(lastingButton->GetNode().IsActiveInHierarchy()) << "an offer without end stays";
    timedButton->HandleTap();
    ASSERT_TRUE(RunUntil([] { return Popup().IsShowing && !Popup().IsAnimating(); }, 5));
    EXPECT_EQ(Panel().Offer(), timed);
}

// A running booster is not sold again: its pack gets no pop-up, no side button and no purchase.
TEST_F(PopupOfferTest, AnEventBoosterThatIsRunningIsNotOfferedAgain) {
    const auto pack = Cafe<DataManager>().ShopPackDB.GetByID("EVENT_BOOSTER_3");
    ASSERT_TRUE(pack);
    const auto offer = std::make_shared<TimedShopPackInstance>(pack->ID, pack, Cafe<TimeManager>().GetLocalisedTime());
    Cafe<WorldManager>().AddTimedShopPack(offer);
    Cafe<WorldManager>().GetIGEventStatus()->EventBoosterActive = true;
    int requests = 0;
    Cafe<ShopManager>().OnPurchaseRequest.Subscribe(&_listener, [&](const ShopEventArgs&) { ++requests; });

    Popup().ShowPopupPack(offer, false);
    RunFor(1);
    EXPECT_FALSE(Popup().IsShowing);
    Cafe<HUDUIController>().CreatePopupPackSideButton(offer, false);
    EXPECT_FALSE(Cafe<HUDUIController>().HasPopupSideButton(offer));

    // Shown before the booster started: the buy button buys nothing, and the panel closes.
    Cafe<WorldManager>().GetIGEventStatus()->EventBoosterActive = false;
    ASSERT_TRUE(Show(offer));
    Cafe<WorldManager>().GetIGEventStatus()->EventBoosterActive = true;
    Panel().BuyButtonClicked();
    EXPECT_EQ(requests, 0);
    ASSERT_TRUE(RunUntil([] { return !Popup().IsShowing; }, 1.5f));
}

// A shop reload drops every timed record, and their side buttons go with them at once, so that no button is left
// counting down on a record that is gone.
TEST_F(PopupOfferTest, AShopReloadTakesTheButtonsOfTheOffersItDrops) {
    HUDUIController& hud = Cafe<HUDUIController>();
    const auto offer = Offer({"HC:80", "SC:400"}, 3600, 3000);
    offer->PopupShowed = true;
    hud.CreatePopupPackSideButton(offer, false);
    ASSERT_TRUE(hud.HasPopupSideButton(offer));
    Cafe<ShopManager>().ForceReloadShop();
    EXPECT_FALSE(hud.HasPopupSideButton(offer));
    Frames();
    const Ref<Node> column = hud.UIBehaviour->GetNode().FindInDepth("PopupSideButtons");
    EXPECT_TRUE(column->GetComponentsInChildren<PopupPackSideButton>().empty());
}

}  // namespace
}  // namespace Purrlane
