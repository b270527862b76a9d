/*
 * Tests the event manager's rules: when events start, resume and end, how the reward ladder
 * counts, what a claim gives, and which currencies are multiplied. A `Save` describes the player,
 * `StartCafe` opens the café on it and starts the manager again on the test's rows, and the tests
 * then work on the live tracker and row. Most getters answer straight from these, so a changed
 * field shows at once, whereas the start or end of an event needs `CalculateEventStatus`, a
 * level-up or a tick. The last test leaves the made-up rows aside and checks the real calendar.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "customers/baskets/reveal/delivery_reward_ui_controller.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "services/hub/hub_ui_controller.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/hud/menu_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

const DateTime Start(2025, 6, 10, 12, 0, 0);
constexpr std::int64_t Day = 86400;

/// A furniture ladder whose last tier is a cat; tier targets 10, 20 ... 60.
std::shared_ptr<IGEventData> Row(std::string id, IGEventType type, DateTime start, double days) {
    // The targets are each tier's own share. Added up they give 10, 30, 60, 100, 150 and 210, the
    // sums at which the tiers are reached, and the tests' amounts are chosen around them.
    auto row = std::make_shared<IGEventData>();
    row->ID = std::move(id);
    row->EventType = type;
    row->EventTitle = "EVENT_TITLE_HALLOWEEN";
    row->EventCurrencyName = "EVENT_CURRENCY_LEAF";
    row->EventImagePath = "EventItem_Leaves";
    row->EventStartTimeProxy = start.ToUnixSeconds();
    row->EventDuration = static_cast<std::int64_t>(days * Day);
    row->Tier1Target = 10;
    row->Tier2Target = 20;
    row->Tier3Target = 30;
    row->Tier4Target = 40;
    row->Tier5Target = 50;
    row->Tier6Target = 60;
    row->SetTierRewards({"FURN_152", "FURN_151", "FURN_154", "FURN_157", "FURN_150", "CAT_030"});
    // Given in place of rewards that the player already owns. In the ownership test an owned floor
    // gives way to this one and an owned cat to the secondary one.
    row->ReplacementReward = "BASK_EB06";
    row->SecondaryReplacementReward = "BASK_EB05";
    row->EventCurrencyEarnRateModifier = 0.2f;
    // Works out the start time, the colours and the plural from the raw fields, so it must follow
    // them.
    row->OnAfterDeserialize();
    return row;
}

/// What the player brings to the café: a level, the saved progress of an event, and the event table.
struct Save {
    // The lowest level at which events run, so a save that doesn't name a level gets them.
    int Level = 5;
    IGEventTrackerInstance Tracker;
    std::vector<std::shared_ptr<IGEventData>> Rows;
};

TEST(IGEventData, ARowWorksOutItsWindowColoursAndPluralAfterReading) {
    IGEventData row;
    // Unix seconds, in UTC: 1'700'000'000 is 22:13:20 on 14 November 2023. The duration of 604'800
    // seconds is 7 days, which puts the end at the same time on the 21st.
    row.EventStartTimeProxy = 1'700'000'000;
    row.EventDuration = 604'800;
    row.EventCurrencyName = "EVENT_CURRENCY_LEAF";
    // Eight digits are red, green, blue and alpha: 0x80 is 128, and 128 / 255 = 0.5019608. The
    // title's colour has six digits, for which the alpha is expected to be 1.
    row.FillColorProxy = "#FF000080";
    row.TitleTextColorProxy = "#2E6B3F";
    row.OnAfterDeserialize();
    EXPECT_EQ(row.EventStartTime, DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(row.GetEventEndTime(), DateTime(2023, 11, 21, 22, 13, 20));
    EXPECT_FLOAT_EQ(row.FillColor.R, 1);
    EXPECT_FLOAT_EQ(row.FillColor.G, 0);
    EXPECT_FLOAT_EQ(row.FillColor.A, 0.5019608f);
    EXPECT_FLOAT_EQ(row.TitleTextColor.A, 1);
    EXPECT_FLOAT_EQ(row.TitleTextColor.G, 0x6B / 255.0f);
    EXPECT_EQ(row.EventCurrencyNamePlural, "EVENT_CURRENCY_LEAF") << "the singular stands in for a missing plural";
}

class EventsTest : public GameTest {
protected:
    // Puts the saved tracker into the world before the café opens. What the manager does about an
    // event that ended while the player was away has therefore already happened when this returns.
    void StartCafe(const Save& save) {
        StartOffline(Start);
        WorldInstance world = ReturningWorld(save.Level);
        *world.IGEventTrackerInstance = save.Tracker;
        ASSERT_TRUE(OpenCafeOn(world));
        // The café reads the real tables as it opens, whose calendar starts after `Start`; then it starts again on
        // the test's rows.
        Get<DataManager>().InGameEventDB.Items = save.Rows;
        Events().GameStarted();
    }

    static IGEventManager& Events() { return Cafe<IGEventManager>(); }
    static IGEventTrackerInstance& Tracker() { return *Get<WorldManager>().GetIGEventStatus(); }
    // Counts the pieces placed in the café and those in storage, so a reward is found wherever it
    // went.
    static int Owned(const std::string& furniture) {
        const auto& world = Get<WorldManager>();
        return world.GetFurnitureQuantityInWorldForID(furniture) +
               static_cast<int>(world.GetFurnitureQuantityStoredForID(furniture));
    }
    static std::string Text(const std::string& key) { return Get<LocalizationManager>().GetString(key); }
    /// Moves the game's clock, not the frames.
    static void SetNow(DateTime now) { Get<TimeManager>().SetServerTime(now); }

    /// The titles of the dialogues shown and queued, dismissing each.
    std::vector<std::string> DismissDialogues() {
        std::vector<std::string> titles;
        auto& dialogues = Cafe<ModalDialogueController>();
        // Waits for a dialogue that has finished its animation, and takes three seconds without
        // one to mean that the queue is empty. A call therefore runs the game for at least that
        // long.
        while (RunUntil([&] { return dialogues.IsShowing && !dialogues.IsAnimating(); }, 3)) {
            titles.push_back(dialogues.CurrentModalBase->Title);
            dialogues.TriggerCloseOfCurrentDialogue(true);
            // Gives up on a dialogue that doesn't close. Otherwise the loop would read the same
            // title again and again.
            if (!RunUntil([&] { return !dialogues.IsShowing; }, 3)) break;
        }
        return titles;
    }
};

TEST_F(EventsTest, BelowLevelFiveNoEventRunsAndTheLevelUpStartsItWithAFreshTracker) {
    const auto row = Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromHours(2), 7);
    Save save{.Level = 4, .Rows = {row}};
    // Left over from earlier, with no event ID beside it. The start of EV_A has to reset it to 0.
    save.Tracker.CurrentEventCurrencyQuantity = 99;
    StartCafe(save);
    EXPECT_FALSE(Events().EventIsActive);
    EXPECT_EQ(Events().GetEventState(), IGEventState::NoEvent);
    EXPECT_EQ(Events().NextIGEvent, nullptr) << "below the level no row is looked at";

    std::vector<std::string> started;
    Events().OnNewEventStarted.Subscribe(&_owner, [&](const auto& event) { started.push_back(event->ID); });
    auto& wallet = Cafe<InventoryManager>();
    while (wallet.GetPlayerLevel() < 5) wallet.ModifyCurrency(Currency::XP, 10);
    // Nothing asked for a recalculation: gaining the level was enough to start the event.
    EXPECT_TRUE(Events().EventIsActive);
    // Compares pointers, so the manager must hold the very row of the table. Other tests rely on
    // this when they change a row in the middle of an event.
    EXPECT_EQ(Events().ActiveIGEvent, row);
    EXPECT_THAT(started, ElementsAre("EV_A"));
    EXPECT_EQ(Tracker().CurrentEventID, "EV_A");
    EXPECT_EQ(Tracker().CurrentEventCurrencyQuantity, 0);
    EXPECT_EQ(Events().GetEventState(), IGEventState::DefaultEvent);
}

TEST_F(EventsTest, TwoRowsRunningNowBothStartInTableOrderAndTheLaterOneIsCurrent) {
    const auto first = Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromSeconds(Day), 7);
    const auto second = Row("EV_B", IGEventType::DoubleFishEvent, Start - TimeSpan::FromHours(1), 3);
    StartCafe({.Rows = {first, second}});
    // Both windows contain `Start`. The rows are started one after the other, and the second takes
    // the first one's place.
    EXPECT_EQ(Events().ActiveIGEvent, second);

    // Once more from no saved event, counting the starts.
    Tracker().CurrentEventID.clear();
    // Subscribed only now, so the starts that happened while the café opened are not counted.
    std::vector<std::string> started;
    Events().OnNewEventStarted.Subscribe(&_owner, [&](const auto& event) { started.push_back(event->ID); });
    Events().CalculateEventStatus();
    EXPECT_THAT(started, ElementsAre("EV_A", "EV_B"));
    EXPECT_EQ(Events().ActiveIGEvent, second);
    EXPECT_EQ(Tracker().CurrentEventID, "EV_B");
    EXPECT_EQ(Events().NextIGEvent, first) << "the earliest start among the rows not yet ended";
}

TEST_F(EventsTest, ASavedEventStillRunningIsResumedWithItsProgress) {
    Save save{.Rows = {Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromSeconds(2 * Day), 7)}};
    // Names a row that is still running, which is what makes the manager keep the numbers below
    // instead of clearing them.
    save.Tracker.CurrentEventID = "EV_A";
    save.Tracker.CurrentEventCurrencyQuantity = 35;
    save.Tracker.RewardsClaimedIndexes = {0};
    save.Tracker.RewardsActualGotItemsID = {"FURN_152"};
    save.Tracker.EventPackHasBeenCreated = true;
    save.Tracker.EventBoosterCreateTime = Start - TimeSpan::FromHours(5);
    StartCafe(save);
    ASSERT_TRUE(Events().EventIsActive);
    EXPECT_EQ(Tracker().CurrentEventCurrencyQuantity, 35);
    EXPECT_EQ(Events().EventBoosterCreateTime(), Start - TimeSpan::FromHours(5));
    EXPECT_THAT(Tracker().RewardsClaimedIndexes, ElementsAre(0));
    // The wallet shows the same amount as the tracker for this currency.
    EXPECT_EQ(Cafe<InventoryManager>().GetCurrency(Currency::EventCurrency), 35);
    // 35 reaches the sums 10 and 30, so tiers 0 and 1 are earned. Tier 0 is claimed, which leaves
    // tier 1.
    EXPECT_EQ(Events().IsAnyRewardAvailable(), 1);
    // A resumed event is not announced again.
    EXPECT_THAT(DismissDialogues(), IsEmpty());
}

TEST_F(EventsTest, ASavedEventThatEndedWhileAwayPaysTheReachedTiersSaysSoAndMakesWayForTheNext) {
    // Began 8 days ago and ran for 7, so it ended a day before the player came back.
    const auto ended = Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromSeconds(8 * Day), 7);
    const auto next = Row("EV_B", IGEventType::RegularEvent, Start - TimeSpan::FromHours(3), 7);
    Save save{.Rows = {ended, next}};
    save.Tracker.CurrentEventID = "EV_A";
    save.Tracker.CurrentEventCurrencyQuantity = 35;  // Tiers 0 and 1.
    save.Tracker.RewardsClaimedIndexes = {0};
    // Only the tracker says that this was given; the world has no such piece. That is why owning
    // none of it below shows that tier 0 was not paid a second time.
    save.Tracker.RewardsActualGotItemsID = {"FURN_152"};
    StartCafe(save);

    EXPECT_EQ(Owned("FURN_151"), 1) << "tier 1 was paid";
    EXPECT_EQ(Owned("FURN_154"), 0) << "tier 2 was not reached";
    EXPECT_EQ(Owned("FURN_152"), 0) << "tier 0 was claimed before";
    EXPECT_EQ(Events().ActiveIGEvent, next);
    EXPECT_EQ(Tracker().CurrentEventID, "EV_B");
    EXPECT_EQ(Tracker().CurrentEventCurrencyQuantity, 0);
    // `Contains`, because other dialogues may be waiting in the same queue.
    EXPECT_THAT(DismissDialogues(), Contains(Text("EVENT_DIALOG_END_TITLE")));
}

TEST_F(EventsTest, AnEventThatEndsWithNothingToPayEndsQuietly) {
    Save save{.Rows = {Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromSeconds(8 * Day), 7)}};
    save.Tracker.CurrentEventID = "EV_A";
    // Less than the first target of 10, so no tier is owed.
    save.Tracker.CurrentEventCurrencyQuantity = 5;
    StartCafe(save);
    EXPECT_FALSE(Events().EventIsActive);
    EXPECT_EQ(Events().ActiveIGEvent, nullptr);
    // An empty ID marks that no event is saved. It is cleared at the end even though the amount
    // stays.
    EXPECT_EQ(Tracker().CurrentEventID, "");
    EXPECT_EQ(Tracker().CurrentEventCurrencyQuantity, 5) << "the numbers stay until the next event";
    EXPECT_THAT(DismissDialogues(), Not(Contains(Text("EVENT_DIALOG_END_TITLE"))));
}

TEST_F(EventsTest, TheLadderCountsCumulativeTargetsOverCompletedCycles) {
    StartCafe({.Rows = {Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromHours(1), 7)}});
    struct Case {
        // `Tier` is the index being worked on, `Related` the currency collected since that tier
        // began, and `Available` the highest tier that is reached but not claimed, or -1 for none.
        int Quantity, Completions, Tier, Related;
        float Progress;
        int Available;
    };
    // Targets 10, 20, 30, 40, 50, 60: a ladder is 210.
    const Case cases[] = {
        {35, 0, 2, 5, 5.0f / 30, 1}, {250, 1, 2, 10, 10.0f / 30, 1},
        {210, 0, 5, 60, 1, 5},       {30, 0, 2, 0, 0, 1} /* exact */,
        {0, 0, 0, 0, 0, -1},         {-5, 0, 0, -5, -0.5f, -1},
        {220, 1, 1, 0, 0, 0},
    };
    // For 250 with one completed ladder, 250 - 210 leaves 40. That is past the sum 30 and short of
    // 60, so tier 2 is at 10 of its 30, and tier 1 is the highest to claim. An exact hit belongs
    // to the next tier: 30 gives tier 2 with nothing collected. At 210 the last tier stays current
    // and full, and a negative amount gives negative progress.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quantity " << c.Quantity << ", completions " << c.Completions);
        // The getters compute from the tracker on each call, so no recalculation or frame is
        // needed between the cases.
        Tracker().CurrentEventCurrencyQuantity = c.Quantity;
        Tracker().NumCompletions = c.Completions;
        EXPECT_EQ(Events().GetCurrentRewardTier(), c.Tier);
        EXPECT_EQ(Events().GetCurrentEventCurrencyRelatedToCurrentTier(), c.Related);
        EXPECT_FLOAT_EQ(Events().GetCurrentTierProgress(), c.Progress);
        EXPECT_EQ(Events().IsAnyRewardAvailable(), c.Available);
    }
    EXPECT_EQ(Events().SumOfTargets(-1, 0), 0);
    // Two whole ladders, 420, plus tiers 0 and 1 of the next, 30. The tier index is inclusive,
    // which is why -1 above adds nothing.
    EXPECT_EQ(Events().SumOfTargets(1, 2), 450);
    // A tier's own target, not the sum of those up to it.
    EXPECT_EQ(Events().GetCurrencyRequiredForRewardTier(3), 40);
    Tracker().CurrentEventCurrencyQuantity = 210;
    // The last case left one completed ladder behind, with which 210 would reach nothing.
    Tracker().NumCompletions = 0;
    EXPECT_EQ(Events().GetNextRewardTier(), 5) << "the last tier has no next";
    Tracker().RewardsClaimedIndexes = {5};
    // With the top tier claimed, the answer falls to the next one below it.
    EXPECT_EQ(Events().IsAnyRewardAvailable(), 4);
    EXPECT_TRUE(Events().HasPlayerClaimedReward(5));
}

