/*
 * Tests the timed boosts from their tables to the screen: bonus, level, running time, effect on
 * currencies and baskets, the HUD timer and the cards that sell them. BoostTest opens a real café
 * and reaches into its shared state, so a test changes a table row or a saved record and then asks
 * the managers what follows. Time is moved in two ways: Later shifts the game's clock at once,
 * while RunFor lets frames pass for animations and timers. BoostCardTest adds four cards over the
 * same café, which share its wallet and items.
 */
#include <gmock/gmock.h>

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/colour_reference.h"
#include "game_support/game_test.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shop/lucky_cat/boost_info_data.h"
#include "shop/lucky_cat/boost_manager.h"
#include "shop/lucky_cat/boosts/hud_element_boost.h"
#include "shop/lucky_cat/boosts/lucky_cat_boost_card.h"
#include "shop/lucky_cat/boosts_tracker_instance.h"

namespace Purrlane {
namespace {

/// The boosts over the café of a hand-written save, with the real tables, baskets, item service and HUD.
class BoostTest : public GameTest {
protected:
    void SetUp() override {
        // A fixed moment, so that nothing in the tests depends on the day they are run.
        StartOffline(DateTime(2026, 3, 2, 10, 0, 0));
        WorldInstance world = ReturningWorld(2);
        ASSERT_TRUE(OpenCafeOn(world));
        RunFor(1);
    }

