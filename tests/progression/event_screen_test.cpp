/*
 * Drives the event screen and the HUD's event button in an offline café and checks what they show.
 * `StartCafe` opens a returning world with a prepared tracker, swaps the event table for rows
 * built by `Row` and starts the event manager again; `OpenScreen` then hands back the screen. The
 * tests change the live tracker, the wallet or the clock and read labels, buttons and pictures
 * afterwards. A moved clock starts or ends an event here once frames have run, since the manager
 * looks at the time in its tick.
 */
#include <gmock/gmock.h>

#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "game_support/game_test.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "progression/events/screen/event_button_display.h"
#include "progression/events/screen/event_panels.h"
#include "progression/events/screen/event_progress_bar.h"
#include "progression/events/screen/event_ui_controller.h"
#include "progression/events/screen/regular_event_ui.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"

namespace Purrlane {
namespace {

using Highlight = RegularEventUIBehaviour::HighlightedRewardInfo;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;

const DateTime Start(2031, 6, 10, 12, 0, 0);
constexpr std::int64_t Day = 86400;

auto IsHighlight(const std::string& id, bool earned) {
    return ::testing::AllOf(Field(&Highlight::Reward, id), Field(&Highlight::ShowEarned, earned));
}

TEST(EventHighlights, OnlyTheLastThreeFurnitureOrCatRewardsGetTilesInTierOrder) {
    // Only positions 2 and 5 qualify, so there are two tiles: the baskets are skipped, not used to
    // fill up to three.
    const std::vector<std::string> mixed{"BASK_EB01", "BASK_EB02", "FURN_151", "BASK_EB04", "BASK_EB05", "CAT_030"};
    EXPECT_THAT(RegularEventUIBehaviour::HighlightsFor(mixed, {}, 0),
                ElementsAre(IsHighlight("FURN_151", false), IsHighlight("CAT_030", false)));
    // The second argument holds claimed tier indexes, and 2 is the position of FURN_151 in the
    // list.
    EXPECT_THAT(RegularEventUIBehaviour::HighlightsFor(mixed, {2}, 0),
                ElementsAre(IsHighlight("FURN_151", true), IsHighlight("CAT_030", false)))
        << "a claimed tier's tile is ticked";

    // Four rewards qualify here, at positions 0, 2, 3 and 5. The earliest, FURN_150, is the one
    // that drops out.
    const std::vector<std::string> four{"FURN_150", "BASK_EB02", "FURN_151", "FURN_152", "BASK_EB05", "CAT_030"};
    // The last argument is the number of completed ladders. With 1, the tiles are ticked although
    // no tier of the present ladder is claimed.
    EXPECT_THAT(RegularEventUIBehaviour::HighlightsFor(four, {}, 1),
                ElementsAre(IsHighlight("FURN_151", true), IsHighlight("FURN_152", true), IsHighlight("CAT_030", true)))
        << "after a completed ladder every tile shows the tick";
}

// Builds an event row whose targets add up to 100, 250, 450, 750, 1150 and 1750. The tests'
// currency amounts and expected goals are worked out from these sums, so changing one target
// shifts them.
std::shared_ptr<IGEventData> Row(std::string id, IGEventType type, DateTime start, double days,
                                 std::string currency = "EVENT_CURRENCY_LEAF") {
    auto row = std::make_shared<IGEventData>();
    row->ID = std::move(id);
    row->EventType = type;
    row->EventTitle = "EVENT_NAME_DOUBLE_FISH";
    row->EventCurrencyName = std::move(currency);
    // Differs from the singular on purpose of the booster test, which looks for this text to tell
    // that the plural is used.
    row->EventCurrencyNamePlural = "EVENT_TIME_LEFT";
    row->EventImagePath = "EventItem_Leaves";
    row->EventStartTimeProxy = start.ToUnixSeconds();
    // The table holds the duration in whole seconds: 7 days become 604800.
    row->EventDuration = static_cast<std::int64_t>(days * Day);
    row->Tier1Target = 100;
    row->Tier2Target = 150;
    row->Tier3Target = 200;
    row->Tier4Target = 300;
    row->Tier5Target = 400;
    row->Tier6Target = 600;
    row->SetTierRewards({"BASK_EB01", "BASK_EB02", "FURN_151", "BASK_EB04", "BASK_EB05", "CAT_030"});
    row->ReplacementReward = "BASK_EB06";
    row->SecondaryReplacementReward = "BASK_EB05";
    row->ProgressBarRewardImageColorProxy = "#FFFFFF";
    // Has to come after the fields are set, because it works out the start time and the other
    // derived values from them.
    row->OnAfterDeserialize();
    return row;
}

class EventScreenTest : public GameTest {
protected:
    // Returns void because gtest's `ASSERT_` macros need that. The tracker is filled in before the
    // café opens, so the game meets it as saved progress.
    void StartCafe(int level, const IGEventTrackerInstance& tracker, std::vector<std::shared_ptr<IGEventData>> rows) {
        StartOffline(Start);
        WorldInstance world = ReturningWorld(level);
        *world.IGEventTrackerInstance = tracker;
        ASSERT_TRUE(OpenCafeOn(world));
        // The café reads the real tables as it opens; then it starts again on the test's rows.
        Get<DataManager>().InGameEventDB.Items = std::move(rows);
        // Makes the manager judge the saved tracker against the new rows; swapping the table alone
        // would leave it with what it found at opening.
        Events().GameStarted();
    }
    /// A tracker of the row "EV_A" with that much currency and those tiers claimed.
    static IGEventTrackerInstance Progress(int quantity, std::vector<int> claimed = {}, int completions = 0) {
        IGEventTrackerInstance tracker;
        tracker.CurrentEventID = "EV_A";
        tracker.CurrentEventCurrencyQuantity = quantity;
        tracker.NumCompletions = completions;
        // The list of rewards received runs parallel to the claimed indexes, one entry for each.
        // The size is read here, before the next line moves `claimed` away.
        tracker.RewardsActualGotItemsID.assign(claimed.size(), "BASK_EB01");
        tracker.RewardsClaimedIndexes = std::move(claimed);
        return tracker;
    }
    static IGEventManager& Events() { return Cafe<IGEventManager>(); }
    static IGEventTrackerInstance& Tracker() { return *Get<WorldManager>().GetIGEventStatus(); }
    static std::string Text(const std::string& key) { return Get<LocalizationManager>().GetString(key); }

