#include <gmock/gmock.h>

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "engine/core/files.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "platform/accounts/account_information_instance.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shop/lucky_cat/boost_info_data.h"
#include "shop/lucky_cat/boost_manager.h"
#include "shop/lucky_cat/boosts/hud_element_boost.h"
#include "shop/lucky_cat/boosts_tracker_instance.h"

namespace Purrlane {
namespace {

/// The boosts over the café of a hand-written save, with the real tables, baskets, item service and HUD.
class BoostTest : public GameTest {
protected:
    void SetUp() override {
        _host.IsNetworkReachable = false;
        StartProject({.SaveLocally = true});
        Get<TimeManager>().SetServerTime(DateTime(2026, 3, 2, 10, 0, 0));
        WorldInstance world;
        world.IsNewSave() = false;
        world.InventoryInstance->firstTimePlaying = false;
        world.InventoryInstance->Level = 2;
        Files::Write(_dataFolder.Path / "WorldInstance.json", world.ToJson());
        Get<PlayerAccountManager>().AccountInformation = std::make_shared<AccountInformationInstance>();
        ASSERT_TRUE(OpenCafe());
        RunFor(1);
    }

    static BoostManager& Boosts() { return Cafe<BoostManager>(); }
    static BoostInfoData& Row(const std::string& id) { return *Cafe<DataManager>().BoostInfoDB.GetByID(id); }
    static BoostInfoInstance& Record(const std::string& id) {
        return *Cafe<WorldManager>().GetBoostInfoInstanceForBoostID(id);
    }
    static std::int64_t Now() { return Cafe<TimeManager>().GetUnixTime(); }
    static void Later(double seconds) { Cafe<TimeManager>().CheatTime(TimeSpan::FromSeconds(seconds)); }
    /// Gives the boost a bonus of `base` at level 1 and starts it.
    static void Run(const std::string& id, float base) {
        Row(id).BasePercentage = base;
        Boosts().StartBoost(id);
    }
    static std::int64_t Wallet(Currency currency) { return Cafe<InventoryManager>().GetCurrency(currency); }
};

TEST_F(BoostTest, TheBonusGrowsByBaseTimesMultiplierForEachLevelAboveTheFirst) {
    Row("BOOST_002").BasePercentage = 0.2f;
    Row("BOOST_002").UpgradeMultiplier = 2;
    for (const auto [level, bonus] : {std::pair{1, 0.2f}, {2, 0.6f}, {3, 1.0f}}) {
        Record("BOOST_002").CurrLevel = level;
        EXPECT_FLOAT_EQ(Boosts().GetCurrentBonusAmountForBoostID("BOOST_002"), bonus) << "level " << level;
    }
}

TEST_F(BoostTest, AskingForABoostLeavesItsRecordAtLevelOneNeverStarted) {
    auto& list = Cafe<WorldManager>().WorldInstance->BoostsTrackerInstance->BoostInstanceList;
    list.clear();
    EXPECT_EQ(Boosts().GetCurrenntLevelOfBoostID("BOOST_003"), 1);
    EXPECT_EQ(Boosts().TimeLeftForBoostInSeconds("BOOST_001"), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->BoostID, "BOOST_003");
    EXPECT_EQ(list[1]->BoostID, "BOOST_001");
    EXPECT_EQ(list[1]->BoostStartTimeStamp, 0);
    // The same record comes back, in the saved world's JSON under its own names.
    EXPECT_EQ(&Record("BOOST_003"), list[0].get());
    const std::string json = Cafe<WorldManager>().WorldInstance->ToJson();
    EXPECT_THAT(json, testing::HasSubstr(R"("BoostsTrackerInstance":{"BoostInstanceList":[{"BoostID":"BOOST_003",)"));
    EXPECT_THAT(json, testing::HasSubstr(R"("HasIntroducedBoosts":false)"));
}

TEST_F(BoostTest, ABoostRunsForItsTimeLengthAndARestartRunsItInFull) {
    Row("BOOST_001").TimeLength = 3600;
    Boosts().StartBoost("BOOST_001");
    const std::int64_t start = Now();
    EXPECT_EQ(Record("BOOST_001").BoostStartTimeStamp, start);
    EXPECT_EQ(Cafe<WorldManager>().GetEventCount(TrackedEvent::BoostActivated), 1);
    Later(3599);
    EXPECT_EQ(Boosts().TimeLeftForBoostInSeconds("BOOST_001"), start + 3600 - Now());
    EXPECT_TRUE(Boosts().IsBoostActive("BOOST_001"));
    Later(1);
    EXPECT_EQ(Boosts().TimeLeftForBoostInSeconds("BOOST_001"), 0);
    EXPECT_FALSE(Boosts().IsBoostActive("BOOST_001"));
    Later(5000);
    EXPECT_EQ(Boosts().TimeLeftForBoostInSeconds("BOOST_001"), 0);
    Boosts().StartBoost("BOOST_001");
    EXPECT_EQ(Boosts().TimeLeftForBoostInSeconds("BOOST_001"), 3600);
}

TEST_F(BoostTest, EachBoostRaisesOnlyItsOwnGainsWhileItRuns) {
    struct Case {
        std::string Boost;
        float Base;
        float Hearts, CatHearts, Coins, Tokens, Gems, Items, BasketTimes;
    };
    for (const Case& c : std::vector<Case>{{"", 0, 1, 1, 1, 1, 1, 1, 1},
                                           {"BOOST_001", 0.5f, 1.5f, 1.5f, 1, 1, 1, 1, 1},
                                           {"BOOST_002", 0.25f, 1, 1, 1, 1, 1, 1.25f, 1},
                                           {"BOOST_003", 0.2f, 1, 1, 1.2f, 1, 1, 1, 1},
                                           {"BOOST_004", 0.25f, 1, 1, 1, 1, 1, 1, 0.75f},
                                           {"BOOST_004", 1.0f, 1, 1, 1, 1, 1, 1, 0}}) {
        for (const auto& boost : Cafe<WorldManager>().WorldInstance->BoostsTrackerInstance->BoostInstanceList)
            boost->BoostStartTimeStamp = 0;
        if (!c.Boost.empty()) Run(c.Boost, c.Base);
        SCOPED_TRACE(c.Boost + " at " + std::to_string(c.Base));
        EXPECT_FLOAT_EQ(Boosts().GetActiveModifierForCurrency(Currency::Hearts), c.Hearts);
        EXPECT_FLOAT_EQ(Boosts().GetActiveModifierForCurrency(Currency::CatHearts), c.CatHearts);
        EXPECT_FLOAT_EQ(Boosts().GetActiveModifierForCurrency(Currency::SC), c.Coins);
        EXPECT_FLOAT_EQ(Boosts().GetActiveModifierForCurrency(Currency::Tokens), c.Tokens);
        EXPECT_FLOAT_EQ(Boosts().GetActiveModifierForCurrency(Currency::HC), c.Gems);
        EXPECT_FLOAT_EQ(Boosts().GetActiveModifierForUpgradeItems(), c.Items);
        EXPECT_FLOAT_EQ(Boosts().GetActiveModifierForBasketTimes(), c.BasketTimes);
    }
}

// The item service rounds half to even; the basket shows and grants its items rounded up.
TEST_F(BoostTest, CoinsAndBasketItemsComeInBiggerWhileTheirBoostsRunAndAsTheyStandAfter) {
    Run("BOOST_003", 0.2f);
    Run("BOOST_002", 0.25f);
    const std::int64_t coins = Wallet(Currency::SC);
    ASSERT_TRUE(Cafe<ItemManager>().GiveItem("SC:10"));
    EXPECT_EQ(Wallet(Currency::SC), coins + 12);

    auto row = std::make_shared<DeliveryInfoData>();
    row->ID = row->PackID = "TEST_BASKET";
    row->Contents = {"I_ST_U1:4", "SC:10"};
    const auto basket = std::make_shared<DeliveryInstance>(row, 0);
    Cafe<DeliveryManager>().OpenEarnedDeliveryInstance(basket, false);
    EXPECT_EQ(Cafe<InventoryManager>().GetCatUpgradeItemQuantityForID("I_ST_U1"), 5);
    EXPECT_EQ(Wallet(Currency::SC), coins + 24);

    Later(Row("BOOST_002").TimeLength);
    Cafe<DeliveryManager>().OpenEarnedDeliveryInstance(basket, false);
    EXPECT_EQ(Cafe<InventoryManager>().GetCatUpgradeItemQuantityForID("I_ST_U1"), 9);
    EXPECT_EQ(Wallet(Currency::SC), coins + 34);
}

// A counting basket takes its time and one second more.
TEST_F(BoostTest, QuickPawsShortensTheBasketsAlreadyCountingDownAndThoseStartedWhileItRuns) {
    auto& baskets = Cafe<DeliveryManager>();
    baskets.GetNewEarnedDelivery();
    const auto running = baskets.LastEarnedDelivery();
    ASSERT_TRUE(running && running->DeliveryInfoData);
    const int time = running->DeliveryInfoData->Time = 1000;
    baskets.BeginEarnedDeliveryCountdown(running);
    EXPECT_EQ(baskets.GetTotalSecondsRemainingForDelivery(*running), time + 1);

    Run("BOOST_004", 0.25f);
    EXPECT_EQ(baskets.GetTotalSecondsRemainingForDelivery(*running), 751);
    baskets.GetNewEarnedDelivery();
    const auto waiting = baskets.LastEarnedDelivery();
    ASSERT_NE(waiting, running);
    waiting->DeliveryInfoData->Time = 1000;
    EXPECT_EQ(baskets.GetTotalSecondsRemainingForDelivery(*waiting), 750);
    baskets.BeginEarnedDeliveryCountdown(waiting);
    EXPECT_EQ(baskets.GetTotalSecondsRemainingForDelivery(*waiting), 751);
}

TEST_F(BoostTest, TheHudShowsARunningBoostAndCountsItDownOnceASecondUntilItEnds) {
    Row("BOOST_003").TimeLength = 5;
    const auto element = NodeAt("HUDElementBoost_Coins").GetComponent<HUDElementBoost>();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->BoostID(), "BOOST_003");
    EXPECT_FALSE(element->GetNode().IsActive());
    const auto label = NodeAt("HUDElementBoost_Coins/Timer/Label").GetComponent<Text>();
    const std::string before = label->GetText();

    Boosts().StartBoost("BOOST_003");
    EXPECT_TRUE(element->GetNode().IsActive());
    EXPECT_FALSE(NodeAt("HUDElementBoost_Heart").IsActive());
    RunFor(0.9f);
    EXPECT_EQ(label->GetText(), before) << "the first count comes a second after the start";
    RunFor(0.2f);
    EXPECT_EQ(label->GetText(), "00:00:04");
    RunFor(1);
    EXPECT_EQ(label->GetText(), "00:00:03");
    EXPECT_TRUE(RunUntil([&] { return !element->GetNode().IsActive(); }, 5));
}

}  // namespace
}  // namespace Purrlane