    static BoostManager& Boosts() { return Cafe<BoostManager>(); }
    // The row of the café's own table, not a copy: what a test writes here is what the managers
    // compute with.
    static BoostInfoData& Row(const std::string& id) { return *Cafe<DataManager>().BoostInfoDB.GetByID(id); }
    static BoostInfoInstance& Record(const std::string& id) {
        return *Cafe<WorldManager>().GetBoostInfoInstanceForBoostID(id);
    }
    static std::int64_t Now() { return Cafe<TimeManager>().GetUnixTime(); }
    // Shifts the clock without running any frame, so animations and HUD timers do not advance with
    // it.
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
    // With base 0.2 and multiplier 2 a level adds 0.4: 0.2, then 0.2 + 0.4 = 0.6, then 0.2 + 2 *
    // 0.4 = 1.0.
    for (const auto [level, bonus] : {std::pair{1, 0.2f}, {2, 0.6f}, {3, 1.0f}}) {
        Record("BOOST_002").CurrLevel = level;
        EXPECT_FLOAT_EQ(Boosts().GetCurrentBonusAmountForBoostID("BOOST_002"), bonus) << "level " << level;
    }
}

TEST_F(BoostTest, AskingForABoostLeavesItsRecordAtLevelOneNeverStarted) {
    auto& list = Cafe<WorldManager>().WorldInstance->BoostsTrackerInstance->BoostInstanceList;
    // Emptied, so that the records found below come from the two questions that follow, in the
    // order they were asked.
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
    // Worked out from the clock instead of written as 1, so that any time the game's clock itself
    // has moved on does not break the check.
    EXPECT_EQ(Boosts().TimeLeftForBoostInSeconds("BOOST_001"), start + 3600 - Now());
    EXPECT_TRUE(Boosts().IsBoostActive("BOOST_001"));
    // At exactly 3600 seconds the boost is over; the last second does not count as running.
    Later(1);
    EXPECT_EQ(Boosts().TimeLeftForBoostInSeconds("BOOST_001"), 0);
    EXPECT_FALSE(Boosts().IsBoostActive("BOOST_001"));
    // Long past the end the time left stays at 0 and does not turn negative.
    Later(5000);
    EXPECT_EQ(Boosts().TimeLeftForBoostInSeconds("BOOST_001"), 0);
    // The restart sets a new start stamp, so neither the first run nor the 5000 idle seconds are
    // taken off its 3600.
    Boosts().StartBoost("BOOST_001");
    EXPECT_EQ(Boosts().TimeLeftForBoostInSeconds("BOOST_001"), 3600);
}

TEST_F(BoostTest, EachBoostRaisesOnlyItsOwnGainsWhileItRuns) {
    struct Case {
        std::string Boost;
        float Base;
        float Hearts, CatHearts, Coins, Tokens, Gems, Items, BasketTimes;
    };
    // Gains are multiplied by 1 + bonus, so 0.5 gives 1.5, while basket times are multiplied by 1
    // - bonus, so 0.25 gives 0.75 and a bonus of 1 leaves no time at all. The first case starts
    // nothing and expects a factor of 1 everywhere.
    for (const Case& c : std::vector<Case>{{"", 0, 1, 1, 1, 1, 1, 1, 1},
                                           {"BOOST_001", 0.5f, 1.5f, 1.5f, 1, 1, 1, 1, 1},
                                           {"BOOST_002", 0.25f, 1, 1, 1, 1, 1, 1.25f, 1},
                                           {"BOOST_003", 0.2f, 1, 1, 1.2f, 1, 1, 1, 1},
                                           {"BOOST_004", 0.25f, 1, 1, 1, 1, 1, 1, 0.75f},
                                           {"BOOST_004", 1.0f, 1, 1, 1, 1, 1, 1, 0}}) {
        // A start stamp of 0 means not running. Without this the boosts of earlier cases would
        // still be active, since no time passes between the cases.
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

// Station A reached its unlocks 1 to 4 (two of them Treasure Hunt); its sixth, also Treasure Hunt, is not reached, and
// station B has no saved record. Levels start again from 1 at every refresh.
TEST_F(BoostTest, ALevelIsOnePlusTheReachedStationUnlocksThatGiveTheBoost) {
    const auto station = [](std::string id, std::vector<std::string> unlocks) {
        auto row = std::make_shared<CatStationInfoData>();
        row->ID = std::move(id);
        // Fills a short list up with an entry that gives no boost, so that every unlock column of
        // the row has a value.
        unlocks.resize(CatStationInfoData::MaxLevel, "QUEUE");
        std::tie(row->Unlock_1, row->Unlock_2, row->Unlock_3, row->Unlock_4, row->Unlock_5) =
            std::tie(unlocks[0], unlocks[1], unlocks[2], unlocks[3], unlocks[4]);
        row->Unlock_6 = unlocks[5];
        // Joins the live table, where the refresh looks for it. The row is also returned because a
        // saved station record is built on it.
        Cafe<DataManager>().CatStationInfoDB.Items.push_back(row);
        return row;
    };
    const auto a = station("TEST_STATION_A", {"QUEUE", "BOOST_002", "QUEUE", "BOOST_002", "QUEUE", "BOOST_002"});
    station("TEST_STATION_B", {"QUEUE", "BOOST_003"});
    auto record = std::make_shared<CatStationInstance>(a);
    record->Level = 4;
    Cafe<WorldManager>().AddCatStationInstance(record);
    // A wrong level left over from before: no reached unlock gives this boost, so the refresh must
    // bring it down to 1.
    Record("BOOST_001").CurrLevel = 5;
    // The second pass shows that the count starts afresh. BOOST_002 has two reached unlocks and so
    // level 3; adding them to the level already held would give 5.
    for (int refresh = 0; refresh < 2; ++refresh) {
        Boosts().RefreshBoostLevels();
        EXPECT_EQ(Boosts().GetCurrenntLevelOfBoostID("BOOST_001"), 1);
        // 1 + the second and fourth unlocks of station A = 3. The sixth lies above the station's
        // level 4 and adds nothing.
        EXPECT_EQ(Boosts().GetCurrenntLevelOfBoostID("BOOST_002"), 3);
        EXPECT_EQ(Boosts().GetCurrenntLevelOfBoostID("BOOST_003"), 1);
    }
    EXPECT_FLOAT_EQ(Boosts().GetCurrentBonusAmountForBoostID("BOOST_001"), Row("BOOST_001").BasePercentage);
}

// The item service rounds half to even; the basket shows and grants its items rounded up.
TEST_F(BoostTest, CoinsAndBasketItemsComeInBiggerWhileTheirBoostsRunAndAsTheyStandAfter) {
    Run("BOOST_003", 0.2f);
    Run("BOOST_002", 0.25f);
    const std::int64_t coins = Wallet(Currency::SC);
    // 10 * 1.2 = 12 coins.
    ASSERT_TRUE(Cafe<ItemManager>().GiveItem("SC:10"));
    EXPECT_EQ(Wallet(Currency::SC), coins + 12);

    auto row = std::make_shared<DeliveryInfoData>();
    row->ID = row->PackID = "TEST_BASKET";
    row->Contents = {"I_ST_U1:4", "SC:10"};
    const auto basket = std::make_shared<DeliveryInstance>(row, 0);
    Cafe<DeliveryManager>().OpenEarnedDeliveryInstance(basket, false);
    // 4 * 1.25 = 5 items, and the basket's 10 coins come in as 12 again, which makes 24 in all.
    EXPECT_EQ(Cafe<InventoryManager>().GetCatUpgradeItemQuantityForID("I_ST_U1"), 5);
    EXPECT_EQ(Wallet(Currency::SC), coins + 24);

    // By now both boosts are over, so the same basket gives its plain 4 items and 10 coins: 5 + 4
    // = 9 and 24 + 10 = 34.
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
    // Overwrites the time in the basket's table row before the countdown begins, so that the sums
    // below have round numbers.
    const int time = running->DeliveryInfoData->Time = 1000;
    baskets.BeginEarnedDeliveryCountdown(running);
    EXPECT_EQ(baskets.GetTotalSecondsRemainingForDelivery(*running), time + 1);

    Run("BOOST_004", 0.25f);
    // 1000 * 0.75 = 750, and the one second more of a counting basket. No frame runs between the
    // calls, so exact values can be compared.
    EXPECT_EQ(baskets.GetTotalSecondsRemainingForDelivery(*running), 751);
    baskets.GetNewEarnedDelivery();
    const auto waiting = baskets.LastEarnedDelivery();
    // A new basket has to have been earned, or the checks below would look at the first one again.
    ASSERT_NE(waiting, running);
    waiting->DeliveryInfoData->Time = 1000;
    // Not counting yet, so the extra second is missing; it appears once the countdown begins.
    EXPECT_EQ(baskets.GetTotalSecondsRemainingForDelivery(*waiting), 750);
    baskets.BeginEarnedDeliveryCountdown(waiting);
    EXPECT_EQ(baskets.GetTotalSecondsRemainingForDelivery(*waiting), 751);
}

TEST_F(BoostTest, TheHudShowsARunningBoostAndCountsItDownOnceASecondUntilItEnds) {
    // Set before the start, so that the whole countdown fits into a short test.
    Row("BOOST_003").TimeLength = 5;
    const auto element = NodeAt("HUDElementBoost_Coins").GetComponent<HUDElementBoost>();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->BoostID(), "BOOST_003");
    EXPECT_FALSE(element->GetNode().IsActive());
    const auto label = NodeAt("HUDElementBoost_Coins/Timer/Label").GetComponent<Text>();
    const std::string before = label->GetText();

    Boosts().StartBoost("BOOST_003");
    // The element appears within StartBoost itself, before any frame has run.
    EXPECT_TRUE(element->GetNode().IsActive());
    EXPECT_FALSE(NodeAt("HUDElementBoost_Heart").IsActive());
    // 0.9 s and then 1.1 s lie on either side of the first count, so the test does not need a
    // frame to fall exactly on the second.
    RunFor(0.9f);
    EXPECT_EQ(label->GetText(), before) << "the first count comes a second after the start";
    RunFor(0.2f);
    EXPECT_EQ(label->GetText(), "00:00:04");
    RunFor(1);
    EXPECT_EQ(label->GetText(), "00:00:03");
    // About 3 seconds are left, so the limit of 5 leaves room for the element to hide itself.
    EXPECT_TRUE(RunUntil([&] { return !element->GetNode().IsActive(); }, 5));
}

/// The four cards on a canvas of their own over the café, as the lucky cat screen holds them.
class BoostCardTest : public BoostTest {
protected:
    void SetUp() override {
        BoostTest::SetUp();
        // Additive, so the café stays loaded and its managers go on serving the cards.
        LoadScene(R"({"components": {"Canvas": {"layer": "UI", "order": 500}}, "children": [
            {"name": "Card1", "template": "LuckyCatBoostCard", "position": [-150, 160]},
            {"name": "Card2", "template": "LuckyCatBoostCard", "position": [150, 160]},
            {"name": "Card3", "template": "LuckyCatBoostCard", "position": [-150, -160]},
            {"name": "Card4", "template": "LuckyCatBoostCard", "position": [150, -160]}]})",
                  "BoostCards", LoadMode::Additive);
        Frames();
    }