    /// Opens the event screen and lets it arrive.
    Ref<EventUISceneBehaviour> OpenScreen() {
        auto& screen = Cafe<EventUIController>();
        screen.ShowUI();
        RunFor(1);
        return screen.UIBehaviour.As<EventUISceneBehaviour>();
    }
    // Gives one flag for each reward row, in tier order, so that a single matcher checks which
    // tiers can be claimed and which cannot.
    static std::vector<bool> ClaimButtons(const RegularEventUIBehaviour& panel) {
        std::vector<bool> shown;
        for (const auto& row : panel.RewardItems()) shown.push_back(row->IsClaimButtonShown());
        return shown;
    }
};

TEST_F(EventScreenTest, AReachedTierShowsClaimAndAClaimHidesTheButtonAndFadesItsMilestone) {
    // 260 is past the second sum, 250, and 10 into the third tier. With tier 0 claimed already,
    // tier 1 is the only one left to claim.
    StartCafe(8, Progress(260, {0}), {Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromHours(5), 7)});
    ASSERT_TRUE(Events().EventIsActive);
    const auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Cafe<EventUIController>().IsShowing);
    const auto panel = screen->RegularPanel();
    ASSERT_TRUE(panel && panel->GetNode().IsActiveInHierarchy());
    EXPECT_THAT(ClaimButtons(*panel), ElementsAre(false, true, false, false, false, false));
    EXPECT_EQ(panel->GoalValue()->GetText(), "450") << "the cumulative target of the tier worked on";
    // The counter shows the whole amount collected, not the 10 that count towards the present
    // tier.
    EXPECT_EQ(panel->CurrencyCounterValue()->GetText(), "260");
    const auto& milestones = panel->ProgressBar()->Milestones;
    ASSERT_EQ(milestones.size(), 6u);
    EXPECT_FLOAT_EQ(milestones[0]->RewardAlpha(), 0.3f) << "claimed";
    EXPECT_FLOAT_EQ(milestones[1]->RewardAlpha(), 1.0f) << "reached, not claimed";
    EXPECT_FLOAT_EQ(milestones[2]->FillAmount(), 10.0f / 200.0f) << "10 of the third tier's 200";
    EXPECT_TRUE(milestones[1]->IsHighlightShown());
    EXPECT_FALSE(milestones[2]->IsHighlightShown());