TEST_F(EventsTest, ClaimingTheSixthTierStartsTheLadderAgainAndTheDialogueWaitsForTheMenus) {
    StartCafe({.Rows = {Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromHours(1), 7)}});
    // 5 more than a ladder takes. The surplus is kept, and later lies 5 into the second ladder,
    // short of its first target.
    Tracker().CurrentEventCurrencyQuantity = 215;
    // An open menu holds back the dialogue about the finished ladder, while the claims themselves
    // still go through.
    Cafe<MenuManager>().ShowUIScene(Cafe<HubUIController>());
    ASSERT_TRUE(RunUntil([] { return !Cafe<MenuManager>().AllMenusAreClosed(); }, 5));
    // The furniture first; the cat, which closes the ladder, last.
    for (int tier = 0; tier < 6; ++tier) Cafe<ItemManager>().GiveEventReward(tier, false, false);

    // Both lists are emptied together, so the tiers can be claimed afresh in the next ladder.
    EXPECT_THAT(Tracker().RewardsClaimedIndexes, IsEmpty());
    EXPECT_THAT(Tracker().RewardsActualGotItemsID, IsEmpty());
    EXPECT_EQ(Tracker().NumCompletions, 1);
    EXPECT_TRUE(Get<WorldManager>().HasPlayerUnlockedCat("CAT_030"));
    EXPECT_TRUE(Events().EventIsActive);
    EXPECT_EQ(Events().GetCurrentRewardTier(), 0);
    EXPECT_FALSE(Events().CanPlayerReceiveReward(0)) << "the next ladder's first tier needs 210 + 10";
    const std::string win = Text("EVENT_DIALOG_WIN_TITLE");
    const auto whileOpen = DismissDialogues();
    EXPECT_THAT(whileOpen, Contains(Text("CAT_CLAIMED_TITLE")));
    EXPECT_THAT(whileOpen, Not(Contains(win)));

    Cafe<MenuManager>().CloseUIScene(Cafe<HubUIController>());
    ASSERT_TRUE(RunUntil([] { return Cafe<MenuManager>().AllMenusAreClosed(); }, 5));
    // The cat's dialogue opened the album over the café; closing it brings the café view back once more.
    EXPECT_EQ(std::ranges::count(DismissDialogues(), win), 1);
}