    /// Card n shows BOOST_00n, filled as the screen fills it.
    static LuckyCatBoostCard& Card(int n) {
        auto& card = *NodeAt("Card" + std::to_string(n)).GetComponent<LuckyCatBoostCard>();
        // Filled at the first call only; later calls return the card as it stands. A test must
        // therefore change rows, records and items before its first Card(n), or refresh the card
        // itself.
        if (card.BoostID().empty()) card.RefreshCardDetails("BOOST_00" + std::to_string(n), nullptr);
        return card;
    }
    static std::string TextOf(int card, const std::string& path) {
        return NodeAt("Card" + std::to_string(card) + "/" + path).GetComponent<Text>()->GetText();
    }
    static Color ColourOf(int card, const std::string& path) {
        return NodeAt("Card" + std::to_string(card) + "/" + path).GetComponent<Text>()->GetColor();
    }
    static bool Shows(int card, const std::string& path) {
        return NodeAt("Card" + std::to_string(card) + "/" + path).IsActiveInHierarchy();
    }
    static std::int64_t Owned(const std::string& id) {
        return Cafe<InventoryManager>().GetCatUpgradeItemQuantityForID(id);
    }
    static void Own(const std::string& id, std::int64_t count) {
        // ModifyItem takes a difference, so the amount already owned is taken off; the result is
        // exactly `count`, whether that is more or less than before.
        Cafe<InventoryManager>().ModifyItem(Cafe<DataManager>().UpgradeItemDB.GetByID(id), count - Owned(id));
    }
    static int Price(const std::string& id) { return Cafe<DataManager>().UpgradeItemDB.GetByID(id)->BasePrice; }
};