    // Goes through the row's own click handler, so the path from the button to the tracker is
    // tested as well.
    panel->RewardItems()[1]->ClaimClick();
    Frames(2);
    EXPECT_THAT(Tracker().RewardsClaimedIndexes, ElementsAre(0, 1));
    EXPECT_THAT(ClaimButtons(*panel), ElementsAre(false, false, false, false, false, false));
    // The milestone is fetched from the panel again, and it has faded to the alpha of a claimed
    // one.
    EXPECT_FLOAT_EQ(panel->ProgressBar()->Milestones[1]->RewardAlpha(), 0.3f);

    // Collecting more while the panel is open moves the counter, the goal and the buttons at once.
    Cafe<InventoryManager>().ModifyCurrency(Currency::EventCurrency, 200);
    // 260 + 200 = 460 passes the third sum, 450. Tier 2 becomes claimable and the goal moves on to
    // the fourth sum, 750. No frame is run in between, so the panel has to react to the change
    // itself.
    EXPECT_EQ(panel->CurrencyCounterValue()->GetText(), "460");
    EXPECT_EQ(panel->GoalValue()->GetText(), "750");
    EXPECT_THAT(ClaimButtons(*panel), ElementsAre(false, false, true, false, false, false));
}

TEST_F(EventScreenTest, TheGoalAfterACompletedLadderCountsThatLadderToo) {
    // The ladder takes 1750; 1900 reaches the second ladder's first tier, at 1850.
    StartCafe(8, Progress(1900, {}, 1), {Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromHours(5), 7)});
    // 1900 - 1750 leaves 150 in the second ladder. That is past its first target, 100, and short
    // of its second sum, 250, so the goal is 1750 + 250 = 2000.
    const auto panel = OpenScreen()->RegularPanel();
    EXPECT_EQ(panel->GoalValue()->GetText(), "2000");
    EXPECT_THAT(ClaimButtons(*panel), ElementsAre(true, false, false, false, false, false));
    // The completed ladder ticks the tiles, though the tracker's list of claims is empty.
    for (const auto& tile : panel->HighlightedRewards()) EXPECT_TRUE(tile->IsEarnedShown());
}

TEST_F(EventScreenTest, TheBoosterStripGivesTheBonusAsAPercentAndOnceBoughtTheCurrencyName) {
    auto tracker = Progress(0);
    StartCafe(8, tracker, {Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromHours(5), 7)});
    // A boost of 0.25 has to be shown as 25. With the share of 0.5 the offer lasts for the first
    // 3.5 of the row's 7 days, and the event is 5 hours old.
    Get<DataManager>().MiscConfigData->EventBoosterBoost = 0.25f;
    Get<DataManager>().MiscConfigData->EventBoosterPackTimePercent = 0.5f;
    auto panel = OpenScreen()->RegularPanel();
    const auto strip = panel->BoosterPanel();
    ASSERT_TRUE(strip->GetNode().IsActiveInHierarchy()) << "on offer in the event's first half";
    EXPECT_EQ(strip->MainLabel->GetNode().GetComponent<Engine::Text>()->GetText(), Text("EVENT_PACK_STATUS_AVAILABLE"));
    EXPECT_THAT(strip->SubLabel->GetNode().GetComponent<Engine::Text>()->GetText(), HasSubstr("25"));

    // Setting the flag directly skips the purchase, so the panel has to be told to refresh before
    // its labels are read.
    Tracker().EventBoosterActive = true;
    panel->RefreshPanel();
    EXPECT_EQ(strip->MainLabel->GetNode().GetComponent<Engine::Text>()->GetText(), Text("EVENT_PACK_STATUS_ACTIVE"));
    const std::string active = strip->SubLabel->GetNode().GetComponent<Engine::Text>()->GetText();
    EXPECT_THAT(active, HasSubstr("25"));
    EXPECT_THAT(active, HasSubstr(Text("EVENT_TIME_LEFT"))) << "the row's plural currency name";
}

