#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "shell/app/world_instance.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/economy/transaction_instance.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_bar_panel.h"
#include "shell/ui/hud/menu_manager.h"
#include "shop/currency/status_panel.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/screens/buy/shop_card_ui_controller.h"
#include "shop/screens/opening/purchase_item.h"
#include "shop/screens/opening/purchased_shop_pack.h"
#include "shop/screens/shop_card.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {
namespace {

/// A bought pack over the café of a hand-written save, with the real wallet, HUD and menu bar.
class PackOpeningTest : public GameTest {
protected:
    using Receipt = PurchasedShopPack::Receipt;

    void SetUp() override {
        StartOffline(DateTime(2026, 3, 2, 10, 0, 0));
        WorldInstance world = ReturningWorld(6);
        world.InventoryInstance->SC = 40;
        ASSERT_TRUE(OpenCafeOn(world));
        RunFor(1);
    }

    static std::shared_ptr<ShopPackData> Pack(std::vector<std::string> contents, std::string imagePath = {},
                                              ShopPackType type = ShopPackType::StarterPack) {
        auto pack = std::make_shared<ShopPackData>();
        pack->ID = "TEST_PACK";
        pack->PackType = type;
        pack->ImagePath = std::move(imagePath);
        pack->Contents = std::move(contents);
        for (auto& item : Cafe<ItemManager>().CreateGiftItemInstanceListForAllContents(pack->Contents)) {
            pack->ContentList.push_back(std::make_shared<ItemInfoInstance>(std::move(item)));
        }
        return pack;
    }
    static Ref<PurchasedShopPack> Open(std::shared_ptr<ShopPackData> pack, std::vector<Receipt> receipts = {}) {
        const Ref<Node> canvas = Cafe<HUDUIController>().UIBehaviour->GetNode();
        return Cafe<PurchasedShopPack::Factory>().Create(std::move(pack), 1, Vec2(0, 0), canvas, std::move(receipts));
    }
    static StatusPanel& Counters() { return *Cafe<HUDUIController>().GetStatusPanel(); }
    static std::vector<Ref<PurchaseItem>> Flying() {
        return Cafe<HUDUIController>().UIBehaviour->GetNode().GetComponentsInChildren<PurchaseItem>();
    }

    /// When each item left the pack, and when each landed, in seconds of the game's clock from the start.
    struct Timeline {
        double Start = Time::Now();
        std::vector<double> Spawned, Landed;
        int InAnimations = 0;
        bool Done = false;
    };
    static void Play(const Ref<PurchasedShopPack>& pack, Timeline& timeline, bool scaleIn = true) {
        const auto at = [&timeline](std::vector<double>& list) {
            return [&timeline, &list] { list.push_back(Time::Now() - timeline.Start); };
        };
        const auto in = [&timeline] { ++timeline.InAnimations; };
        const auto done = [&timeline] { timeline.Done = true; };
        if (scaleIn) {
            pack->PurchaseSequenceWithScaleIn(in, at(timeline.Spawned), at(timeline.Landed), done);
        } else {
            pack->PurchaseSequence(in, at(timeline.Spawned), at(timeline.Landed), done);
        }
    }
};

// A composite pack swells and bursts, then lets each line out in turn: the cat is left to the purchase's own
// screen, and the coins and the items leave 1.83 s apart, the items with their count. The pack is gone about
// when the last of them lands.
TEST_F(PackOpeningTest, ACompositePackReleasesItsLinesOneByOneAndTheCatNone) {
    const Ref<PurchasedShopPack> pack = Open(Pack({"CAT_003", "SC:500", "I_TRAIT_0:3"}));
    Timeline timeline;
    Play(pack, timeline);
    ASSERT_TRUE(RunUntil([&] { return timeline.Spawned.size() == 1; }, 5));
    // Scale-in 0.5 s, wait 1 s, swell and shrink 0.75 s.
    EXPECT_NEAR(timeline.Spawned[0], 2.25, 0.05);
    EXPECT_EQ(timeline.InAnimations, 1);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying()[0]->Contents()->Currency, Currency::SC);
    ASSERT_TRUE(RunUntil([&] { return timeline.Done; }, 8));
    ASSERT_EQ(timeline.Spawned.size(), 2u) << "the cat line flies nowhere";
    EXPECT_NEAR(timeline.Spawned[1] - timeline.Spawned[0], 1.83, 0.05);
    ASSERT_EQ(timeline.Landed.size(), 2u);
    EXPECT_NEAR(timeline.Landed[1] - timeline.Spawned[1], 1.83, 0.05) << "appear, rest and fly";
    EXPECT_NEAR(Time::Now() - timeline.Start - timeline.Landed[1], 0, 0.1);
    Frames();
    EXPECT_FALSE(pack) << "the pack destroys itself";
}