// The growth per level is the multiplier squared for both items, whatever the recipe asks at level 1.
TEST_F(BoostCardTest, EachLevelAsksTheMultiplierSquaredMoreOfBothItems) {
    Row("BOOST_003").NumCommon = 3;
    Row("BOOST_003").NumRare = 1;
    Row("BOOST_003").UpgradeMultiplier = 2;
    // The multiplier 2 squared is 4, added once for each level above the first: 3, 7, 11 of the
    // first item and 1, 5, 9 of the second.
    for (const auto [level, first, second] : {std::tuple{1, 3, 1}, {2, 7, 5}, {3, 11, 9}}) {
        Record("BOOST_003").CurrLevel = level;
        Card(3).RefreshCardDetails("BOOST_003", nullptr);
        EXPECT_EQ(Card(3).getItemRequiredQuanties(), std::pair(first, second)) << "level " << level;
        EXPECT_EQ(TextOf(3, "Holder/Front/Price/Slot1/Count"), std::to_string(first));
        EXPECT_EQ(TextOf(3, "Holder/Front/Price/Slot2/Count"), std::to_string(second));
    }
}

TEST_F(BoostCardTest, TheBadgeCutsTheBonusToAWholePercentage) {
    // This is 25.5 percent, where rounding would show 26.
    Row("BOOST_002").BasePercentage = 0.255f;
    Card(2).RefreshCardDetails("BOOST_002", nullptr);
    EXPECT_EQ(TextOf(2, "Holder/Front/Bonus/Face/Text"), "+25%");
    EXPECT_EQ(TextOf(2, "Holder/Front/Title"), "Treasure Hunt");
}

// 7 of the first item and 5 of the second are asked; 5 and 10 are owned.
TEST_F(BoostCardTest, TheTopUpBuysOnlyWhatIsMissingOnASecondTapWithinItsTime) {
    Row("BOOST_003").UpgradeMultiplier = 2;
    Record("BOOST_003").CurrLevel = 2;
    Own("I_ST_C1", 5);
    Own("I_ST_R1", 10);
    // Adds the difference to bring the gems to exactly 1000, whatever the save held.
    Cafe<InventoryManager>().ModifyCurrency(Currency::HC, 1000 - Wallet(Currency::HC));
    // The card is filled here for the first time, after level, items and gems are in place, so its
    // colours and buttons already match them.
    auto& card = Card(3);
    EXPECT_EQ(ColourOf(3, "Holder/Front/Price/Slot1/Count"),
              ColourReference::GetColour(ColourEnum::UnaffordableRedLight));
    EXPECT_EQ(ColourOf(3, "Holder/Front/Price/Slot2/Count"), ColourReference::GetColour(ColourEnum::LightColourText));
    EXPECT_TRUE(Shows(3, "Holder/Front/TopUp"));
    EXPECT_FALSE(Shows(3, "Holder/Front/Activate"));
    // Two of the first item are missing, 7 - 5. The spare five of the second item bring no
    // discount.
    const int price = 2 * Price("I_ST_C1");
    EXPECT_EQ(card.calcCurrencyToTopUpItems(), price);
    EXPECT_EQ(TextOf(3, "Holder/Front/TopUp/Content/Cost"), std::to_string(price));

    // A second tap 3 s later only asks again.
    for (int tap = 0; tap < 2; ++tap) {
        card.TopUpButtonTapped();
        EXPECT_TRUE(card.IsConfirmingTopUp());
        // Outlasts the time for confirming, so the next tap counts as a first tap again and buys
        // nothing.
        RunFor(3);
        EXPECT_FALSE(card.IsConfirmingTopUp());
        EXPECT_EQ(Wallet(Currency::HC), 1000);
        EXPECT_EQ(Owned("I_ST_C1"), 5);
    }
    card.TopUpButtonTapped();
    // Short enough that the question is still open, so the next tap is the one that pays.
    RunFor(1);
    card.TopUpButtonTapped();
    EXPECT_EQ(Wallet(Currency::HC), 1000 - price);
    EXPECT_EQ(Owned("I_ST_C1"), 7);
    EXPECT_EQ(Owned("I_ST_R1"), 10);
    EXPECT_TRUE(Shows(3, "Holder/Front/Activate"));
    EXPECT_FALSE(Shows(3, "Holder/Front/TopUp"));
}

