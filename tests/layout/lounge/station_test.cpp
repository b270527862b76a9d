/*
 * Tests the lounge stations by starting the café from a save built in code and then reading the
 * live records, behaviours and cats. A station record holds a queue of cat IDs and the time its
 * current turn began, and most tests push that time into the past to end turns without waiting for
 * them. Finished cats leave their level in hearts at the station, and a tap moves those hearts to
 * the wallet. A cat's play starts once the lounge is shown, so tests about playing switch maps
 * first. The last part damages the loaded tables one rule at a time and looks for the matching
 * problem text.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "foundation/data/check_tables.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "layout/lounge/cat_station_ai.h"
#include "layout/lounge/cat_station_animator.h"
#include "layout/lounge/cat_station_behaviour.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/cat_station_upgrade_data.h"
#include "layout/lounge/station_manager.h"
#include "layout/rooms/expansion_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/currency.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/picker/cat_selection_ui_controller.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The café opens at this moment, so saved turn starts and the expected results of the catch-up are
// both offsets from it.
const DateTime Start(2024, 11, 5, 9, 30, 0);
/// Seconds of a turn at the feeding bowls.
constexpr double Turn = 120;

// Tests fill this by position, so the order of the fields matters: {"STATION_002", 5, {}, 0, 7} is
// a level-5 station with an empty queue and 7 hearts waiting.
struct SavedStation {
    const char* ID;
    int Level = 1;
    // In turn order: the first ID is the cat whose turn is running. Each ID must also be in Cats,
    // because StartCafe looks the cat up and uses the result unchecked.
    std::vector<std::string> Queue = {};
    /// How far into the first cat's turn the save was made.
    double SecondsIntoTurn = 0;
    int HeartsToCollect = 0;
};

/// Cats of levels 3, 2, 1, 4 and 1.
const std::vector<std::pair<const char*, int>> Cats = {
    {"CAT_001", 3}, {"CAT_003", 2}, {"CAT_010", 1}, {"CAT_006", 4}, {"CAT_004", 1}};

/// The café of a level-12 player with five cats and some stations, started from a hand-written save.
class StationTest : public GameTest {
protected:
    // Stations left out of the list get no saved record here. A failed ASSERT in this helper
    // returns from the helper alone, so the calling test would still carry on.
    void StartCafe(const std::vector<SavedStation>& stations, int playerLevel = 12) {
        StartOffline(Start);
        WorldInstance world = ReturningWorld(playerLevel);
        for (const auto& [id, level] : Cats) {
            const auto cat = AddCat(world, id, level);
            // A starting place for every cat; the loop over stations overwrites it for those in a
            // queue.
            cat->PositionX = 1;
            cat->PositionY = -2;
        }
        for (const SavedStation& saved : stations) {
            auto station = std::make_shared<CatStationInstance>();
            station->ItemID = saved.ID;
            station->Level = saved.Level;
            station->AssignedCats = saved.Queue;
            station->HeartsToCollect = saved.HeartsToCollect;
            // Moves the start back from the opening time: 2.5 turns are 300 seconds, so the turn
            // began at 9:25:00.
            station->InteractionStartTime = Start.AddSeconds(-saved.SecondsIntoTurn);
            // The queue is stored twice, as IDs on the station and as flags on the cats, and both
            // must agree. The first cat alone is marked as in the world, since the others wait out
            // of sight.
            for (std::size_t index = 0; index < saved.Queue.size(); ++index) {
                const auto cat = world.CatInstanceDB->GetByItemID(saved.Queue[index]);
                cat->IsAssignedToStation = true;
                cat->IsInWorld = index == 0;
                cat->PositionX = -55;
                cat->PositionY = 0;
            }
            world.CatStationInstanceDB->AddInstance(station);
        }
        ASSERT_TRUE(OpenCafeOn(world));
    }

    // Waits for the new context and for the loading screen to go, because a station holds back its
    // cat's play until the lounge is really shown. Gives up after 10 seconds.
    void SwitchTo(MapID map) {
        Cafe<MapContextManager>().RequestContextSwitch(map);
        ASSERT_TRUE(RunUntil(
            [map] {
                return Cafe<MapContextManager>().CurrentMapContext() == map && !Cafe<LoadingScreenUI>().IsShowing;
            },
            10));
    }

    static StationManager& Stations() { return Cafe<StationManager>(); }
    static Ref<CatStationBehaviour> Station(const char* id) {
        return Get<WorldManager>().GetCatStationInstance(id)->Behaviour.As<CatStationBehaviour>();
    }
    // Returns the live record by reference, so a test that writes InteractionStartTime through it
    // changes what the next queue update sees.
    static CatStationInstance& Record(const char* id) { return *Get<WorldManager>().GetCatStationInstance(id); }
    static std::shared_ptr<CatInstance> Cat(const std::string& id) { return Get<WorldManager>().GetCatForItemID(id); }
    // Empty for a cat without a body in the scene, which is how the tests tell that a cat is out
    // of sight.
    static Ref<CatBehaviour> Body(const std::string& id) { return Cat(id)->Behaviour.As<CatBehaviour>(); }
    static DateTime Now() { return Get<TimeManager>().GetTime(); }
    /// Whether the cat is the one playing at the station, puppeted by its routine.
    static bool IsPlayingAt(const std::string& catID, const char* stationID) {
        const auto body = Body(catID);
        const Ref<CatStationAI> mind = Station(stationID)->StationAI();
        // The body is tested first because a waiting cat has none to ask for its mind. Cat and
        // station must then point at each other, and the routine must be running: a cat that
        // merely waits at the station fails on that last part.
        return body && body->CatMind()->TargetCatStation == Get<WorldManager>().GetCatStationInstance(stationID) &&
               mind->CurrentInteractingCat() == body && mind->IsAnimationSequenceRunning();
    }
};

// The catch-up of a queue for the time the game was closed.

struct CatchUpCase {
    const char* Name;
    double SecondsIntoTurn;
    // The queue expected after the catch-up, still in its saved order.
    std::vector<std::string> Left;
    // The sum of the levels of the cats that finished, as a turn earns a cat its level in hearts.
    int Hearts;
    /// Turns by which the start of the turn moved on.
    int TurnsOn;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of CatchUpCase; a
// failing case is then reported by its name.
void PrintTo(const CatchUpCase& test, std::ostream* out) {
    *out << test.Name;
}

class StationCatchUpTest : public StationTest, public testing::WithParamInterface<CatchUpCase> {};

// With the queue at levels 3, 2 and 1, a save 2.5 turns old has finished two cats: 3 + 2 hearts
// are left and the start moves on by two turns. At 3.5 turns the queue runs out, so the start
// moves by three turns and the remaining half belongs to nobody.
INSTANTIATE_TEST_SUITE_P(
    Cases, StationCatchUpTest,
    testing::Values(CatchUpCase{"NoneFinished", 0.5 * Turn, {"CAT_001", "CAT_003", "CAT_010"}, 0, 0},
                    CatchUpCase{"TwoFinished", 2.5 * Turn, {"CAT_010"}, 3 + 2, 2},
                    CatchUpCase{"AllFinished", 3.5 * Turn, {}, 3 + 2 + 1, 3}));

TEST_P(StationCatchUpTest, CatsWhoseTurnsEndedWhileAwayLeaveWithTheirHeartsAndTheNextOneWaitsForTheLounge) {
    const CatchUpCase& test = GetParam();
    StartCafe({{"STATION_002", 5, {"CAT_001", "CAT_003", "CAT_010"}, test.SecondsIntoTurn}});
    const CatStationInstance& record = Record("STATION_002");
    EXPECT_THAT(record.AssignedCats, ElementsAreArray(test.Left));
    EXPECT_EQ(record.HeartsToCollect, test.Hearts);
    // For TwoFinished this is 240 - 300 = -60 seconds, so the third cat is already half way
    // through its turn when the café opens.
    EXPECT_EQ(record.InteractionStartTime, Start.AddSeconds(Turn * test.TurnsOn - test.SecondsIntoTurn));
    for (const auto& [id, level] : Cats) {
        // Also true for the cats that were never queued, so it only says that a cat is not in the
        // remaining queue. The std::string on the next line makes the comparison one of text and
        // not of pointers.
        const bool left = std::ranges::find(test.Left, id) == test.Left.end();
        EXPECT_EQ(Cat(id)->IsAssignedToStation, !left && id != std::string("CAT_006") && id != std::string("CAT_004"))
            << id;
    }
    // CAT_001 is first in the queue at level 3, so one finished turn is enough for its 3 hearts.
    EXPECT_EQ(Cat("CAT_001")->TotalHeartsEarned(), test.TurnsOn >= 1 ? 3 : 0);
    // Nobody is left to wait in the AllFinished case, and front() on an empty vector is undefined.
    if (test.Left.empty()) return;
    // The cat now first waits at the station, out of its play until the lounge is shown; the others are out of sight.
    const auto first = Body(test.Left.front());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->CatMind()->TargetCatStation, Get<WorldManager>().GetCatStationInstance("STATION_002"));
    EXPECT_TRUE(Station("STATION_002")->Animator()->WaitingToStartAnimation);
    EXPECT_FALSE(Station("STATION_002")->StationAI()->IsAnimationSequenceRunning());
    for (std::size_t index = 1; index < test.Left.size(); ++index) EXPECT_FALSE(Body(test.Left[index])) << index;
    SwitchTo(MapID::Lounge);
    EXPECT_TRUE(IsPlayingAt(test.Left.front(), "STATION_002"));
    EXPECT_FALSE(Station("STATION_002")->Animator()->WaitingToStartAnimation);
}

// The queue while the game runs.

TEST_F(StationTest, TurnsThatEndedBetweenTwoTicksEndTogetherAndTheNextTurnCountsFromTheLastEnd) {
    // The queue holds levels 3, 2, 1 and 4, so the heart total shows which cats have finished.
    StartCafe({{"STATION_002", 7, {"CAT_001", "CAT_003", "CAT_010", "CAT_006"}}});
    SwitchTo(MapID::Lounge);
    ASSERT_TRUE(IsPlayingAt("CAT_001", "STATION_002"));
    const Ref<CatStationBehaviour> station = Station("STATION_002");
    CatStationInstance& record = Record("STATION_002");
    int ended = 0;
    // Raised once per finished cat and not once per update, so a single UpdateQueue that ends two
    // turns must count two.
    station->OnCatInteractionEnded.Subscribe(&_owner, [&ended](Ref<CatStationBehaviour>) { ++ended; });

    // Exactly one turn in: nothing yet.
    record.InteractionStartTime = Now().AddSeconds(-Turn);
    // Called directly so that no time passes after the start was set. The turn is then exactly 120
    // seconds old, which does not end it yet: it has to be exceeded.
    station->UpdateQueue();
    EXPECT_EQ(record.AssignedCats.size(), 4u);

    // Two and a half turns in, as after a long pause: two cats leave at once, the third starts.
    const DateTime start = Now().AddSeconds(-2.5 * Turn);
    record.InteractionStartTime = start;
    station->UpdateQueue();
    EXPECT_EQ(ended, 2);
    EXPECT_THAT(record.AssignedCats, ElementsAre("CAT_010", "CAT_006"));
    // Counted from the end of the second turn and not from now. Of the 300 seconds 240 are used
    // up, and the other 60 already count towards CAT_010.
    EXPECT_EQ(record.InteractionStartTime, start.AddSeconds(2 * Turn));
    EXPECT_EQ(record.HeartsToCollect, 3 + 2);
    EXPECT_FALSE(Cat("CAT_001")->IsAssignedToStation);
    EXPECT_EQ(Cat("CAT_003")->TotalHeartsEarned(), 2);
    EXPECT_FALSE(Body("CAT_003")) << "a cat that finished out of sight is not brought in";
    EXPECT_TRUE(IsPlayingAt("CAT_010", "STATION_002"));

    // The last cats finish: the timer goes, and the start stays as it was until the next cat comes.
    record.InteractionStartTime = Now().AddSeconds(-2 * Turn - 1);
    // A copy, since record is a reference and would show any later change. Two turns and one
    // second have passed, just enough to end both remaining turns.
    const DateTime last = record.InteractionStartTime;
    Frames();
    EXPECT_THAT(record.AssignedCats, IsEmpty());
    // Differs from the catch-up at start-up, where the start also moves past the last cat's turn.
    EXPECT_EQ(record.InteractionStartTime, last);
    EXPECT_FALSE(station->TimerText->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(ended, 4);
    // -1 stands for no turn running at any station.
    EXPECT_EQ(Stations().GetSecondsUntilLastStationInteractionEnds(), -1);
}

// The lounge's rules.

TEST_F(StationTest, AStationOpensOrRisesOnlyOnceEveryStationBeforeItHasReachedLevelTwo) {
    // The bowls open at level 5, whack-a-mouse at 8, karaoke at 11.
    StartCafe({{"STATION_002", 2}, {"STATION_003", 1}, {"STATION_004", 0}});
    // Stations that open strictly before the given level are the ones that count. For 11 these are
    // the bowls at level 2 and whack-a-mouse at level 1, and the latter fails the rule.
    EXPECT_FALSE(Stations().AllStationsBelowUnlockLevelAreAtLeastLevel2(11)) << "whack-a-mouse is at level 1";
    EXPECT_TRUE(Stations().AllStationsBelowUnlockLevelAreAtLeastLevel2(8));
    // Nothing opens before level 5, so the rule holds with no station to check.
    EXPECT_TRUE(Stations().AllStationsBelowUnlockLevelAreAtLeastLevel2(5));
    EXPECT_EQ(Stations().GetNumUnlockedStations(), 2);
    EXPECT_TRUE(Stations().AreBoostsUnlocked());
    EXPECT_EQ(Stations().GetStationLevel("STATION_004"), 0);
}

TEST_F(StationTest, TheLoungeHasSomethingToDoWhileAStationWantsOpeningPayingOrACatOrTheLuckyCatADraw) {
    // Player level 6 is past the bowls' level 5 and short of the next station's 8, so the bowls
    // are the one station that can ask for anything.
    StartCafe({{"STATION_002", 0}}, 6);
    EXPECT_TRUE(Stations().IsCatLoungeUnlocked());
    EXPECT_TRUE(Stations().LoungeActionsAreAvailable()) << "the first station waits to be opened";

    Cafe<StationManager>().LevelUpStation("STATION_002");
    // Sets the flags without filling the queue. The station keeps its free place, yet no cat is
    // left to take it.
    for (const auto& cat : Get<WorldManager>().GetAllCats()) cat->IsAssignedToStation = true;
    EXPECT_FALSE(Stations().LoungeActionsAreAvailable()) << "no free cat, no hearts, too few cat hearts for a draw";

    Cat("CAT_004")->IsAssignedToStation = false;
    EXPECT_TRUE(Stations().LoungeActionsAreAvailable()) << "a free cat and a queue with room";
    // Each reason is undone before the next one is tried, so that every true result comes from a
    // single cause.
    Cat("CAT_004")->IsAssignedToStation = true;

    Station("STATION_002")->AddHeartsToCollect(2);
    EXPECT_TRUE(Stations().LoungeActionsAreAvailable()) << "hearts wait on the station";
    Station("STATION_002")->ResetHeartsToCollect();

    Get<WorldManager>().GetInventory()->CatHearts = Cafe<InventoryManager>().GetCatHeartsNeededForNextRoll();
    EXPECT_TRUE(Stations().LoungeActionsAreAvailable()) << "enough cat hearts for a draw";
}

TEST_F(StationTest, TheLoungeOpensFromTheDoorToTheFirstLockedStationAndEachUnlockWidensIt) {
    StartCafe({{"STATION_002", 3}, {"STATION_003", 1}, {"STATION_004", 0}});
    // The stations stand leftwards from the statue: -50.98, -58.6, -61.8, ...; the strip takes in the first locked one.
    const Rect strip = Stations().GetStationCameraRect();
    // One unit beyond the first locked station, STATION_004 at -61.8.
    EXPECT_FLOAT_EQ(strip.Min.x, -62.8f);
    // The right edge is the first station's own position, without a margin.
    EXPECT_FLOAT_EQ(strip.Width(), -50.98f - -62.8f);
    EXPECT_FLOAT_EQ(strip.Height(), 0);
    SwitchTo(MapID::Lounge);
    EXPECT_FLOAT_EQ(Cafe<ExpansionManager>().TotalUnlockedArea().Min.x, -62.8f);
    EXPECT_FLOAT_EQ(Cafe<ExpansionManager>().TotalUnlockedArea().Max.x, -47.2f)
        << "the lounge's own area, by the statue";

    // No map switch follows, so the level-up itself has to widen the area that is already open.
    Stations().LevelUpStation("STATION_004");
    EXPECT_EQ(Record("STATION_004").Level, 1);
    EXPECT_FLOAT_EQ(Cafe<ExpansionManager>().TotalUnlockedArea().Min.x, -65.8f) << "now up to the yarn basket";
}

TEST_F(StationTest, ANewPlayersLoungeShowsOnlyTheFirstStationCoveredByTheDoor) {
    // An empty save at a level below 5, where the first station opens. The six stations still need
    // records, which must be made at level 0 during start-up.
    StartCafe({}, 4);
    EXPECT_FALSE(Stations().ShouldShowCatLoungeEntrance());
    EXPECT_EQ(Stations().CatStations().size(), 6u);
    for (const Ref<CatStationBehaviour>& station : Stations().CatStations()) {
        ASSERT_TRUE(station->StationInstance()) << station->StationTag << " has a record";
        EXPECT_EQ(station->StationInstance()->Level, 0);
    }
    const Rect strip = Stations().GetStationCameraRect();
    // The first station is itself the first locked one, so the strip shrinks to the one-unit
    // margin left of -50.98.
    EXPECT_FLOAT_EQ(strip.Min.x, -51.98f);
    EXPECT_FLOAT_EQ(strip.Max.x, -50.98f);
}

// Cats dropped on a station.

TEST_F(StationTest, ACatDroppedOnAStationForOneFillsItClosesThePickerAndShowsTheStationsName) {
    StartCafe({{"STATION_002", 1}});
    SwitchTo(MapID::Lounge);
    const Ref<CatStationBehaviour> station = Station("STATION_002");
    // The picker must be fully open before the cat is assigned; otherwise the later wait for it to
    // close would prove nothing.
    Cafe<CatSelectionUIController>().ShowScrollView(Ref<ICatAssignable>(station));
    ASSERT_TRUE(RunUntil(
        [] { return Cafe<CatSelectionUIController>().IsShowing && !Cafe<CatSelectionUIController>().IsAnimating(); },
        5));
    ASSERT_TRUE(station->CanAssignCat(Cat("CAT_003")));
    station->AssignCat(Cat("CAT_003"));
    EXPECT_TRUE(IsPlayingAt("CAT_003", "STATION_002"));
    // Exact equality works because no frame runs between AssignCat and this check.
    EXPECT_EQ(Record("STATION_002").InteractionStartTime, Now());
    EXPECT_TRUE(Cat("CAT_003")->IsAssignedToStation);
    // A level-1 station has one place, and CAT_003 now holds it.
    EXPECT_FALSE(station->CanAssignCat(Cat("CAT_010")));
    EXPECT_TRUE(station->IsSelected);
    EXPECT_TRUE(station->NameText->GetNode().IsActiveInHierarchy());
    ASSERT_TRUE(RunUntil([] { return !Cafe<CatSelectionUIController>().IsShowing; }, 5));
    RunFor(3.5f);
    EXPECT_FALSE(station->NameText->GetNode().IsActiveInHierarchy()) << "the name shows for three seconds";
}

TEST_F(StationTest, ACatDroppedOnABusyStationWaitsOutOfSightAndTakesTheNextTurn) {
    StartCafe({{"STATION_002", 5}});
    SwitchTo(MapID::Lounge);
    const Ref<CatStationBehaviour> station = Station("STATION_002");
    station->AssignCat(Cat("CAT_003"));
    station->AssignCat(Cat("CAT_010"));
    EXPECT_THAT(Record("STATION_002").AssignedCats, ElementsAre("CAT_003", "CAT_010"));
    // Three places at level 5, less the two cats just assigned.
    EXPECT_EQ(station->GetAvailableQueueSize(), 1);
    EXPECT_TRUE(IsPlayingAt("CAT_003", "STATION_002"));
    EXPECT_FALSE(Body("CAT_010"));
    EXPECT_FALSE(Cat("CAT_010")->IsInWorld);
    // One second more than a turn, as a turn of exactly 120 seconds is not over.
    Record("STATION_002").InteractionStartTime = Now().AddSeconds(-Turn - 1);
    Frames();
    EXPECT_TRUE(IsPlayingAt("CAT_010", "STATION_002"));
    // CAT_003 is level 2, and CAT_010 earns nothing until its own turn ends.
    EXPECT_EQ(Record("STATION_002").HeartsToCollect, 2);
}

// Hearts.

TEST_F(StationTest, ATapOnAStationWithHeartsWaitingCollectsThemAndTheyReachTheWallet) {
    StartCafe({{"STATION_002", 5, {}, 0, 7}});
    SwitchTo(MapID::Lounge);
    const Ref<CatStationBehaviour> station = Station("STATION_002");
    Node& button = NodeAt("STATION_002/HeartButton");
    EXPECT_TRUE(button.IsActiveInHierarchy());
    int collected = 0;
    station->OnCatHeartsCollected.Subscribe(&_owner, [&collected](Ref<CatStationBehaviour>) { ++collected; });
    PointerEvent tap;
    // Goes straight to the station's handler, so the test does not depend on where the station is
    // on screen.
    station->OnTapEnd(tap);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(Record("STATION_002").HeartsToCollect, 0);
    // The station keeps its own tally for the level, which is updated at once, while the wallet
    // below is given up to 10 seconds to receive the hearts.
    EXPECT_EQ(Record("STATION_002").HeartsCollectedThisLevel, 7);
    EXPECT_FALSE(button.IsActiveInHierarchy());
    EXPECT_FALSE(Cafe<CatSelectionUIController>().IsShowing) << "the tap only collects, though the queue has room";
    ASSERT_TRUE(RunUntil([] { return Cafe<InventoryManager>().GetCurrency(Currency::CatHearts) == 7; }, 10));
}

// Map switches.

TEST_F(StationTest, APlayingCatSurvivesMapSwitchesAndAQueueThatMovesOnInTheCafeStartsItsNextCatInTheLounge) {
    StartCafe({{"STATION_002", 5}, {"STATION_003", 3}});
    SwitchTo(MapID::Lounge);
    Station("STATION_002")->AssignCat(Cat("CAT_003"));
    Station("STATION_002")->AssignCat(Cat("CAT_010"));
    Station("STATION_003")->AssignCat(Cat("CAT_001"));
    // Repeated so that anything left over from one switch would add up. All rounds together must
    // stay within CAT_003's 120-second turn, or the queue would move on.
    for (int round = 0; round < 6; ++round) {
        SwitchTo(MapID::Cafe);
        EXPECT_FALSE(Station("STATION_002")->Animator()->GetNode().IsActiveInHierarchy()) << round;
        RunFor(1);
        SwitchTo(MapID::Lounge);
        EXPECT_TRUE(IsPlayingAt("CAT_003", "STATION_002")) << round;
        EXPECT_TRUE(IsPlayingAt("CAT_001", "STATION_003")) << round;
        // Leaving and returning must resume the routine with a single task and not stack another
        // on top.
        EXPECT_EQ(Station("STATION_002")->StationAI()->TaskCount(), 1) << round;
        RunFor(1);
    }
    SwitchTo(MapID::Cafe);
    // Ends the turn while the café is shown, so the queue advances with the lounge hidden and
    // CAT_010 has to wait for the switch.
    Record("STATION_002").InteractionStartTime = Now().AddSeconds(-Turn - 1);
    Frames();
    EXPECT_THAT(Record("STATION_002").AssignedCats, ElementsAre("CAT_010"));
    EXPECT_TRUE(Station("STATION_002")->Animator()->WaitingToStartAnimation);
    EXPECT_FALSE(Station("STATION_002")->StationAI()->IsAnimationSequenceRunning()) << "not before the lounge shows";
    SwitchTo(MapID::Lounge);
    EXPECT_TRUE(IsPlayingAt("CAT_010", "STATION_002"));
    EXPECT_FALSE(Cat("CAT_003")->IsAssignedToStation);
}

// The tables.

class StationTableTest : public GameTest {};

TEST_F(StationTableTest, TheTableRulesNameTheStationOrStepThatBreaksThem) {
    using Data = DataManager&;
    // Returns the first step with that level, or null if there is none. The cases use the result
    // unchecked, so levels 1 and 3 must exist in the tables.
    const auto step = [](Data d, int level) {
        for (const auto& row : d.CatStationUpgradeDB.Items) {
            if (row->Level == level) return row;
        }
        return std::shared_ptr<CatStationUpgradeData>();
    };
    // Pairs a change to the tables with part of the message it must cause. Data is a reference
    // type, so each change reaches the real DataManager even though the parameter looks like a
    // value.
    const std::pair<std::function<void(Data)>, std::string> cases[] = {
        {[](Data d) { d.CatStationInfoDB.GetByID("STATION_003")->Unlock_1 = "BOOST_001"; },
         "row STATION_003: Unlock_1 must be QUEUE"},
        {[](Data d) { d.CatStationInfoDB.GetByID("STATION_004")->Unlock_4 = "CUSHION"; },
         "row STATION_004: Unlock_4 \"CUSHION\" is neither QUEUE nor a boost"},
        {[](Data d) {
             const auto row = d.CatStationInfoDB.GetByID("STATION_005");
             row->Unlock_2 = row->Unlock_4 = row->Unlock_6 = "QUEUE";
         },
         "row STATION_005: at most 6 QUEUE"},
        {[](Data d) { d.CatStationInfoDB.GetByID("STATION_006")->InteractionTime = 30; },
         "row STATION_006: InteractionTime must be at least 60"},
        {[](Data d) { d.CatStationInfoDB.GetByID("STATION_002")->LevelUnlocked = 4; },
         "STATION_002 opens the lounge, so it opens at level 5 or later"},
        {[&step](Data d) { step(d, 3)->EpicsRequired = 1; }, "asks 4 kinds of items above 0, which must be exactly 3"},
        {[&step](Data d) { step(d, 1)->HeartsRequired = 5; }, "the unlock asks no cat hearts"},
        {[](Data d) { std::erase_if(d.CatStationUpgradeDB.Items, [](auto& row) { return row->Level == 10; }); },
         "needs a step for each level from 1 to 10"},
    };
    StartProject();
    auto& data = Get<DataManager>();
    for (const auto& [damage, problem] : cases) {
        // Loads afresh before each case, so that one case's damage does not carry over into the
        // next.
        data.LoadDataBlobs();
        data.LoadLocalStrings();
        damage(data);
        // Looks for the message among all the problems, because one change may break more than one
        // rule.
        EXPECT_THAT(CheckLoadedTables(data), testing::Contains(testing::HasSubstr(problem))) << problem;
    }
    // The last case removed the level-10 step, so the tables must be loaded again before they are
    // expected to give an empty list of problems.
    data.LoadDataBlobs();
    data.LoadLocalStrings();
    EXPECT_THAT(CheckLoadedTables(data), ElementsAre()) << "the shipped tables keep every rule";
}

}  // namespace
}  // namespace Purrlane
