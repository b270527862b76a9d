/*
 * Checks when an advert may be shown, which opened baskets ask for one, and what happens from that
 * request to the advert's end. The fixture leaves the player at exactly level 10 with both
 * cool-downs long past, so a test calls PassLevelTen before it expects an advert to be allowed.
 * Baskets are opened through the DeliveryManager and the reward panel's close is raised by hand;
 * the outcome is read from the advert manager, the curtain, the test video service and the stamp
 * in the WorldManager. Loading takes game time, so the order of opening, waiting and closing
 * decides whether an advert plays.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "customers/baskets/reveal/delivery_reward_ui_controller.h"
#include "device/desktop/test_video_service.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/schedule_instance.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "services/ads/interstitial_manager.h"
#include "services/ads/interstitial_ui_controller.h"
#include "services/ads/video_player.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"

namespace Purrlane {
namespace {

const DateTime Opening(2027, 3, 2, 11, 0, 0);

/// A level-10 café whose player has seen no video or advert for two days; an advert is loaded and ready.
class InterstitialTest : public GameTest {
protected:
    InterstitialTest() {
        StartOffline(Opening);
        WorldInstance world = ReturningWorld(10);
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.ScheduleInstance->LastVideoWatchedTime = Opening.AddHours(-48);
        world.ScheduleInstance->LastInterstitialWatchedTime = Opening.AddHours(-48);
        // GoogleTest's ASSERT macros return from the function, which a constructor does not allow,
        // so this check is an EXPECT.
        EXPECT_TRUE(OpenCafeOn(world));
        // Rows just long and just short enough, beside the real table's.
        for (const auto& [id, seconds] : {std::pair("TEST_1200", 1200), std::pair("TEST_1199", 1199)}) {
            // The row is copied, so changing its ID and time leaves EB02 itself as it was.
            // Whatever is not overwritten here is still EB02's.
            auto row = std::make_shared<DeliveryInfoData>(*Get<DataManager>().DeliveryInfoDB.GetByID("EB02"));
            row->ID = row->PackID = id;
            row->Time = seconds;
            Get<DataManager>().DeliveryInfoDB.Items.push_back(row);
        }
    }

    InterstitialManager& Adverts() { return Cafe<InterstitialManager>(); }
    TestVideoService& Service() { return static_cast<TestVideoService&>(Cafe<IRewardedVideoService>()); }
    WorldManager& World() { return Get<WorldManager>(); }
    DateTime Now() { return Get<TimeManager>().GetTime(); }

    /// A hundredth of a level more.
    void PassLevelTen() {
        InventoryManager& wallet = Cafe<InventoryManager>();
        // Rounded up so that at least 1 XP is added: if the next level needs 250, a hundredth is
        // 2.5 and 3 are given, while a need of 80 would round down to nothing and leave the level
        // at 10.0.
        const auto xp = static_cast<std::int64_t>(std::ceil(wallet.GetXPRequiredForNextLevel() / 100.0));
        wallet.ModifyCurrency(Currency::XP, xp);
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_GT(wallet.GetPlayerLevel(), 10);
        ASSERT_LT(wallet.GetPlayerLevel(), 10.05f);
    }

    std::shared_ptr<DeliveryInstance> Basket(const std::string& packID) {
        auto row = Get<DataManager>().DeliveryInfoDB.GetByID(packID);
        // An ID without a row gives null, and the basket is then built from the table's first row.
        // The next line still gives it the ID asked for, so the manager receives a basket whose
        // pack is in no table.
        auto basket = std::make_shared<DeliveryInstance>(row ? row : Get<DataManager>().DeliveryInfoDB.Items[0], 0);
        basket->DeliveryID = basket->PackID = packID;
        return basket;
    }
    void Open(const std::shared_ptr<DeliveryInstance>& basket) {
        Cafe<DeliveryManager>().OpenEarnedDeliveryInstance(basket, true);
    }
    // Raises the event without a panel having to be on screen, so a test chooses the exact moment
    // of closing.
    void ClosePanel() { Cafe<DeliveryRewardUIController>().OnRewardPanelClosed.Raise(); }
};

TEST_F(InterstitialTest, AdvertsAreForUnpaidPlayersAboveLevelTenOnceBothCoolDownsHavePassed) {
    EXPECT_FALSE(Adverts().ShouldShowInterstitial()) << "level 10.0 itself is not enough";
    PassLevelTen();
    EXPECT_TRUE(Adverts().ShouldShowInterstitial());

    // Hours are counted back from the current game time. Exactly 24 is expected to pass and 23.9,
    // six minutes less, to fail.
    struct Case {
        const char* Name;
        int Tier;
        double HoursSinceVideo;
        double HoursSinceAdvert;
        bool SaveBeforeAdverts;
        bool Shows;
    };
    // The table's cool-downs are a day each.
    const Case cases[] = {
        {"both cool-downs just passed", 1, 24, 24, false, true},
        {"a video requested just under a day ago", 1, 23.9, 48, false, false},
        {"an advert shown just under a day ago", 1, 48, 23.9, false, false},
        {"a player who has paid", 2, 48, 48, false, false},
        {"a save from before adverts", 1, 48, 48, true, false},
    };
    // A reference to the live world, not a copy. Each case sets all four values anew, so nothing
    // carries over from the case before.
    WorldInstance& world = *World().WorldInstance;
    for (const Case& c : cases) {
        world.InventoryInstance->IAPTier = c.Tier;
        World().SetLastVideoWatchedTime(Now().AddHours(-c.HoursSinceVideo));
        World().SetLastInterstitialWatchedTime(Now().AddHours(-c.HoursSinceAdvert));
        world.SaveExistedBeforeInterstitialsAdded() = c.SaveBeforeAdverts;
        EXPECT_EQ(Adverts().ShouldShowInterstitial(), c.Shows) << c.Name;
    }
}

// The bound lies at 1200 seconds, which still asks, while 1199 does not. EB03 comes three times,
// so that only the event or hurried flag can account for the different answers.
TEST_F(InterstitialTest, OnlyALongEarnedBasketThatWasNotHurriedAsksForAnAdvert) {
    PassLevelTen();
    struct Case {
        const char* PackID;
        bool Event;
        bool Hurried;
        bool Asks;
    };
    const Case cases[] = {
        {"TEST_1200", false, false, true},    {"EB03", false, false, true}, {"TEST_1199", false, false, false},
        {"EB01", false, false, false},        {"EB03", true, false, false}, {"EB03", false, true, false},
        {"NO_SUCH_ROW", false, false, false},
    };
    for (const Case& c : cases) {
        auto basket = Basket(c.PackID);
        basket->IsEventBasket = c.Event;
        basket->HasBeenHurried = c.Hurried;
        Open(basket);
        // No frame runs between opening and this check: the request has to be there as soon as the
        // basket is opened.
        EXPECT_EQ(Adverts().IsInterstitialRequested(), c.Asks)
            << c.PackID << " event " << c.Event << " hurried " << c.Hurried;
        // Closed at once, before the advert could load: nothing is shown, and the next basket starts afresh.
        ClosePanel();
        EXPECT_FALSE(Adverts().IsInterstitialRequested());
    }
}

TEST_F(InterstitialTest, TheAdvertPlaysBehindTheCurtainOnceThePanelClosesAndIsStamped) {
    PassLevelTen();
    VideoPlayer& videos = Cafe<VideoPlayer>();
    InterstitialUIController& curtain = Cafe<InterstitialUIController>();
    std::vector<VideoEventArgs> finishes;
    Object listener;
    videos.OnFinish.Subscribe(&listener, [&](const VideoEventArgs& args) { finishes.push_back(args); });
    const DateTime before = World().GetLastInterstitialWatchedTime();

    Open(Basket("EB03"));
    // The extra tenth of a second carries the clock past the load. The panel must close after
    // that, or the request would be dropped.
    RunFor(TestVideoService::InterstitialLoadSeconds + 0.1f);
    ASSERT_TRUE(Service().IsInterstitialReady());
    ClosePanel();
    EXPECT_TRUE(curtain.IsShowing);
    // The curtain is up as soon as the panel closes, but the advert may take some frames to start,
    // so it is waited for.
    ASSERT_TRUE(RunUntil([&] { return Service().IsShowingInterstitial(); }, 5));
    EXPECT_TRUE(curtain.IsShowing) << "the curtain waits behind the advert";
    EXPECT_TRUE(videos.IsWatchingVideo);
    // The stamp is set when the advert starts: it is still open here, so the cool-down does not
    // depend on its being closed.
    EXPECT_EQ(World().GetLastInterstitialWatchedTime(), Now());
    EXPECT_FALSE(Adverts().ShouldShowInterstitial()) << "the next advert waits a day";
    // The curtain goes by itself while the advert is still open, as CloseInterstitial is called
    // only afterwards.
    ASSERT_TRUE(RunUntil([&] { return !curtain.IsShowing; }, 3));

    Service().CloseInterstitial();
    EXPECT_FALSE(videos.IsWatchingVideo);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].Result, VideoResult::Completed);
    EXPECT_TRUE(finishes[0].Tag.empty());
    EXPECT_NE(World().GetLastInterstitialWatchedTime(), before);
}

TEST_F(InterstitialTest, AnAdvertNotReadyWhenThePanelClosesIsDropped) {
    PassLevelTen();
    InterstitialUIController& curtain = Cafe<InterstitialUIController>();
    const DateTime before = World().GetLastInterstitialWatchedTime();

    // No advert could be loaded at all.
    Service().HasInterstitials = false;
    Open(Basket("EB04"));
    RunFor(TestVideoService::InterstitialLoadSeconds + 0.5f);
    ClosePanel();
    RunFor(3);
    EXPECT_FALSE(curtain.IsShowing);

    // Closed before the advert has loaded: the request ends, and the advert that loads later is not shown.
    Service().HasInterstitials = true;
    Open(Basket("EB03"));
    ClosePanel();
    RunFor(TestVideoService::InterstitialLoadSeconds + 0.5f);
    EXPECT_TRUE(Service().IsInterstitialReady());
    // Now an advert is ready but no request is left, so closing a panel again must not play it.
    ClosePanel();
    RunFor(3);

    EXPECT_FALSE(curtain.IsShowing);
    EXPECT_FALSE(Service().IsShowingInterstitial());
    // An advert that was dropped leaves the stamp alone, so it does not start a new cool-down.
    EXPECT_EQ(World().GetLastInterstitialWatchedTime(), before);
}

}  // namespace
}  // namespace Purrlane
