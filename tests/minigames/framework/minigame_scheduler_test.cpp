/*
 * Checks when the scheduler starts minigames and how their window opens, pays out and closes. Each
 * test opens a café at a chosen level, then replaces the settings table with its own rows and has
 * the scheduler build its countdowns again from them. From there the tests either let game time
 * run until a countdown is due, or start a game directly through the scheduler, which hands it to
 * the window's controller. Café, clock, inventory and settings are shared through the container,
 * so the café must be open before the rows are written, and the rows must be in place before the
 * countdowns are built.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "device/desktop/test_video_service.h"
#include "engine/core/container.h"
#include "engine/core/files.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/schedule_instance.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "minigames/framework/minigame_base.h"
#include "minigames/framework/minigame_container.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_initiator.h"
#include "minigames/framework/minigame_manager.h"
#include "minigames/games/mg_compartment.h"
#include "minigames/games/minigame_open_compartments.h"
#include "services/ads/video_player.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/player_statistics_instance.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/input/input_blocker.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {
namespace {

// The clock's start for these tests. Chest times are given relative to it, so that expected
// countdowns can be worked out as plain differences.
const DateTime Opening(2027, 3, 2, 11, 0, 0);

// The settings a test varies for one minigame; UseRows fills in the rest. Cadence is in seconds.
struct Row {
    MinigameType Type;
    float Cadence;
    // Levels are compared with their fraction: 2.5 lies halfway through level 2, so a café at
    // level 5 passes this gate and one just arrived at level 2 does not.
    float MinPlayerLevel = 2.5f;
};

/// A café at level 5 with two cats, whose scheduler runs on rows that each test writes.
class MinigameSchedulerTest : public GameTest {
protected:
    /// The chest was last placed as the café opens, unless the test says otherwise.
    void OpenCafeAtLevel(int level, std::optional<DateTime> lastChest = {}) {
        StartOffline(Opening);
        WorldInstance world = ReturningWorld();
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->Level = level;
        // Enough for the chest test, which spends 3 + 5 + 7 = 15 gems on its paid openings.
        world.InventoryInstance->HC = 30;
        // Guests have been served, so the first cat is not offered its brushing as the café opens.
        world.PlayerStatisticsInstance->IncrementStatistic(TrackedEvent::CustomerInteraction, 3);
        // The chest's countdown is taken from this saved time rather than from the moment the
        // scheduler starts, so it has to be set before the café opens.
        world.ScheduleInstance->LastVideoMinigamePlayTime = lastChest.value_or(Opening);
        for (const char* id : {"CAT_003", "CAT_010"}) {
            _cats.push_back(AddCat(world, id));
        }
        ASSERT_TRUE(OpenCafeOn(world));
        // The cats are looked up again by ItemID in the open café, so that a test which changes a
        // cat changes the one the WorldManager holds.
        for (auto& cat : _cats) cat = FindCat(cat->ItemID);
    }

    // Returns null when the open café has no cat with this id.
    std::shared_ptr<CatInstance> FindCat(const std::string& id) {
        for (const auto& cat : Cafe<WorldManager>().GetAllCats()) {
            if (cat->ItemID == id) return cat;
        }
        return nullptr;
    }

    /// The scheduler starts again on these rows alone, in the café's own map.
    MinigameManager& UseRows(const std::vector<Row>& rows) {
        Rows<MinigameSettings> items;
        for (const Row& row : rows) {
            auto settings = std::make_shared<MinigameSettings>();
            settings->ID = EnumName(row.Type);
            settings->Type = row.Type;
            settings->Cadence = row.Cadence;
            settings->MinPlayerLevel = row.MinPlayerLevel;
            settings->ValidMapIDs = {MapID::Cafe};
            items.push_back(settings);
        }
        // SetItems comes first because InitializeMinigameStates takes its countdowns from these
        // rows. The eligibility check then sets StopMinigames from the player's level against the
        // rows' gates, so a test can read it at once without waiting for a tick.
        Cafe<DataManager>().MinigameSettingsDB.SetItems(items);
        auto& scheduler = Cafe<MinigameManager>();
        scheduler.InitializeMinigameStates();
        scheduler.CheckIfPlayerEligibleForMinigames();
        return scheduler;
    }

    // Counts the entries that hold a blocker and skips empty refs. Tests compare the result with a
    // count taken before the window opened, so blockers from elsewhere do not disturb them.
    static int Blockers() {
        int count = 0;
        for (const Ref<InputBlocker>& blocker : Cafe<InputBlockerManager>().HUDandWorldBlockers())
            count += blocker ? 1 : 0;
        return count;
    }

    std::vector<std::shared_ptr<CatInstance>> _cats;
};

// A cadence up to fifteen seconds is used as it stands, so Brush starts at exactly 10. Above that
// the start is random, so Coffee with 100 may begin anywhere from 15 to 100, and twenty restarts
// check the range rather than one lucky draw.
TEST_F(MinigameSchedulerTest, FirstCountdownsRunFromTheirCadenceLessARandomPartAboveFifteenSeconds) {
    OpenCafeAtLevel(5);
    for (int run = 0; run < 20; ++run) {
        auto& scheduler = UseRows({{MinigameType::Brush, 10}, {MinigameType::Coffee, 100}});
        EXPECT_DOUBLE_EQ(scheduler.GetTimeUntilMinigame(MinigameType::Brush), 10);
        EXPECT_THAT(scheduler.GetTimeUntilMinigame(MinigameType::Coffee),
                    testing::AllOf(testing::Ge(15), testing::Le(100)));
    }
}

// The cadence of 15 is the largest that gives an exact first countdown, so the checks can name the
// value they expect.
TEST_F(MinigameSchedulerTest, NothingCountsBelowTheLevelGateAndTheFirstXPAboveItStartsTheClocks) {
    OpenCafeAtLevel(2);
    auto& inventory = Cafe<InventoryManager>();
    const auto need = inventory.GetXPRequiredForNextLevel();
    // 49 percent of the way through level 2 gives a level just under 2.5, so the gate stays shut.
    inventory.ModifyCurrency(Currency::XP, static_cast<std::int64_t>(need * 0.49));
    ASSERT_LT(inventory.GetPlayerLevel(), 2.5f);
    auto& scheduler = UseRows({{MinigameType::Brush, 15}});
    EXPECT_TRUE(scheduler.StopMinigames);
    RunFor(5);
    EXPECT_DOUBLE_EQ(scheduler.GetTimeUntilMinigame(MinigameType::Brush), 15);

    // Both gifts together make need - 1, one XP short of level 3: the gate opens on progress
    // within level 2 and no level-up comes into it.
    inventory.ModifyCurrency(Currency::XP, need - static_cast<std::int64_t>(need * 0.49) - 1);
    ASSERT_GE(inventory.GetPlayerLevel(), 2.5f);
    EXPECT_FALSE(scheduler.StopMinigames);
    // Five seconds off 15 leaves about 10. Had the five seconds behind the closed gate counted as
    // well, about 5 would be left.
    RunFor(5);
    // Counting from the first acting tick after the gate opened, not from the ticks it slept through.
    EXPECT_NEAR(scheduler.GetTimeUntilMinigame(MinigameType::Brush), 10, 1.1);
}

// Both countdowns start at random values between 15 and 60, so the test compares how far each one
// moved, not where it stands.
TEST_F(MinigameSchedulerTest, ATickSevenSecondsAfterTheLastTakesSevenSecondsOffEveryMovingCountdown) {
    OpenCafeAtLevel(5);
    auto& scheduler = UseRows({{MinigameType::Brush, 60}, {MinigameType::Coffee, 60}});
    ASSERT_FALSE(scheduler.StopMinigames);
    // Right after a tick that acted.
    const double first = scheduler.GetTimeUntilMinigame(MinigameType::Brush);
    // The scheduler does not act on each frame. Waiting for the value to change puts the sample
    // right after an acting tick; a sample taken between two ticks would add the time already
    // passed to the seven seconds and break the 0.05 tolerance.
    ASSERT_TRUE(RunUntil([&] { return scheduler.GetTimeUntilMinigame(MinigameType::Brush) != first; }, 2));
    const double brush = scheduler.GetTimeUntilMinigame(MinigameType::Brush);
    const double coffee = scheduler.GetTimeUntilMinigame(MinigameType::Coffee);
    auto& ticks = Cafe<TickList>();
    // With the tick list paused, game time runs on while the scheduler gets no tick. The first
    // tick afterwards has to make up the whole gap at once.
    ticks.IsPaused = true;
    RunFor(7);
    ticks.IsPaused = false;
    Frames();
    EXPECT_NEAR(brush - scheduler.GetTimeUntilMinigame(MinigameType::Brush), 7, 0.05);
    EXPECT_NEAR(coffee - scheduler.GetTimeUntilMinigame(MinigameType::Coffee), 7, 0.05);
}

TEST_F(MinigameSchedulerTest, DueTypesStartInTheirOrderOneAtATimeAndTwentySecondsApart) {
    OpenCafeAtLevel(5);
    auto& scheduler = UseRows({{MinigameType::Brush, 10}, {MinigameType::GiveCatTreat, 10}});
    // Ten seconds of cadence, with a margin for the tick on which both are found due.
    RunFor(11.5f);
    // Both came due in one tick: the first has been offered to a cat, the second waits in line.
    EXPECT_TRUE(scheduler.IsMinigameWaitingToStart);
    EXPECT_THAT(scheduler.PendingMinigames(), testing::ElementsAre(MinigameType::GiveCatTreat));
    EXPECT_DOUBLE_EQ(scheduler.GetTimeUntilMinigame(MinigameType::Brush), 10);

    // The first offer ends; the second still waits for twenty seconds to have passed since the first began.
    scheduler.DestroyMinigame(false);
    // The first offer began at most 1.5 seconds before it was ended, so after these 12 seconds
    // between 12 and 13.5 have passed, short of twenty. Nine more make it 21 to 22.5, and the
    // treat may start.
    RunFor(12);
    EXPECT_FALSE(scheduler.IsMinigameWaitingToStart);
    ASSERT_FALSE(scheduler.PendingMinigames().empty());
    // Brush has been counting down again and may have queued behind the treat, so the checks look
    // at the front of the line and for the treat alone, not at the line's length.
    EXPECT_EQ(scheduler.PendingMinigames().front(), MinigameType::GiveCatTreat);
    RunFor(9);
    EXPECT_TRUE(scheduler.IsMinigameWaitingToStart);
    EXPECT_THAT(scheduler.PendingMinigames(), testing::Not(testing::Contains(MinigameType::GiveCatTreat)));
}

// Placed 300 seconds before opening with a cadence of 3600, the chest has 3300 left, less the
// whole seconds the opening took.
TEST_F(MinigameSchedulerTest, TheChestCountsFromTheTimeItWasLastPlacedAlsoAfterARestart) {
    OpenCafeAtLevel(5, Opening - TimeSpan::FromMinutes(5));
    auto& scheduler = UseRows({{MinigameType::OpenCompartments, 3600}});
    // The café took a moment to open, on the same clock.
    const double opened = std::trunc((Cafe<TimeManager>().GetTime() - Opening).TotalSeconds());
    EXPECT_DOUBLE_EQ(scheduler.GetTimeUntilMinigame(MinigameType::OpenCompartments), 3300 - opened);
    // Moves the last placing to now, so that the second half can tell the saved time from the one
    // the test started with.
    Cafe<WorldManager>().SetLastVideoMinigemaPlayTime(Cafe<TimeManager>().GetTime());
    Get<PersistenceManager>().SaveGame();
    Frames(2);

    RestartEngine();
    // These cats belong to the café before the restart, so they are dropped before a new one is
    // opened.
    _cats.clear();
    StartProject({.SaveLocally = true});
    // Ten minutes after Opening, 600 of the 3600 seconds are gone and 3000 are left. The seconds
    // each opening of the café took roughly cancel out, and the tolerance of 2 covers the rest.
    Get<TimeManager>().SetServerTime(Opening + TimeSpan::FromMinutes(10));
    SignInLocally();
    ASSERT_TRUE(OpenCafe());
    auto& again = UseRows({{MinigameType::OpenCompartments, 3600}});
    EXPECT_NEAR(again.GetTimeUntilMinigame(MinigameType::OpenCompartments), 3000, 2);
}

// No game time passes between the calls, so IsMinigameWaitingToStart shows the result of the
// direct call and not of a countdown that came due.
TEST_F(MinigameSchedulerTest, OnlyCatsInTheCurrentMapWithABodyAndNoStationAreOffered) {
    OpenCafeAtLevel(5);
    auto& scheduler = UseRows({{MinigameType::Brush, 600}});
    for (const auto& cat : _cats) cat->IsAssignedToStation = true;
    scheduler.StartCatMinigame({_cats.begin(), _cats.end()}, MinigameType::Brush);
    EXPECT_FALSE(scheduler.IsMinigameWaitingToStart);
    // This cat was made here and not added to the café, so it has no body there to carry the
    // offer.
    scheduler.StartCatMinigame({std::make_shared<CatInstance>()}, MinigameType::Brush);
    EXPECT_FALSE(scheduler.IsMinigameWaitingToStart);

    _cats[1]->IsAssignedToStation = false;
    scheduler.StartCatMinigame({_cats.begin(), _cats.end()}, MinigameType::Brush);
    EXPECT_TRUE(scheduler.IsMinigameWaitingToStart);
}

// Destroying a minigame clears IsMinigameActive at once, while the controller stays busy until its
// window has closed. A start in between must return false without adding a blocker or marking a
// game active.
TEST_F(MinigameSchedulerTest, ATapWhileTheLastWindowIsStillClosingIsRefusedAndLeavesNothingBlocked) {
    OpenCafeAtLevel(5);
    auto& scheduler = UseRows({{MinigameType::OpenCompartments, 600}});
    const int before = Blockers();
    const auto chest = std::make_shared<MinigameInitiatorInstance>();
    chest->MinigameType = MinigameType::OpenCompartments;
    ASSERT_TRUE(scheduler.CreateMinigame(chest));
    EXPECT_TRUE(scheduler.IsMinigameActive);
    RunFor(1);
    EXPECT_EQ(Blockers(), before + 1);

    scheduler.DestroyMinigame(false);
    EXPECT_FALSE(scheduler.IsMinigameActive);
    // Two frames are too few for the window to finish closing, which puts the second tap inside
    // that gap.
    Frames(2);
    EXPECT_FALSE(scheduler.CreateMinigame(chest));
    EXPECT_FALSE(scheduler.IsMinigameActive);
    RunFor(2);
    EXPECT_EQ(Blockers(), before);
    EXPECT_FALSE(Cafe<MinigameController>().IsBusy());

    // Once the controller is free the same initiator works again, so the refusal has not used it
    // up.
    ASSERT_TRUE(scheduler.CreateMinigame(chest));
    RunFor(1);
    EXPECT_TRUE(Cafe<MinigameController>().GetMinigameContainer());
}

// The switch must close the window, lift its blocker and leave the token count as it was, so it
// counts as an exit without a win. Brush's own countdown starts at 15 seconds or more, beyond the
// 13 the test can take, so no second offer can blur the checks.
TEST_F(MinigameSchedulerTest, AFinishedMapSwitchEndsTheOpenMinigameWithoutItsReward) {
    OpenCafeAtLevel(5);
    auto& scheduler = UseRows({{MinigameType::Brush, 600}});
    const int before = Blockers();
    const std::int64_t tokens = Cafe<InventoryManager>().GetCurrency(Currency::Tokens);
    ASSERT_TRUE(scheduler.CreateMinigame(_cats[0], MinigameType::Brush));
    RunFor(1);
    Cafe<MapContextManager>().RequestContextSwitch(MapID::Lounge);
    ASSERT_TRUE(RunUntil([] { return !Cafe<MapContextManager>().IsMapContextTransitionInProgress(); }, 10));
    RunFor(2);
    EXPECT_FALSE(scheduler.IsMinigameActive);
    EXPECT_FALSE(scheduler.IsMinigameWaitingToStart);
    EXPECT_FALSE(Cafe<MinigameController>().IsBusy());
    EXPECT_EQ(Blockers(), before);
    EXPECT_EQ(Cafe<InventoryManager>().GetCurrency(Currency::Tokens), tokens);
}

/// The window built for real, through the scheduler, with the chest or a cat's game in it.
class MinigameWindowTest : public MinigameSchedulerTest {
protected:
    // Starts the chest directly instead of waiting for its countdown, then gives the window a
    // second to build. The result of the start is not checked here: callers test the returned
    // container, which is empty if no window came up.
    Ref<MinigameContainer> OpenChest() {
        UseRows({{MinigameType::OpenCompartments, 600}});
        const auto chest = std::make_shared<MinigameInitiatorInstance>();
        chest->MinigameType = MinigameType::OpenCompartments;
        Cafe<MinigameManager>().CreateMinigame(chest);
        RunFor(1);
        return Cafe<MinigameController>().GetMinigameContainer();
    }

    // Sends the tap straight to the compartment, without a pointer position or hit test, and waits
    // for the opening to run its course. If the compartment refuses the tap, only the time passes.
    void Open(MGCompartment& compartment) {
        PointerEvent tap;
        compartment.OnTapStart(tap);
        RunFor(2.5f);
    }
};

TEST_F(MinigameWindowTest, AWinPaysTheMinigameTokensOnceAndTheGuidanceShowsUntilTheFirstWinIsCounted) {
    OpenCafeAtLevel(5);
    auto& scheduler = UseRows({{MinigameType::Brush, 600}});
    ASSERT_TRUE(scheduler.CreateMinigame(_cats[0], MinigameType::Brush));
    RunFor(1);
    const Ref<MinigameContainer> window = Cafe<MinigameController>().GetMinigameContainer();
    ASSERT_TRUE(window && window->ActiveMinigame());
    // Nobody has finished a minigame yet: the line shows from the start, progress or not.
    EXPECT_TRUE(window->IsSoftGuidanceShown());

    const std::int64_t tokens = Cafe<InventoryManager>().GetCurrency(Currency::Tokens);
    const int reward = Cafe<DataManager>().MiscConfigDB.Items.front()->KittenCurrencyRewardMinigame;
    // The second exit must change nothing: the tokens rise by one reward, not two.
    window->ActiveMinigame()->ExitMinigame(true);
    window->ActiveMinigame()->ExitMinigame(true);
    RunFor(6);
    EXPECT_EQ(Cafe<InventoryManager>().GetCurrency(Currency::Tokens), tokens + reward);
    EXPECT_FALSE(Cafe<MinigameController>().IsBusy());
}

TEST_F(MinigameWindowTest, AfterAWinTheGuidanceComesBackOnlyAfterFiveSecondsWithoutProgress) {
    OpenCafeAtLevel(5);
    auto& stats = *Cafe<WorldManager>().WorldInstance->PlayerStatisticsInstance;
    // One counted minigame is enough to end the beginner's case, in which the guidance shows from
    // the start.
    stats.IncrementStatistic(TrackedEvent::Minigame);
    ASSERT_EQ(Cafe<WorldManager>().GetNumMinigamesCompleted(), 1);
    const Ref<MinigameContainer> window = OpenChest();
    ASSERT_TRUE(window);
    const Ref<MinigameBase> game = window->ActiveMinigame();
    EXPECT_FALSE(window->IsSoftGuidanceShown());
    RunFor(5.5f);
    EXPECT_TRUE(window->IsSoftGuidanceShown());
    // Despite its name this holds the moment of the last progress, not a length of time. Setting
    // it to now starts the five seconds afresh, so the guidance hides on the next update.
    game->_timeSinceLastProgress = Cafe<TimeManager>().GetTime();
    Frames();
    EXPECT_FALSE(window->IsSoftGuidanceShown());
}

// The first compartment opens for free and each of the other three has to be bought, in the order
// of the prices in ButtonCost. The last opening closes the window by itself.
TEST_F(MinigameWindowTest, WithoutVideosTheChestSellsItsCompartmentsAtItsPricesAndClosesWithoutTokens) {
    OpenCafeAtLevel(5);
    Cafe<VideoPlayer>().IsVideoAvailable = false;
    auto row = std::make_shared<CompartmentMGData>();
    row->ID = "TEST";
    row->Rewards = {"SC:10", "SC:20", "SC:30", "SC:40"};
    // Counts from one, while RewardIndex counts from zero: 2 marks the reward at index 1, "SC:20".
    row->Special = 2;
    row->ButtonCost = {3, 5, 7};
    // The test's row becomes the only one, and it is set before the chest opens, so the prizes and
    // prices checked below are known.
    Cafe<DataManager>().CompartmentMinigameDataDB.SetItems({row});
    const std::int64_t tokens = Cafe<InventoryManager>().GetCurrency(Currency::Tokens);
    const Ref<MinigameContainer> window = OpenChest();
    ASSERT_TRUE(window);
    const Ref<MinigameOpenCompartments> chest = window->ActiveMinigame().As<MinigameOpenCompartments>();
    ASSERT_TRUE(chest);
    RunFor(2);

    // The strip shows every prize from the start, the special one starred, in an order of its own.
    std::vector<int> slots;
    for (const Ref<MGCompartment>& compartment : chest->Compartments()) {
        // UIIndex is the prize's place in the strip, apart from the compartment's own place in the
        // list. The order is free, but the four places must be 0 to 3 with none used twice.
        slots.push_back(compartment->UIIndex);
        EXPECT_EQ(compartment->Special, compartment->RewardIndex() == 1);
    }
    EXPECT_THAT(slots, testing::UnorderedElementsAre(0, 1, 2, 3));

    // A closed compartment will not open while no opening is allowed, nor an open one twice.
    Open(*chest->Compartments()[0]);
    Open(*chest->Compartments()[1]);
    Open(*chest->Compartments()[0]);
    EXPECT_EQ(chest->CompartmentsOpened(), 1);
    // The icon is found through UIIndex; the compartment's list index could point at another
    // prize.
    EXPECT_FLOAT_EQ(window->RewardIcons()[static_cast<std::size_t>(chest->Compartments()[0]->UIIndex)]->GetColor().A,
                    MinigameContainer::DimmedRewardAlpha);

    const std::int64_t gems = Cafe<InventoryManager>().GetCurrency(Currency::HC);
    for (int offer = 0; offer < 3; ++offer) {
        EXPECT_FALSE(window->IsVideoMode());
        EXPECT_EQ(window->CostOfVideoButton(), row->ButtonCost[static_cast<std::size_t>(offer)]);
        EXPECT_EQ(window->VideoButtonText()->GetText(),
                  std::to_string(row->ButtonCost[static_cast<std::size_t>(offer)]));
        window->VideoButtonClicked();
        // Offers 0, 1 and 2 open compartments 1, 2 and 3. Compartment 1 refused its tap earlier,
        // and the payment is what lets it open now.
        Open(*chest->Compartments()[static_cast<std::size_t>(offer) + 1]);
    }
    EXPECT_EQ(Cafe<InventoryManager>().GetCurrency(Currency::HC), gems - 15);
    RunFor(2);
    EXPECT_FALSE(Cafe<MinigameController>().IsBusy());
    EXPECT_EQ(Cafe<InventoryManager>().GetCurrency(Currency::Tokens), tokens);
}

// Breaking off the video must not use up the offer: it stays open at the first price, and the
// player can pay or close the chest.
TEST_F(MinigameWindowTest, AVideoClosedBeforeItsEndOffersTheSameCompartmentForGems) {
    OpenCafeAtLevel(5);
    const Ref<MinigameContainer> window = OpenChest();
    ASSERT_TRUE(window);
    const Ref<MinigameOpenCompartments> chest = window->ActiveMinigame().As<MinigameOpenCompartments>();
    RunFor(2);
    // Set before the first compartment opens, since the offer that follows that opening is where
    // video or gems is chosen.
    Cafe<VideoPlayer>().IsVideoAvailable = true;
    Open(*chest->Compartments()[0]);
    ASSERT_TRUE(window->IsVideoMode());
    window->VideoButtonClicked();
    RunFor(1);
    // The cast is unchecked and relies on the test set-up having put a TestVideoService behind the
    // interface.
    static_cast<TestVideoService&>(Cafe<IRewardedVideoService>()).CloseVideoEarly();
    RunFor(1);
    EXPECT_FALSE(window->IsVideoMode());
    EXPECT_EQ(window->CostOfVideoButton(), chest->Data()->ButtonCost[0]);
    EXPECT_TRUE(window->WatchVideoButton()->IsActive());
    EXPECT_TRUE(window->CloseMGButton()->IsActive());
}

}  // namespace
}  // namespace Purrlane