TEST_F(EventScreenTest, TheDoublingEventsGetTheirOwnPanelTextsAndPictures) {
    // `Tokens` and `Fish` say which pictures the panel shows. The event that doubles both
    // currencies shows both.
    struct Case {
        IGEventType Type;
        const char* Title;
        const char* Description;
        bool Tokens, Fish;
    };
    for (const Case& c :
         {Case{IGEventType::DoubleCurrencyEvent, "EVENT_NAME_DOUBLE_CURRENCY", "EVENT_DECS_DOUBLE_CURRENCY", true,
               true},
          Case{IGEventType::DoubleTokensEvent, "EVENT_NAME_DOUBLE_TOKENS", "EVENT_DESC_DOUBLE_TOKENS", true, false},
          Case{IGEventType::DoubleFishEvent, "EVENT_NAME_DOUBLE_FISH", "EVENT_DESC_DOUBLE_FISH", false, true}}) {
        SCOPED_TRACE(c.Title);
        StartCafe(8, Progress(0), {Row("EV_A", c.Type, Start - TimeSpan::FromHours(5), 3)});
        const auto screen = OpenScreen();
        ASSERT_TRUE(screen->ShowsDoubleRewardPanel());
        // The regular panel still exists on the screen; its own node is switched off.
        EXPECT_FALSE(screen->RegularPanel()->GetNode().IsActive());
        const auto panel = screen->DoubleRewardPanel();
        EXPECT_EQ(panel->Title()->GetText(), Text(c.Title));
        EXPECT_EQ(panel->Description()->GetText(), Text(c.Description));
        EXPECT_EQ(panel->IsTokenImageShown(), c.Tokens);
        EXPECT_EQ(panel->IsFishImageShown(), c.Fish);
        // `StartCafe` begins a whole game, so each case ends by restarting the engine for the
        // next.
        RestartEngine();
    }
}

TEST_F(EventScreenTest, AClaimTapWhileTheScreenClosesAfterTheEventEndedDoesNothing) {
    StartCafe(8, Progress(260, {0}), {Row("EV_A", IGEventType::RegularEvent, Start - TimeSpan::FromHours(5), 7)});
    const auto panel = OpenScreen()->RegularPanel();
    // Kept as a `Ref` because closing the screen may take the row away; the checks below test it
    // before each use.
    const Ref<RewardItem> claimable = panel->RewardItems()[1];
    ASSERT_TRUE(claimable->IsClaimButtonShown());

    // The event ends 5 hours short of 7 days after `Start`, so day 8 is well past it.
    Get<TimeManager>().SetServerTime(Start + TimeSpan::FromSeconds(8 * Day));
    RunFor(1.1f);  // The manager's tick ends the event and the screen starts its 0.3 s way out.
    ASSERT_FALSE(Events().EventIsActive);
    // Passes if the row is gone or if it is still there without its button.
    EXPECT_FALSE(claimable && claimable->IsClaimButtonShown()) << "the rows go dead at once";
    const auto before = Tracker().RewardsClaimedIndexes;
    // Calls the panel's handler directly, as a tap that was already on its way would, since the
    // button itself is hidden by now.
    if (claimable) panel->HandleClaimButtonClicked(*claimable, false);
    EXPECT_EQ(Tracker().RewardsClaimedIndexes, before);
    RunFor(1);
    EXPECT_FALSE(Cafe<EventUIController>().IsShowing);
}