TEST_F(EventsTest, ABasketTierCountsTowardsTheLadderOnceItsRewardPanelCloses) {
    const auto row = Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromHours(1), 7);
    // The ladder now closes with a basket. A basket opens a reward panel, and the ladder is
    // counted when that panel closes.
    row->SetTierRewards({"FURN_152", "FURN_151", "FURN_154", "FURN_157", "FURN_150", "BASK_EB04"});
    StartCafe({.Rows = {row}});
    Tracker().CurrentEventCurrencyQuantity = 210;
    // Five tiers are claimed already, so the claim below is the one that completes the ladder.
    Tracker().RewardsClaimedIndexes = {0, 1, 2, 3, 4};
    Tracker().RewardsActualGotItemsID = {"FURN_152", "FURN_151", "FURN_154", "FURN_157", "FURN_150"};
    const auto fishCoins = Cafe<InventoryManager>().GetCurrency(Currency::SC);
    Cafe<ItemManager>().GiveEventReward(5, false, false);
    EXPECT_GT(Cafe<InventoryManager>().GetCurrency(Currency::SC), fishCoins) << "the basket was opened";
    // Raises the panel's signal by hand, without waiting for the panel to be played through.
    Cafe<DeliveryRewardUIController>().OnRewardPanelClosed.Raise();
    EXPECT_EQ(Tracker().NumCompletions, 1);
    EXPECT_THAT(Tracker().RewardsClaimedIndexes, IsEmpty());
}