TEST_F(PackOpeningTest, TheItemsOfAPackWearTheirCountOnlyWhenThereAreSeveral) {
    const Ref<PurchasedShopPack> pack = Open(Pack({"I_TRAIT_0:3", "SC:1"}));
    Timeline timeline;
    Play(pack, timeline);
    ASSERT_TRUE(RunUntil([&] { return timeline.Spawned.size() == 1; }, 5));
    const Ref<Node> badge = Flying()[0]->GetNode().Find("Quantity");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->IsActive());
    EXPECT_EQ(badge->GetComponentInChildren<Text>()->GetText(), "3");
    ASSERT_TRUE(RunUntil([&] { return timeline.Spawned.size() == 2; }, 5));
    EXPECT_FALSE(Flying().back()->GetNode().Find("Quantity")->IsActive());
}

// A single coin pack does not burst: its coin rests 1 s where the pack was and flies 0.5 s to its counter, which
// moves only once the coin lands, by the receipt that the wallet gave, and by it alone.
TEST_F(PackOpeningTest, ASinglePacksCoinLandsOnItsCounterWhichCountsUpOnlyThen) {
    const Receipt paid = Cafe<InventoryManager>().ModifyCurrency(Currency::SC, 500, true);
    Frames(3);
    ASSERT_EQ(Counters().ShownValue(Currency::SC), 40) << "the wallet waits for the coin";
    const Ref<PurchasedShopPack> pack = Open(Pack({"SC:500"}), {paid});
    Timeline timeline;
    Play(pack, timeline);
    ASSERT_TRUE(RunUntil([&] { return timeline.Spawned.size() == 1; }, 5));
    EXPECT_NEAR(timeline.Spawned[0], 0.5, 0.05) << "no burst";
    const Ref<PurchaseItem> coin = Flying().at(0);
    const Vec2 target = Counters().SC()->Position();
    EXPECT_NEAR(coin->Destination().x, target.x, 0.01);
    EXPECT_NEAR(coin->Destination().y, target.y, 0.01);
    RunFor(1.3f);
    EXPECT_TRUE(timeline.Landed.empty());
    EXPECT_EQ(Counters().ShownValue(Currency::SC), 40) << "still in flight";
    ASSERT_TRUE(RunUntil([&] { return !timeline.Landed.empty(); }, 1));
    EXPECT_NEAR(timeline.Landed[0] - timeline.Spawned[0], 1.5, 0.05);
    RunFor(3);
    EXPECT_EQ(Counters().ShownValue(Currency::SC), 540);
    EXPECT_EQ(Cafe<InventoryManager>().GetCurrency(Currency::SC), 540) << "paid once";
}

// The membership pack comes with its panel's own show, so it appears at once and opens without a scale-in.
TEST_F(PackOpeningTest, AMembershipPackSkipsTheScaleIn) {
    const Ref<PurchasedShopPack> pack = Open(Pack({"HC:100", "SC:500"}, {}, ShopPackType::Plush));
    Timeline timeline;
    Play(pack, timeline);
    Frames(2);
    EXPECT_EQ(pack->GetNode().Scale(), Vec2(1, 1));
    ASSERT_TRUE(RunUntil([&] { return timeline.Spawned.size() == 1; }, 5));
    EXPECT_NEAR(timeline.Spawned[0], 1.75, 0.05) << "wait and burst only";
    EXPECT_EQ(timeline.InAnimations, 0);
}