TEST_F(EventScreenTest, TheHudButtonShowsAboveLevelFiveAndOpensTheScreenByItselfFromSix) {
    struct Case {
        int Level;
        // The part of the way to the next level. The player's level is a fraction, and the button
        // depends on it: 5.0 hides it and 5.5 shows it.
        float ExtraLevel;
        bool Shown, Badge, Opens;
    };
    for (const Case& c :
         {Case{5, 0.0f, false, true, false}, Case{5, 0.5f, true, true, false}, Case{6, 0.2f, true, false, true}}) {
        SCOPED_TRACE(c.Level + c.ExtraLevel);
        // The event starts a minute from now, so the café opens with none running and the test can
        // watch one begin.
        StartCafe(c.Level, {}, {Row("EV_A", IGEventType::RegularEvent, Start + TimeSpan::FromMinutes(1), 7)});
        auto& wallet = Cafe<InventoryManager>();
        // XP is added one at a time to stop just past the wanted level. For level 5 with nothing
        // extra the loop has no work to do.
        while (wallet.GetPlayerLevel() < static_cast<float>(c.Level) + c.ExtraLevel)
            wallet.ModifyCurrency(Currency::XP, 1);
        Events().CalculateEventStatus();
        RunFor(3);
        const auto button = Scenes::FindComponent<EventButtonDisplay>(Include::Inactive);
        ASSERT_TRUE(button);
        ASSERT_FALSE(Events().EventIsActive);

        Get<TimeManager>().SetServerTime(Start + TimeSpan::FromMinutes(2));
        // Longer than a second, because the manager's tick checks the clock at most once a second.
        RunFor(1.5f);
        ASSERT_TRUE(Events().EventIsActive);
        EXPECT_EQ(button->IsButtonShown(), c.Shown);
        EXPECT_EQ(Cafe<EventUIController>().IsShowing, c.Opens);
        // The badge is compared only while the screen has stayed closed.
        if (!c.Opens) EXPECT_EQ(button->IsBadgeShown(), c.Badge);
        RestartEngine();
    }
}

TEST_F(EventScreenTest, TheHudButtonWearsTheIconAndMarginOfItsEventAndCountsDown) {
    struct Case {
        IGEventType Type;
        const char* Currency;
        const char* Icon;
        float Margin;
    };
    // The doubling events are told apart by their type. The two regular rows have the same type,
    // so their icon and margin must come from the currency.
    for (const Case& c : {Case{IGEventType::DoubleTokensEvent, "", "TokenEventIcon", 8},
                          Case{IGEventType::DoubleFishEvent, "", "FishEventIcon", 5},
                          Case{IGEventType::RegularEvent, "EVENT_CURRENCY_CATNIP", "CatnipEventIcon", 3},
                          Case{IGEventType::RegularEvent, "EVENT_CURRENCY_PAPERBALL", "PaperEventIcon", 9}}) {
        SCOPED_TRACE(c.Icon);
        StartCafe(8, Progress(0), {Row("EV_A", c.Type, Start - TimeSpan::FromHours(1), 3, c.Currency)});
        RunFor(1);
        const auto button = Scenes::FindComponent<EventButtonDisplay>(Include::Inactive);
        ASSERT_TRUE(button && button->IsButtonShown());
        ASSERT_TRUE(button->EventIcon()->GetSprite());
        EXPECT_THAT(button->EventIcon()->GetSprite()->Name, HasSubstr(c.Icon));
        // The margin is the left offset of the icon's node, which differs from icon to icon.
        EXPECT_FLOAT_EQ(button->EventIcon()->GetNode().Offsets().Min.x, c.Margin);
        RestartEngine();
    }
}

TEST_F(EventScreenTest, TheCountdownShowsHoursBelowADayAndDaysAbove) {
    // No event is needed: the café is opened only so that the localised texts can be looked up.
    StartCafe(8, {}, {});
    EXPECT_EQ(TimeManager::GetEventCountdownTimeString(TimeSpan::FromHours(23)), "23:00:00");
    // 51 hours are 2 days and 3 hours, and the rest is dropped, not rounded up.
    EXPECT_EQ(TimeManager::GetEventCountdownTimeString(TimeSpan::FromHours(51)), Format(Text("TIME_DAYS_PLURAL"), 2));
}

}  // namespace
}  // namespace Purrlane
