/*
 * Runs a whole café offline and tests the lounge: the mouse that offers a rewarded video, and the
 * doors between café and lounge. Open builds a returning player's world from a Save, and GoTo
 * switches maps and waits for the transition to end. With the default Save the mouse comes soon
 * after the lounge is entered, and it then crosses the room, is tapped, or is cleaned up when the
 * player leaves. Several tests change the tuning data after Open and before the step that reads
 * it. Time is game time driven by RunFor and RunUntil, so the expected seconds follow from speeds
 * and distances.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "device/desktop/test_video_service.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/schedule_instance.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "layout/lounge/ad_mouse_manager.h"
#include "layout/lounge/cat_lounge_doors.h"
#include "layout/lounge/cat_station_behaviour.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/station_manager.h"
#include "services/ads/test_video_ui.h"
#include "services/ads/video_player.h"
#include "shell/app/player_statistics_instance.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_manager.h"

namespace Purrlane {
namespace {

const DateTime Opening(2027, 3, 2, 10, 0, 0);
// The mouse runs from x -47 to x -71.8, which is 24.8 units, at 1.5 seconds a unit: 37.2 seconds.
constexpr float RunSeconds = 24.8f * 1.5f;

struct Save {
    int Level = 6;
    /// Adopted cats that live in the café.
    std::vector<std::string> Cats;
    /// The feeding bowls are open, so the lounge has nothing to do but the mouse.
    bool FirstStationOpen = true;
    // With none, the first draw cannot be paid, which is one of the conditions for a mouse to
    // come.
    std::int64_t CatHearts = 0;
    /// The last mouse came out this long before the café opens.
    double SecondsSinceLastMouse = 3600;
};

/// A café past the lounge's opening level, with no cats, whose lounge offers nothing but the mouse.
class LoungeTest : public GameTest {
protected:
    // Can be called again within a test to start over with a fresh café. The assertion at its end
    // only leaves this method: a failed opening marks the test as failed, but the caller carries
    // on.
    void Open(const Save& save = {}) {
        StartOffline(Opening);
        WorldInstance world = ReturningWorld();
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->firstTimeLateTutorialGoalSetup = false;
        world.InventoryInstance->Level = save.Level;
        world.InventoryInstance->CatHearts = save.CatHearts;
        world.PlayerStatisticsInstance->IncrementStatistic(TrackedEvent::CustomerInteraction, 3);
        // Set relative to the opening time, so a value above the 900-second cadence means the wait
        // is already over when the café opens.
        world.ScheduleInstance->LastAdMouseTriggerTime = Opening - TimeSpan::FromSeconds(save.SecondsSinceLastMouse);
        for (const std::string& id : save.Cats) {
            AddCat(world, id);
        }
        if (save.FirstStationOpen) {
            // A station at level 1 counts as opened. Without this instance the lounge has a
            // station waiting, which keeps the mouse away and lights the entrance's alert.
            auto station = std::make_shared<CatStationInstance>(Data().CatStationInfoDB.GetByID("STATION_002"));
            station->Level = 1;
            world.CatStationInstanceDB->AddInstance(station);
        }
        ASSERT_TRUE(OpenCafeOn(world));
    }

    static DataManager& Data() { return Get<DataManager>(); }
    // Hands out the data in use, not a copy, so a changed value counts from the next time it is
    // read.
    static MiscConfigData& Tuning() { return *Get<DataManager>().MiscConfigData; }
    static AdMouseManager& Mice() { return Cafe<AdMouseManager>(); }
    // The cast is not checked at run time and holds only while the café is set up with the test
    // video service.
    static TestVideoService& Service() { return static_cast<TestVideoService&>(Cafe<IRewardedVideoService>()); }
    static std::int64_t CatHearts() { return Cafe<InventoryManager>().GetCurrency(Currency::CatHearts); }
    static MapContextManager& Maps() { return Cafe<MapContextManager>(); }
    static CatLoungeEntranceBehaviour& Entrance() {
        return *NodeAt("LoungeEntrance").GetComponent<CatLoungeEntranceBehaviour>();
    }

    // False both when the transition takes more than ten seconds and when it ends on another map,
    // so callers assert on it before they rely on the map.
    [[nodiscard]] bool GoTo(MapID map) {
        Maps().RequestContextSwitch(map);
        return RunUntil([] { return !Maps().IsMapContextTransitionInProgress(); }, 10) &&
               Maps().CurrentMapContext() == map;
    }
    /// A finger on the mouse where it is now.
    void TapMouse() { TapWorld(Mice().Mouse()->GetNode().Position() + Vec2(0, 0.35f)); }
    /// Until the mouse is out, with the view following it so that a finger can find it.
    [[nodiscard]] bool AwaitMouse(float seconds = 5) {
        return RunUntil([] { return Mice().IsMouseOut(); }, seconds);
    }
    // Needs a mouse that is out; the crossing test checks its reference before each call for that
    // reason.
    static float MouseX() { return Mice().Mouse()->GetNode().Position().x; }
};

TEST_F(LoungeTest, AMouseComesOnlyInTheLoungeAndOnlyOnceTheWaitSinceTheLastHasPassed) {
    Open({.SecondsSinceLastMouse = 890});
    ASSERT_EQ(Tuning().AdMouseCadenceSeconds, 900);
    // The wait has ten seconds left at opening, so twelve seconds take it past its end, and only
    // the map can be what holds the mouse back.
    RunFor(12);
    EXPECT_FALSE(Mice().IsMouseOut()) << "no mouse in the café, however long since the last";

    // The café opened at 10:00:00 and the last mouse came out at 9:45:10: the wait ends at 10:00:10.
    Open({.SecondsSinceLastMouse = 890});
    ASSERT_TRUE(GoTo(MapID::Lounge));
    // Copied before the mouse comes, because its arrival overwrites the stored time.
    const auto last = Cafe<WorldManager>().GetScheduleInstance()->LastAdMouseTriggerTime;
    // Stops a tenth of a second before the end of the wait, at 10:00:09.9. The next check allows
    // 0.3 seconds, so a mouse that is early or late by more than a moment fails.
    ASSERT_TRUE(RunUntil([&] { return Get<TimeManager>().GetTime() - last >= TimeSpan::FromSeconds(899.9); }));
    EXPECT_FALSE(Mice().IsMouseOut());
    ASSERT_TRUE(AwaitMouse(0.3f)) << "one comes as soon as the wait is over";
    EXPECT_GT(Cafe<WorldManager>().GetScheduleInstance()->LastAdMouseTriggerTime - last, TimeSpan::FromSeconds(900));
    EXPECT_NEAR(MouseX(), -47, 0.1);
}

TEST_F(LoungeTest, NoMouseWhileTheLoungeHasSomethingToDoTheDrawIsCheapOrNoVideoIsThere) {
    // The defaults describe a lounge that would allow a mouse, except that none is expected. A
    // blocked case therefore names only the one thing that blocks it.
    struct Case {
        const char* Why;
        Save Save;
        int FirstDrawCost = 10;
        bool Videos = true;
        bool Comes = false;
    };
    // The first two cases are the control: a mouse does come, even at a draw cost of 5. At 4 it
    // stays away, which fixes the limit between the two.
    for (const Case& blocked : {
             Case{"all allow it", {}, 10, true, true},
             Case{"a draw at 5 is still worth it", {}, 5, true, true},
             Case{"a draw costs 4", {}, 4},
             Case{"no video", {}, 10, false},
             Case{"a draw can be paid", {.CatHearts = 10}},
             Case{"the first station waits to be opened", {.FirstStationOpen = false}},
         }) {
        SCOPED_TRACE(blocked.Why);
        Open(blocked.Save);
        // Comes after Open and before the lounge is entered, so the manager already sees this cost
        // when it first considers a mouse.
        Tuning().InitialCatHeartsRequiredForRoll = blocked.FirstDrawCost;
        if (!blocked.Videos) Cafe<VideoPlayer>().OnVideoUnavailable();
        ASSERT_TRUE(GoTo(MapID::Lounge));
        RunFor(2);
        EXPECT_EQ(Mice().IsMouseOut(), blocked.Comes);
        EXPECT_TRUE(Mice().IsSequenceActive()) << "the wait is over, and the manager stays ready";
    }
}

TEST_F(LoungeTest, TheRewardIsAShareOfTheNextDrawRoundedUpAndCapped) {
    Open();
    Tuning().InitialCatHeartsRequiredForRoll = 25;
    Tuning().AdMouseCatHeartRewardMulti = 0.5f;
    // Half of 25 is 12.5, rounded up to 13. A maximum of 10 cuts that to 10, 20 leaves it alone,
    // and 13 is the edge where the cap equals the reward.
    for (const auto [max, reward] : {std::pair{10, 10}, {20, 13}, {13, 13}}) {
        Tuning().AdMouseCatHeartRewardMax = max;
        EXPECT_EQ(Mice().MouseReward(), reward) << "max " << max;
    }
}

TEST_F(LoungeTest, AnUntouchedMouseCrossesTheLoungeInItsTimeAndLeavesWithNothing) {
    Open();
    ASSERT_TRUE(GoTo(MapID::Lounge));
    ASSERT_TRUE(AwaitMouse());
    // The reference turns empty when the mouse is destroyed, which is how the loop below notices
    // the end of the run.
    const Ref<AdMouseBehaviour> mouse = Mice().Mouse();
    const DateTime out = Cafe<WorldManager>().GetScheduleInstance()->LastAdMouseTriggerTime;
    EXPECT_EQ(mouse->Skeleton->CurrentAnimation(), "Driving");
    float lastX = MouseX();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Read only while the mouse exists, so after the loop this holds the last place it was
            // seen.
            if (mouse) lastX = MouseX();
            return !mouse;
        },
        RunSeconds + 1));
    // Measured from the time the game stored for this mouse, not from when the test noticed it.
    EXPECT_NEAR((Get<TimeManager>().GetTime() - out).TotalSeconds(), RunSeconds, 0.1);
    EXPECT_NEAR(lastX, -71.8f, 0.01f) << "gone at the far wall";
    EXPECT_FALSE(Mice().IsMouseOut());
    EXPECT_FALSE(Mice().IsSequenceActive()) << "the next one waits the whole time again";
    EXPECT_EQ(CatHearts(), 0);
    RunFor(5);
    EXPECT_FALSE(Mice().IsMouseOut());
}

TEST_F(LoungeTest, AWatchedVideoPaysOnceAndTheMouseRunsOffAfterASecond) {
    Open();
    ASSERT_TRUE(GoTo(MapID::Lounge));
    ASSERT_TRUE(AwaitMouse());
    // Eight seconds at 1.5 seconds a unit bring the mouse about 5.3 units in, to around x -52.3,
    // well away from both ends.
    RunFor(8);
    // Two taps while the video is up: one video, one finish handler, one reward.
    TapMouse();
    ASSERT_TRUE(Service().IsPlaying());
    EXPECT_EQ(Service().PlayingPlacement(), "MOUSE_TOY");
    const float tappedAt = MouseX();
    // Raises the event directly, since the video now covers the lounge. The second tap must start
    // nothing new.
    Mice().Mouse()->OnTapped.Raise();
    RunFor(3);
    EXPECT_FLOAT_EQ(MouseX(), tappedAt) << "it waits where it was tapped";
    EXPECT_EQ(Mice().Mouse()->Skeleton->CurrentAnimation(), "");

    // The test card plays to its end.
    ASSERT_TRUE(RunUntil([] { return !Service().IsPlaying(); }, TestVideoService::VideoSeconds));
    // Running off takes 0.2 seconds a unit. From about x -52.3 some 19.5 units are left, so
    // roughly 3.9 seconds.
    const float runOff = std::abs(-71.8f - tappedAt) * 0.2f;
    RunFor(0.9f);
    EXPECT_FLOAT_EQ(MouseX(), tappedAt) << "a second's pause first";
    // Together with the 0.9 seconds before, this ends a tenth of a second short of pause plus
    // run-off, so the mouse must still be out. The 0.3 seconds further down take it past the end.
    RunFor(runOff);
    ASSERT_TRUE(Mice().IsMouseOut());
    EXPECT_EQ(Mice().Mouse()->Skeleton->CurrentAnimation(), "Driving");
    RunFor(0.3f);
    EXPECT_FALSE(Mice().IsMouseOut()) << "at x -71.8 after " << runOff << " s more";
    ASSERT_TRUE(RunUntil([] { return CatHearts() > 0; }, 5));
    RunFor(2);
    EXPECT_EQ(CatHearts(), 5) << "half of the first draw's 10, paid once";

    // The next mouse's video pays once too: the double tap left no second handler behind.
    ASSERT_TRUE(RunUntil([] { return !Cafe<TestVideoUIController>().IsShowing; }, 5));
    // Brings the next mouse at once, without the 900-second wait.
    Mice().TriggerAdMouse();
    RunFor(4);
    // Straight to the mouse: by now the café's news may have opened over the lounge.
    PointerEvent tap;
    Mice().Mouse()->OnTapEnd(tap);
    ASSERT_TRUE(Service().IsPlaying());
    ASSERT_TRUE(RunUntil([] { return !Service().IsPlaying(); }, TestVideoService::VideoSeconds + 2));
    RunFor(8);
    // Five from each video. A handler left over from the double tap would have paid the second one
    // twice and made it 15.
    EXPECT_EQ(CatHearts(), 10);
}

TEST_F(LoungeTest, AVideoClosedEarlyExplainsAndTheMouseRunsOffEmptyHanded) {
    Open();
    ASSERT_TRUE(GoTo(MapID::Lounge));
    ASSERT_TRUE(AwaitMouse());
    RunFor(4);
    TapMouse();
    ASSERT_TRUE(Service().IsPlaying());
    const float tappedAt = MouseX();
    // Another feature's video ending leaves the mouse standing.
    Cafe<VideoPlayer>().OnFinish.Raise({VideoResult::Completed, true, "SOMEONE_ELSES_TAG"});
    RunFor(3);
    ASSERT_TRUE(Mice().IsMouseOut());
    EXPECT_FLOAT_EQ(MouseX(), tappedAt);

    Service().CloseVideoEarly();
    const auto& alert = Cafe<ModalDialogueController>().CurrentModalBase;
    ASSERT_NE(alert, nullptr);
    EXPECT_THAT(alert->Description, testing::HasSubstr("closed before the end"));
    // The pause plus time for 26 units, 6.2 seconds in all. The whole track is only 24.8 units
    // long, so this is enough from wherever the mouse was tapped.
    RunFor(1 + 26 * 0.2f);
    EXPECT_FALSE(Mice().IsMouseOut());
    EXPECT_EQ(CatHearts(), 0);
}

TEST_F(LoungeTest, LeavingTheLoungeTakesTheMouseAwayAndALateVideoPaysNothing) {
    for (const char* when : {"mid-run", "during the video", "during the run-off"}) {
        SCOPED_TRACE(when);
        Open();
        ASSERT_TRUE(GoTo(MapID::Lounge));
        ASSERT_TRUE(AwaitMouse());
        RunFor(4);
        const Ref<AdMouseBehaviour> mouse = Mice().Mouse();
        // Comparing with a std::string compares the text; two char pointers would compare
        // addresses.
        if (when != std::string("mid-run")) TapMouse();
        ASSERT_EQ(Service().IsPlaying(), when != std::string("mid-run"));
        if (when == std::string("during the run-off")) {
            Service().CloseVideoEarly();
            // Past the one-second pause and 0.2 seconds into the run-off, so the mouse is moving
            // again when the player leaves.
            RunFor(1.2f);
        }
        ASSERT_TRUE(GoTo(MapID::Cafe));
        Frames();
        EXPECT_FALSE(mouse);
        EXPECT_FALSE(Mice().IsMouseOut());
        // What would have ended the run, and a second clean-up, find nothing to do.
        Service().FinishVideo();
        Mice().CleanUpAdMouse();
        Mice().CleanUpAdMouse();
        // Longer than a full crossing, so a run or a reward still pending from before would have
        // shown itself by now.
        RunFor(RunSeconds + 2);
        EXPECT_EQ(CatHearts(), 0);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

// The doors

TEST_F(LoungeTest, TheEntranceIsHiddenBelowFiveThenWearsItsRenovationSignUntilTheLoungeOpens) {
    Open({.Level = 4, .FirstStationOpen = false});
    // Puts the opening at level 7, above the entrance's own level 5, which leaves levels 5 and 6
    // for the renovation sign.
    Data().CatStationInfoDB.GetByID("STATION_002")->LevelUnlocked = 7;
    auto& inventory = Cafe<InventoryManager>();
    // One point short of the next level, so the single point added later is what reveals the
    // entrance.
    inventory.ModifyCurrency(Currency::XP, static_cast<std::int64_t>(inventory.GetXPRequiredForNextLevel()) - 1);
    Frames();
    ASSERT_LT(inventory.GetPlayerLevel(), 5);
    EXPECT_TRUE(Entrance().IsHidden()) << "at level " << inventory.GetPlayerLevel();

    inventory.ModifyCurrency(Currency::XP, 1);
    ASSERT_TRUE(RunUntil([&] { return !Entrance().IsHidden(); }, 5));
    EXPECT_TRUE(NodeAt("LoungeEntrance/RenovationSign").IsActive());
    EXPECT_FALSE(NodeAt("LoungeEntrance/OpenSign").IsActive());
    EXPECT_FALSE(NodeAt("LoungeEntrance/NoHumansSign").IsActive());

    // Two taps within the note's life make one note, and neither opens the lounge.
    PointerEvent tap;
    Entrance().OnTapEnd(tap);
    const Ref<FloatyTextBehaviour> note = Entrance().FloatyText();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->Text(), "Opens at level 7");
    RunFor(1);
    Entrance().OnTapEnd(tap);
    // The same reference as before: a tap while the note is up must not replace it.
    EXPECT_EQ(Entrance().FloatyText(), note);
    RunFor(2);
    EXPECT_FALSE(note);
    Entrance().OnTapEnd(tap);
    EXPECT_TRUE(Entrance().FloatyText()) << "a new note once the first has gone";
    Frames(3);
    EXPECT_EQ(Maps().CurrentMapContext(), MapID::Cafe);

    while (inventory.GetPlayerLevel() < 7) {
        // The requirement is asked for again on each pass, as it belongs to the level just
        // reached.
        inventory.ModifyCurrency(Currency::XP, static_cast<std::int64_t>(inventory.GetXPRequiredForNextLevel()));
    }
    ASSERT_TRUE(RunUntil([] { return NodeAt("LoungeEntrance/OpenSign").IsActive(); }, 5));
    EXPECT_FALSE(NodeAt("LoungeEntrance/RenovationSign").IsActive());
    EXPECT_TRUE(NodeAt("LoungeEntrance/NoHumansSign").IsActive());
    EXPECT_TRUE(Entrance().IsAlert()) << "the first station waits to be opened";
}

TEST_F(LoungeTest, TheDoorsLeadBetweenTheMapsAndTheStairsLightUpForWhatWaitsUpstairs) {
    Open();
    EXPECT_FALSE(Entrance().IsAlert()) << "nothing to do in the lounge";
    // A cat finishing at a station while the café is shown.
    Cafe<StationManager>().OnLoungeActionsAvailable.Raise();
    EXPECT_TRUE(Entrance().IsAlert());

    PointerEvent tap;
    Entrance().OnTapEnd(tap);
    ASSERT_TRUE(RunUntil([] { return !Maps().IsMapContextTransitionInProgress(); }, 10));
    EXPECT_EQ(Maps().CurrentMapContext(), MapID::Lounge);
    EXPECT_FALSE(Entrance().IsAlert()) << "entering the lounge looks again";

    // Nothing stands in the lounge's doorway.
    auto& exit = *NodeAt("LoungeExit").GetComponent<CatLoungeExitBehaviour>();
    const float doorway = exit.GetNode().Position().x - 0.6f;  // The cells just left of the door's picture.
    EXPECT_FALSE(Cafe<NavigationManager>().IsGroundFree({doorway, 0.9f}));

    // The same event serves both taps, so only this flag can explain why the first does nothing
    // and the second leaves.
    tap.IsDragging = true;
    exit.OnTapEnd(tap);
    Frames(3);
    EXPECT_FALSE(Maps().IsMapContextTransitionInProgress()) << "a drag is not a tap";
    tap.IsDragging = false;
    exit.OnTapEnd(tap);
    ASSERT_TRUE(RunUntil([] { return !Maps().IsMapContextTransitionInProgress(); }, 10));
    EXPECT_EQ(Maps().CurrentMapContext(), MapID::Cafe);
}

TEST_F(LoungeTest, FiftyMovesBetweenTheMapsWithVisitsAndAQueueRunningLeaveEveryCatInOnePlace) {
    Open({.Cats = {"CAT_001", "CAT_003", "CAT_010", "CAT_004"}, .SecondsSinceLastMouse = 0});
    // Together with a last mouse at opening time this keeps the mouse out of the whole test.
    Tuning().AdMouseCadenceSeconds = 100000;
    auto& stations = Cafe<StationManager>();
    const auto station =
        std::ranges::find_if(stations.CatStations(), [](const auto& s) { return s->StationTag == "STATION_002"; });
    ASSERT_NE(station, stations.CatStations().end());
    // Both go to the same station: the first in the list plays there and the other waits its turn.
    for (const char* id : {"CAT_001", "CAT_003"}) (*station)->AssignCat(Cafe<WorldManager>().GetCatForItemID(id));
    const auto queue = (*station)->StationInstance()->AssignedCats;
    ASSERT_EQ(queue.size(), 2u);
    // A guest spends a visit with a café cat meanwhile: the first waiting guest who takes one of the two (a guest
    // may want a particular cat or trait).
    Ref<CustomerBehaviour> guest;
    std::shared_ptr<CatInstance> visitor;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& body :
                 NodeAt("CustomersRoot").GetComponentsInChildren<CustomerBehaviour>(Include::Active)) {
                if (!body->CustomerMind() || body->CustomerMind()->CurrentAction != CustomerAction::WaitForService)
                    continue;
                // The guest is selected before being asked about cats, and let go again if neither
                // suits.
                body->IsSelected = true;
                for (const char* id : {"CAT_010", "CAT_004"}) {
                    const auto cat = Cafe<WorldManager>().GetCatForItemID(id);
                    // Guest and cat are set together and only once, so a later guest cannot
                    // replace the pair.
                    if (!visitor && body->CanAssignCat(cat)) std::tie(guest, visitor) = std::pair{body, cat};
                }
                if (!visitor) body->IsSelected = false;
            }
            return bool(visitor);
        },
        240));
    guest->AssignCat(visitor);

    for (int move = 0; move < 50; ++move) {
        // Even moves go to the lounge and odd ones to the café, so the last, number 49, ends in
        // the café as the check below expects.
        ASSERT_TRUE(GoTo(move % 2 == 0 ? MapID::Lounge : MapID::Cafe)) << "move " << move;
        // Every seventh move stays four seconds, starting with the first. These long stays fall on
        // both maps in turn: 0 in the lounge, 7 in the café, 14 in the lounge.
        RunFor(move % 7 == 0 ? 4 : 0.5f);
    }
    ASSERT_EQ(Maps().CurrentMapContext(), MapID::Cafe);
    RunFor(3);

    std::map<std::string, std::vector<MapID>> bodies;
    // Inactive bodies count too, so a duplicate that is merely hidden is found as well.
    for (const Ref<CatBehaviour>& cat : NodeAt("CatsRoot").GetComponentsInChildren<CatBehaviour>(Include::Inactive))
        bodies[cat->Cat()->ItemID].push_back(MapContextManager::GetMapIDForPosition(cat->GetNode().Position()));
    // Read afresh, since the queue may have moved on during the fifty moves.
    const auto& playing = (*station)->StationInstance()->AssignedCats;
    for (const auto& [id, maps] : bodies) {
        SCOPED_TRACE(id);
        ASSERT_EQ(maps.size(), 1u) << "one body a cat";
        // Only the front of the queue has its body in the lounge; an empty queue means that no cat
        // belongs there.
        const bool atStation = !playing.empty() && playing.front() == id;
        EXPECT_EQ(maps[0], atStation ? MapID::Lounge : MapID::Cafe);
    }
    // Starts behind the front: cats still waiting for the station have no body on either map.
    for (std::size_t i = 1; i < playing.size(); ++i) EXPECT_FALSE(bodies.contains(playing[i])) << "waiting, unseen";
    for (const char* id : {"CAT_010", "CAT_004"}) EXPECT_TRUE(bodies.contains(id)) << id << " is still in the café";
    EXPECT_FALSE(Maps().IsMapContextTransitionInProgress());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Purrlane