TEST_F(EventsTest, OwnedWorldFloorsAndCatsAreReplacedAndClaimedTiersShowWhatTheyGave) {
    const auto row = Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromHours(1), 7);
    StartCafe({.Rows = {row}});
    std::string floor;
    // Any world floor will do. The ID is looked up so that the test doesn't depend on a particular
    // one being in the table.
    for (const auto& piece : Get<DataManager>().FurnitureDB.Items) {
        if (piece->FurnitureType == FurnitureType::WorldFloor) floor = piece->ID;
    }
    ASSERT_FALSE(floor.empty());
    row->SetTierRewards({floor, "FURN_151", "BASK_EB04", "FURN_157", "CAT_003", "CAT_030"});
    // Tier 3 is claimed and gave a basket, not the FURN_157 that the row lists. The row has to
    // show what was really given.
    Tracker().RewardsClaimedIndexes = {3};
    Tracker().RewardsActualGotItemsID = {"BASK_EB07"};
    Get<WorldManager>().AddCat(std::make_shared<CatInstance>(Get<DataManager>().CatsDB.GetByID("CAT_003")));
    Cafe<FurnitureManager>().GiveFurniture(floor, 1);
    Cafe<FurnitureManager>().GiveFurniture("FURN_151", 1);
    // Replacement is part of this calculation, so everything the player owns must be in place
    // before it.
    Events().CalculateEventStatus();
    // The owned floor and the owned CAT_003 are replaced. FURN_151 is owned too but stays, since
    // ordinary furniture can be had more than once, and CAT_030 stays because the player doesn't
    // have it.
    EXPECT_THAT(row->TierRewards(),
                ElementsAre("BASK_EB06", "FURN_151", "BASK_EB04", "BASK_EB07", "BASK_EB05", "CAT_030"));
}