TEST_F(BoostCardTest, ATopUpWithTooFewGemsChangesNothing) {
    Own("I_ST_C1", 0);
    // Gems for a single plank, while the recipe asks for two and none is owned.
    Cafe<InventoryManager>().ModifyCurrency(Currency::HC, Price("I_ST_C1") - Wallet(Currency::HC));
    auto& card = Card(1);
    card.TopUpButtonTapped();
    // The confirming tap buys nothing at all, not even the one plank the gems would cover.
    card.TopUpButtonTapped();
    EXPECT_EQ(Wallet(Currency::HC), Price("I_ST_C1"));
    EXPECT_EQ(Owned("I_ST_C1"), 0);
    EXPECT_FALSE(Shows(1, "Holder/Front/Activate"));
}

// Heart Glow asks 2 planks and 1 rope, Lucky Fish 3 planks and 1 velvet: with 3 planks only one can start. Starting
// one must take the other's button away, and a tap on the other's stale button must spend nothing.
TEST_F(BoostCardTest, StartingABoostTakesTheStartButtonFromACardThatCanNoLongerPay) {
    Own("I_ST_C1", 3);
    Own("I_ST_U1", 1);
    Own("I_ST_R1", 1);
    // Fills all four cards while the items are still there, so card 3 has its start button before
    // card 1 spends the planks.
    for (int n = 1; n <= 4; ++n) Card(n);
    ASSERT_TRUE(Shows(1, "Holder/Front/Activate"));
    ASSERT_TRUE(Shows(3, "Holder/Front/Activate"));

    Card(1).ActivateTapped();
    EXPECT_TRUE(Boosts().IsBoostActive("BOOST_001"));
    EXPECT_TRUE(Shows(1, "Holder/Front/Active"));
    EXPECT_FALSE(Shows(1, "Holder/Front/Price"));
    EXPECT_FALSE(Shows(1, "Holder/Front/Activate"));
    // Heart Glow took 2 of the 3 planks and the only rope.
    EXPECT_EQ(Owned("I_ST_C1"), 1);
    EXPECT_EQ(Owned("I_ST_U1"), 0);
    EXPECT_FALSE(Shows(3, "Holder/Front/Activate"));
    EXPECT_TRUE(Shows(3, "Holder/Front/TopUp"));

    // Calls the handler directly, past the hidden button, so the card itself has to notice that 1
    // plank does not pay for 3.
    Card(3).ActivateTapped();
    EXPECT_FALSE(Boosts().IsBoostActive("BOOST_003"));
    EXPECT_EQ(Owned("I_ST_C1"), 1);
    EXPECT_EQ(Owned("I_ST_R1"), 1);
}

TEST_F(BoostCardTest, ACardTurnsOverInTwoHalvesAndBack) {
    auto& card = Card(2);
    card.cardTapped();
    // Still in the first half of the turn, where the front stays visible; after 0.5 s in all the
    // turn is over and the back has taken its place.
    RunFor(0.15f);
    EXPECT_TRUE(Shows(2, "Holder/Front"));
    RunFor(0.35f);
    EXPECT_TRUE(card.IsShowingBack());
    EXPECT_FALSE(Shows(2, "Holder/Front"));
    // The holder ends upright again, so the back is not left at an angle or mirrored.
    EXPECT_FLOAT_EQ(NodeAt("Card2/Holder").Turn(), 0);
    EXPECT_EQ(TextOf(2, "Holder/Back/Description"), "Baskets opened while it lasts hold more station items.");
    // Asks for the side that is already showing: the card stays on its back, whereas cardTapped
    // switches sides.
    card.FlipCard(true);
    RunFor(0.5f);
    EXPECT_TRUE(card.IsShowingBack());
    card.cardTapped();
    RunFor(0.5f);
    EXPECT_FALSE(card.IsShowingBack());
    EXPECT_TRUE(Shows(2, "Holder/Front"));
}

}  // namespace
}  // namespace Purrlane