// Where a line flies is asked when it flies: the café's menu bar has the baskets button, the lounge's the lucky
// cat's, and the counters are the same in both.
TEST_F(PackOpeningTest, DestinationsAreTheButtonsOfTheMapOnScreen) {
    const auto& factory = Cafe<PurchaseItem::Factory>();
    MenuManager& menu = Cafe<MenuManager>();
    const ItemInfoInstance basket(ItemType::Delivery, "R", 1), booster(ItemType::EventBooster, "EVBOOST", 1),
        cat(ItemType::Cats, "CAT_003", 1), gems(Currency::HC, 100), tokens(Currency::Tokens, 100);
    const auto at = [](const auto& node) { return node->GetNode().Position(); };
    EXPECT_EQ(factory.FindDestination(basket), at(menu.DeliveryButton));
    EXPECT_EQ(factory.FindDestination(cat), at(menu.CatInventoryButton));
    EXPECT_EQ(factory.FindDestination(booster), Counters().XP()->Position());
    EXPECT_EQ(factory.FindDestination(gems), Counters().HC()->Position());
    EXPECT_EQ(factory.FindDestination(tokens), Counters().Furniture()->Position());

    Cafe<HUDUIController>().GetMenuBarPanel()->RefreshButtonStatsForMap(MapID::Lounge);
    Frames();
    ASSERT_TRUE(menu.LuckyCatButton);
    EXPECT_EQ(factory.FindDestination(basket), at(menu.LuckyCatButton));
    EXPECT_EQ(factory.FindDestination(cat), at(menu.StationInventoryButton));
}

// The overlay's card can be named while its scene is gone (a pop-up bought, the overlay closed): the pack then
// scales in where it was put. One that pops off a live overlay leaves out the panel's steps once the overlay has
// gone under it.
TEST_F(PackOpeningTest, APackPopsOffOnlyALiveBuyOverlayAndOutlivesItsClosing) {
    ShopCardUIController& overlay = Cafe<ShopCardUIController>();
    const Ref<Node> canvas = Cafe<HUDUIController>().UIBehaviour->GetNode();
    overlay.StaticCard = Cafe<ShopCard::Factory>().Create("GEMS_1", false, canvas);
    const Ref<PurchasedShopPack> unseen = Open(Pack({"HC:30"}));
    EXPECT_FALSE(unseen->ShouldPopOffCard()) << "the card is named but its overlay is not up";
    Timeline alone;
    Play(unseen, alone, false);
    Frames(2);
    EXPECT_LT(unseen->GetNode().Scale().x, 0.5f) << "scaling in from nothing";
    ASSERT_TRUE(RunUntil([&] { return alone.Done; }, 5));
    EXPECT_EQ(alone.InAnimations, 1);

    overlay.ShowUI();
    ASSERT_TRUE(RunUntil([&] { return overlay.IsShowing && !overlay.IsAnimating(); }, 5));
    const Ref<PurchasedShopPack> popped = Cafe<PurchasedShopPack::Factory>().Create(overlay.StaticCard, canvas, {});
    ASSERT_TRUE(popped->ShouldPopOffCard());
    Timeline timeline;
    Play(popped, timeline, false);
    RunFor(0.5f);
    EXPECT_GT(popped->GetNode().Scale().y, 1.1f) << "pulled";
    overlay.HideUI();
    ASSERT_TRUE(RunUntil([&] { return timeline.Done; }, 6));
    EXPECT_FALSE(overlay.StaticCard);
    EXPECT_EQ(timeline.Landed.size(), 1u);
}

}  // namespace
}  // namespace Purrlane