TEST_F(EventsTest, EachKindOfEventMultipliesItsOwnCurrencies) {
    const auto row = Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromHours(1), 7);
    StartCafe({.Rows = {row}});
    // Read from the configuration, so the expected boost follows a change there.
    const float booster = 1 + Get<DataManager>().MiscConfigData->EventBoosterBoost;
    struct Case {
        IGEventType Type;
        float SC, Tokens;
        IGEventState State;
    };
    const Case cases[] = {
        {IGEventType::RegularEvent, 1, 1, IGEventState::DefaultEvent},
        {IGEventType::DoubleCurrencyEvent, 2, 2, IGEventState::NoEvent},
        {IGEventType::DoubleTokensEvent, 1, 2, IGEventState::DoubleTokenEvent},
        {IGEventType::DoubleFishEvent, 2, 1, IGEventState::DoubleFishEvent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.Type));
        // Changes the row that the manager holds as its active event, so the new kind counts from
        // the next call.
        row->EventType = c.Type;
        EXPECT_EQ(Events().GetModifierForCurrency(Currency::SC), c.SC);
        EXPECT_EQ(Events().GetModifierForCurrency(Currency::Tokens), c.Tokens);
        EXPECT_EQ(Events().GetModifierForCurrency(Currency::HC), 1);
        EXPECT_EQ(Events().GetModifierForCurrency(Currency::Hearts), 1);
        EXPECT_EQ(Events().GetEventState(), c.State);
    }
    // A gift with modifiers pays the doubled amount.
    row->EventType = IGEventType::DoubleFishEvent;
    const auto before = Cafe<InventoryManager>().GetCurrency(Currency::SC);
    Cafe<ItemManager>().GiveItem("SC:15");
    // 15 doubled is 30.
    EXPECT_EQ(Cafe<InventoryManager>().GetCurrency(Currency::SC), before + 30);

    row->EventType = IGEventType::RegularEvent;
    EXPECT_EQ(Events().GetModifierForCurrency(Currency::EventCurrency), 1);
    Tracker().EventBoosterActive = true;
    EXPECT_EQ(Events().GetModifierForCurrency(Currency::EventCurrency), booster);
    Cafe<InventoryManager>().ModifyCurrency(Currency::EventCurrency, 12);
    // Adding the currency directly leaves the booster out: with it active, 12 is still added as
    // 12.
    EXPECT_EQ(Tracker().CurrentEventCurrencyQuantity, 12);
    EXPECT_EQ(Events().GetMinimumEventCurrencyGainForSC(100), 80);

    // The end time itself already counts as over.
    SetNow(row->GetEventEndTime());
    RunFor(1.5f);
    EXPECT_FALSE(Events().EventIsActive);
    EXPECT_EQ(Events().GetModifierForCurrency(Currency::EventCurrency), 1) << "no event, no boost";
    EXPECT_EQ(Events().GetTimeLeftForCurrentEvent(), TimeSpan{});
}

TEST_F(EventsTest, TheBoosterIsOfferedEarlyInTheEventAndForADayAfterItIsFirstListed) {
    const auto row = Row("EV_A", IGEventType::RegularEvent, Start, 7);
    StartCafe({.Rows = {row}});
    // The days below are chosen for this value: half of 7 days is 3.5, and 3.4 and 3.6 lie on
    // either side of it. If the setting changes, the test stops here and not at a puzzling later
    // check.
    ASSERT_FLOAT_EQ(Get<DataManager>().MiscConfigData->EventBoosterPackTimePercent, 0.5f);
    // Only moves the clock. No frames run in this test after the café opens, so the questions are
    // answered for that moment without a tick in between.
    const auto at = [&](double days) { SetNow(Start + TimeSpan::FromSeconds(days * Day)); };
    // The shop listed the booster when the café opened; these first questions are of a booster not listed yet.
    Events().SetEventPackHasBeenCreated(false);
    at(3.4);
    EXPECT_TRUE(Events().ShouldShowEventBoosterPack());
    at(3.6);
    EXPECT_FALSE(Events().ShouldShowEventBoosterPack()) << "past half of the event";

    // Goes back to day 1 and lists the booster there, which limits the offer to day 2. Days 1.9
    // and 2.1 are both within the first half of the event, so only the limit of a day tells them
    // apart.
    at(1);
    Events().SetEventPackHasBeenCreated(true);
    Events().SetEventBoosterCreateTime(Get<TimeManager>().GetTime());
    at(1.9);
    EXPECT_TRUE(Events().ShouldShowEventBoosterPack());
    at(2.1);
    EXPECT_FALSE(Events().ShouldShowEventBoosterPack()) << "a day after it was first listed";
    EXPECT_FALSE(Events().ShouldShowEventBoosterPanel());
    Tracker().EventBoosterActive = true;
    // Past both the half of the event and the day after listing. The panel shows for the sake of
    // the purchase alone.
    at(5);
    EXPECT_TRUE(Events().ShouldShowEventBoosterPanel()) << "a bought booster stays on show";

    row->EventType = IGEventType::DoubleFishEvent;
    // Early in the event and not yet listed, so the time is not what refuses the offer.
    at(0.5);
    Events().SetEventPackHasBeenCreated(false);
    EXPECT_FALSE(Events().ShouldShowEventBoosterPack()) << "only regular events have a booster";
}

TEST_F(EventsTest, TheTickActsAtMostOnceASecondAndEndsTheEventWhenItsTimeIsUp) {
    const auto row = Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromHours(1), 7);
    StartCafe({.Rows = {row}});
    RunFor(1.5f);
    Events().Tick();  // Acts, or the last frame's tick did: either way the next second is quiet.
    SetNow(row->GetEventEndTime() + TimeSpan::FromSeconds(1));
    // The pause between checks is measured in time played, not by the game's clock, which has just
    // jumped ahead by days without making this tick act.
    Events().Tick();
    EXPECT_TRUE(Events().EventIsActive) << "within a second of the last check";
    RunFor(1.1f);
    EXPECT_FALSE(Events().EventIsActive);
    EXPECT_EQ(Tracker().CurrentEventID, "");
}

TEST_F(EventsTest, WithNoCurrentRowNothingIsClaimableAndAClaimDoesNothing) {
    const auto row = Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromHours(1), 7);
    Save save{.Rows = {row}};
    StartCafe(save);
    // More than the 210 of a whole ladder, so the missing event is what keeps the tiers from being
    // claimable, not a lack of currency.
    Tracker().CurrentEventCurrencyQuantity = 500;
    SetNow(row->GetEventEndTime());
    RunFor(1.5f);
    ASSERT_EQ(Events().ActiveIGEvent, nullptr);
    for (int tier = 0; tier < 6; ++tier) {
        EXPECT_FALSE(Events().CanPlayerReceiveReward(tier));
        EXPECT_FALSE(Events().HasPlayerClaimedReward(tier));
    }
    EXPECT_EQ(Events().IsAnyRewardAvailable(), -1);
    EXPECT_EQ(Events().GetCurrentTierProgress(), 0);
    const auto claimed = Tracker().RewardsClaimedIndexes;
    // A claim button tapped during the screen's close after the end.
    Cafe<ItemManager>().GiveEventReward(2, false, true);
    EXPECT_EQ(Tracker().RewardsClaimedIndexes, claimed);
    // The refused claim must not log an error either, since a player can cause it by tapping late.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(EventsTest, TheCalendarHasAThemedOrDoublingEventMostWeeksFrom2026To2036) {
    // Loads the project's real tables; no café is opened and no rows are swapped in.
    StartProject();
    const auto& rows = Get<DataManager>().InGameEventDB.Items;
    ASSERT_FALSE(rows.empty());
    // The first and the last row stand for the whole span, which holds only if the table is in
    // order of time. The loop below checks that.
    EXPECT_LE(rows.front()->EventStartTime, DateTime(2026, 1, 31, 0, 0, 0));
    EXPECT_GE(rows.back()->GetEventEndTime(), DateTime(2036, 12, 1, 0, 0, 0));
    std::set<EventTheme> themes;
    int weeksWithout = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const IGEventData& row = *rows[i];
        if (row.EventType == IGEventType::RegularEvent) themes.insert(row.EventTheme);
        // The first row has no predecessor to measure a gap from.
        if (i == 0) continue;
        const IGEventData& before = *rows[i - 1];
        // Strictly later: a row that starts at the moment the one before it ends fails too.
        EXPECT_GT(row.EventStartTime, before.GetEventEndTime()) << row.ID << " leaves no gap after " << before.ID;
        const double gapDays = (row.EventStartTime - before.GetEventEndTime()).TotalSeconds() / Day;
        // The cast drops the fraction, so a gap of 6.9 days adds 0 and one of 15 days adds 2.
        // Short gaps never add up to a week.
        weeksWithout += static_cast<int>(gapDays / 7);
    }
    EXPECT_GE(themes.size(), 6u);
    EXPECT_EQ(weeksWithout, 0) << "a week or more without any event";
}

}  // namespace
}  // namespace Purrlane
