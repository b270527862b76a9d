/*
 * Drives the lounge's station animators through game frames and checks what they leave on the
 * nodes: sorting orders, skeleton animations, effects and the cat's place. The fixture opens a
 * café with two cats, makes a station from its template and runs the station's cat routine as a
 * task of a separate mind. A test usually goes from Make to Play, lets frames or seconds pass and
 * then calls Stop, which ends the task before the station rests. The station record, the mind and
 * the task handle are shared by the calls of one test, so a second Play reuses them for another
 * cat.
 */
#include <gmock/gmock.h>

#include <set>
#include <typeinfo>

#include "engine/core/files.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/factory.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "layout/lounge/cat_station_animator.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/cat_tree_animator.h"
#include "layout/lounge/feeding_station_animator.h"
#include "layout/lounge/karaoke_station_animator.h"
#include "layout/lounge/simple_station_animators.h"
#include "layout/lounge/whack_a_mouse_station_animator.h"
#include "layout/lounge/yarn_pile_animator.h"
#include "shell/app/audio_event.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "simulation/ai/ai_base.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {
namespace {

using testing::IsEmpty;

/// Where the stations of these tests stand: in the lounge, on its floor.
constexpr Vec2 StationPlace{-60, -1};

/// The café of a player with one cat, and the lounge's stations made one at a time from their templates. A station's
/// cat routine runs as a task of a mind of its own, the way the station's AI runs it.
class StationAnimatorsTest : public GameTest {
protected:
    // The world is filled before the café opens on it, and Record and Body find the cats by these
    // two ids. Both cats start at (1, -2), far from StationPlace, so a cat found on a station's
    // spot was put there by the routine.
    void SetUp() override {
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        WorldInstance world = ReturningWorld();
        for (const char* id : {"CAT_001", "CAT_003"}) {
            const auto cat = AddCat(world, id);
            cat->PositionX = 1;
            cat->PositionY = -2;
        }
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its cats.
        ASSERT_TRUE(OpenCafeOn(world));
    }

    /// A station of that kind standing at `place`, set up without a station body around it.
    template <class Animator>
    Ref<Animator> Make(const std::string& kind, Vec2 place = StationPlace) {
        const Ref<Node> node = Instantiate(kind, Scenes::Active().GetContainer());
        // The place has to be set before Setup, which already sorts the station by it.
        node->SetPosition(place);
        Frames();
        const Ref<Animator> animator = node->GetComponent<Animator>();
        animator->Setup({});
        return animator;
    }

    // The three lookups build on each other: the record leads to the cat's body, and the body's
    // animator to its rig. They dereference at once, so the id must be one that SetUp added.
    static std::shared_ptr<CatInstance> Record(const char* id) { return Get<WorldManager>().GetCatForItemID(id); }
    static CatBehaviour& Body(const char* id) { return *Record(id)->Behaviour.As<CatBehaviour>(); }
    static Rig& CatRig(const char* id) { return *Body(id).Animator()->SkeletonView; }

    /// Hands the cat to the station the way its mind does when the station takes it: it stays put and lets the
    /// station move it. Then the station's routine starts as a task.
    std::shared_ptr<AIBase::TaskEntry> Play(CatStationAnimator& station, const char* id) {
        // The cat's state is set before the routine starts, because RunTask carries the routine to
        // its first wait before it returns. Tests rely on this when they read the cat's place
        // right after Play, with no frame in between.
        const auto cat = Record(id);
        cat->IsAssignedToStation = true;
        CatAI& mind = *Body(id).CatMind();
        mind.TargetCatStation = _station;
        mind.SetCurrentAction(CatAction::InteractWithStation);
        // The separate mind acts for the body of the cat being played; a later Play with another
        // cat points it at that cat.
        _mind.Behaviour = Ref<BehaviourBase>(Body(id));
        return _task = _mind.RunTask(station.RunCatInteraction(cat));
    }
    /// What the station's AI does when the cat's turn ends: the task stops, then the station rests.
    void Stop(CatStationAnimator& station) {
        // The task goes first, since a routine still running could start another animation after
        // the station has gone to rest. The handle is kept, so _task can still be asked whether
        // the routine runs. Without an earlier Play there is no task and the station just rests.
        if (_task) _task->StopTask(false);
        station.StopCatInteraction();
    }

    std::shared_ptr<CatStationInstance> _station = std::make_shared<CatStationInstance>();
    // Members are destroyed from last to first, so the task handle goes before the mind that ran
    // the task.
    AIBase _mind;
    std::shared_ptr<AIBase::TaskEntry> _task;
};

// One sorting case. The order is -1000 times the height, offset included, minus 100 times x: a
// station at (10, -2) with an offset of -0.6 gets 2600 for its height of -2.6 and loses 1000 for
// its x of 10, which leaves 1600.
struct Order {
    const char* Case;
    Vec2 Place;
    Vec2 Offset;
    int Expected;
};

TEST_F(StationAnimatorsTest, AStationSortsAtItsBottomEdgeLowerAndFurtherLeftInFront) {
    // The expected values are written as the height's part and the sideways part. In the last case
    // the height is 0.25 - 0.01 = 0.24, so both parts are negative and the order is -277.
    const Order orders[] = {
        {"a hitbox 1.2 high", {10, -2}, {0, -0.6f}, 2600 - 1000},
        {"no offset", {10, -2}, {}, 2000 - 1000},
        {"both parts truncate toward zero", {-49.35f, -1.27f}, {}, 1270 + 4935},
        {"above the line and right of it", {0.37f, 0.25f}, {0, -0.01f}, -240 - 37},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.Case);
        // The yoga mat is a plain sprite: it alone takes the order.
        const auto mat = Make<YogaStationAnimator>("YogaStationAnimator", order.Place);
        mat->RefreshStationRenderOrder(order.Offset);
        Frames(2);
        EXPECT_EQ(mat->LastCalculatedSortingOrder(), order.Expected);
        EXPECT_EQ(mat->GetNode().GetComponentInChildren<SpriteRenderer>()->SortingOrder(), order.Expected)
            << "a later frame does not sort the sprite by its own picture";
        // The cat is drawn one step in front of the mat, whatever order the mat has.
        EXPECT_EQ(mat->GetSortingOrderForCat(), order.Expected + 1);
        Destroy(mat->GetNode());
        Frames();
    }
}

// Both stations stand at (10, -2), which gives 1000 without an offset and 1600 with one of -0.6.
// Layered has sprites below its skeleton, with the disabled one left alone, while Single has only
// the order of the skeleton itself.
TEST_F(StationAnimatorsTest, EachLayerOfASkeletonKeepsItsAuthoredOrderAsAnOffset) {
    LoadScene(R"({"children": [
        {"name": "Layered", "position": [10, -2], "components": {"CatStationAnimator": {"skeleton": "Skeleton", "catOrderOffset": 1}},
         "children": [{"name": "Skeleton", "components": {"Rig": {"order": 0}},
                       "children": [{"name": "Two", "components": {"SpriteRenderer": {"order": 2}}},
                                    {"name": "Five", "components": {"SpriteRenderer": {"order": 5}}},
                                    {"name": "Off", "components": {"SpriteRenderer": {"order": 9, "enabled": false}}}]}]},
        {"name": "Single", "position": [10, -2], "components": {"CatStationAnimator": {"skeleton": "Skeleton", "catOrderOffset": 3}},
         "children": [{"name": "Skeleton", "components": {"Rig": {"order": 4}}}]}]})",
              "Sorting");
    const auto layered = NodeAt("Layered").GetComponent<CatStationAnimator>();
    layered->Setup({});
    layered->RefreshStationRenderOrder({0, -0.6f});
    EXPECT_EQ(layered->SkeletonView->SortingOrder(), 1600);
    EXPECT_EQ(NodeAt("Layered/Skeleton/Two").GetComponent<SpriteRenderer>()->SortingOrder(), 1602);
    EXPECT_EQ(NodeAt("Layered/Skeleton/Five").GetComponent<SpriteRenderer>()->SortingOrder(), 1605);
    EXPECT_EQ(NodeAt("Layered/Skeleton/Off").GetComponent<SpriteRenderer>()->SortingOrder(), 9) << "not a layer";
    // The cat's order counts from the skeleton's own: 1600 + 1 here, and 1004 + 3 for Single
    // below.
    EXPECT_EQ(layered->GetSortingOrderForCat(), 1601);
    // Sorting again starts from the authored orders, not from the last sort.
    layered->RefreshStationRenderOrder({});
    // This is 1000 + 5; building on the last result would have given 1000 + 1605.
    EXPECT_EQ(NodeAt("Layered/Skeleton/Five").GetComponent<SpriteRenderer>()->SortingOrder(), 1005);

    const auto single = NodeAt("Single").GetComponent<CatStationAnimator>();
    single->Setup({});
    // No refresh has been called on this station: Setup alone sorted it, 1000 from its place plus
    // the authored 4.
    EXPECT_EQ(single->SkeletonView->SortingOrder(), 1004) << "a skeleton without children is its own layer";
    EXPECT_EQ(single->GetSortingOrderForCat(), 1007);
    // The scene uses the base animator itself, which logs this instead of starting an idle
    // animation.
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains("StartIdleAnimation Not Implemented!"));
}

// One row for each template. A type_info cannot be copied, so the row refers to the object typeid
// gives, which lives until the program ends.
struct Kind {
    const char* Template;
    const std::type_info& Animator;
    AudioEvent Selected;
    /// The station at rest, and while a cat plays (empty: the same, or a still).
    const char* Resting;
    // When empty, the check during play is skipped. Resting has no such exception at the start:
    // there an empty text is compared like any other.
    const char* Playing;
    // With 0, as for the placeholder, the cat is expected on the station's node itself.
    std::size_t Anchors;
};

TEST_F(StationAnimatorsTest, EachKindRestsPlaysWithItsCatAndRestsAgainWhenTheTurnEnds) {
    const Kind kinds[] = {
        {"FeedingStationAnimator", typeid(FeedingStationAnimator), AudioEvent::Station_001_Selected, "Empty", "Full",
         1},
        {"WhackAMouseStationAnimator", typeid(WhackAMouseStationAnimator), AudioEvent::Station_002_Selected, "Off", "",
         1},
        {"KaraokeStationAnimator", typeid(KaraokeStationAnimator), AudioEvent::Station_003_Selected, "Off", "On", 1},
        {"YarnPileAnimator", typeid(YarnPileAnimator), AudioEvent::Station_004_Selected, "Idle", "", 1},
        {"YogaStationAnimator", typeid(YogaStationAnimator), AudioEvent::Station_005_Selected, "", "", 1},
        {"CatTreeAnimator", typeid(CatTreeAnimator), AudioEvent::Station_006_Selected, "Idle", "Idle", 3},
        {"PlaceholderStationAnimator", typeid(PlaceholderStationAnimator), AudioEvent::NONE, "", "", 0},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.Template);
        const auto station = Make<CatStationAnimator>(kind.Template);
        ASSERT_TRUE(station);
        CatStationAnimator& animator = *station;
        // The station was asked for by its base type, so the class is read from the object behind
        // the reference; typeid of the handle would name the handle's type.
        const std::type_info& type = typeid(animator);
        EXPECT_EQ(type, kind.Animator);
        EXPECT_EQ(station->GetAudioEventForSelected(), kind.Selected);
        EXPECT_EQ(station->InteractingCatAnchors.size(), kind.Anchors);
        // A station that is a plain sprite has no skeleton and counts as playing an empty
        // animation.
        const auto playing = [&] { return station->SkeletonView ? station->SkeletonView->CurrentAnimation() : ""; };
        EXPECT_EQ(playing(), kind.Resting);

        Play(*station, "CAT_001");
        RunFor(1);
        EXPECT_TRUE(_task->Task.IsRunning());
        if (*kind.Playing) EXPECT_EQ(playing(), kind.Playing);
        const Vec2 spot = kind.Anchors ? station->InteractingCatAnchors[0]->Position() : station->GetNode().Position();
        // The yarn cat is left out because a pop-up ends with it at HiddenPosition, away from the
        // anchor.
        if (type != typeid(YarnPileAnimator)) {
            EXPECT_EQ(Body("CAT_001").GetNode().Position(), spot) << "the cat is on the station's spot";
        }
        RunFor(20);
        EXPECT_TRUE(_task->Task.IsRunning()) << "the routine goes on for as long as the turn lasts";

        Stop(*station);
        // Two seconds pass first, so the check looks at where the station settles and not at the
        // frame of the stop.
        RunFor(2);
        if (type != typeid(WhackAMouseStationAnimator)) EXPECT_EQ(playing(), kind.Resting);
        Destroy(station->GetNode());
        Frames();
    }
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "cat animations the rig lacks are only warnings";
}

TEST_F(StationAnimatorsTest, TheKaraokeNotesPlayOnlyWhileACatSings) {
    const auto stage = Make<KaraokeStationAnimator>("KaraokeStationAnimator");
    ASSERT_TRUE(stage->_musicNoteParticles);
    // A second without a cat comes first, since a particle system that started by itself would
    // have notes in the air by then.
    RunFor(1);
    EXPECT_EQ(stage->_musicNoteParticles->ParticleCount(), 0);
    Play(*stage, "CAT_001");
    RunFor(2);
    EXPECT_GT(stage->_musicNoteParticles->ParticleCount(), 0);
    Stop(*stage);
    // The stop ends the flow of new notes, not the ones already in the air, so the count is read
    // only after these seconds.
    RunFor(3);
    EXPECT_EQ(stage->_musicNoteParticles->ParticleCount(), 0) << "the last notes drift away";
}

TEST_F(StationAnimatorsTest, TheFeedingEffectShowsOnlyWhileTheCatEatsOrDrinksAndStoppingRestsTheBowlsAtOnce) {
    const auto bowls = Make<FeedingStationAnimator>("FeedingStationAnimator");
    Rig& effect = *bowls->EffectAnimation;
    EXPECT_EQ(effect.GetNode().LocalPosition(), FeedingStationAnimator::OffPosition) << "parked from the set-up on";
    EXPECT_EQ(effect.CurrentAnimation(), "Off");
    EXPECT_GT(effect.SortingOrder(), bowls->GetSortingOrderForCat() + 2) << "over the cat's head";
    // The new offset adds 600 to the station's order and to the cat's with it. An effect that kept
    // its old order would now be drawn behind the cat.
    bowls->RefreshStationRenderOrder({0, -0.6f});
    EXPECT_GT(effect.SortingOrder(), bowls->GetSortingOrderForCat() + 2) << "and still there after the station sorts";

    Play(*bowls, "CAT_001");
    bool ate = false, drank = false;
    // These 2700 single frames give the cat time for both food and water. Place and animation are
    // compared in each one, because the effect must leave and reach its parking place in the same
    // frame in which its animation changes.
    for (int frame = 0; frame < 30 * 90; ++frame) {
        Frames();
        const std::string shown = effect.CurrentAnimation();
        const bool parked = effect.GetNode().LocalPosition() == FeedingStationAnimator::OffPosition;
        ate |= shown == "Eating";
        drank |= shown == "Drinking";
        ASSERT_EQ(parked, shown == "Off") << "at frame " << frame;
    }
    EXPECT_TRUE(ate && drank);

    // Stopped in the middle of a meal: the bowls are empty and the crumbs gone in the same frame.
    ASSERT_TRUE(RunUntil([&] { return effect.CurrentAnimation() == "Eating"; }, 60));
    RunFor(1);
    Stop(*bowls);
    EXPECT_EQ(bowls->SkeletonView->CurrentAnimation(), "Empty");
    EXPECT_EQ(effect.CurrentAnimation(), "Off");
    EXPECT_EQ(effect.GetNode().LocalPosition(), FeedingStationAnimator::OffPosition);
    // A step left over from the meal would have turned the effect on again within these ten
    // seconds.
    RunFor(10);
    EXPECT_EQ(effect.CurrentAnimation(), "Off") << "nothing of the meal runs on";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StationAnimatorsTest, AYarnCatMeowsOnceForItsLengthButSleepsAWhileThenHidesUnderTheYarn) {
    const auto basket = Make<YarnPileAnimator>("YarnPileAnimator");
    // Playing and stopping leaves the cat assigned to the basket with no routine running, so PopUp
    // can then be run and timed alone.
    Play(*basket, "CAT_001");
    Stop(*basket);
    const Rig& rig = CatRig("CAT_001");
    const auto length = [&](const std::string& name) { return rig.LengthOf("Yarn Basket/" + name); };
    std::set<std::string> played;
    // Runs one pop-up to its end and returns the game seconds it took. The condition given to
    // RunUntil also notes the cat's animation at each check; the set is cleared first, so
    // afterwards it holds the animations of this pop-up alone.
    const auto popUp = [&](const char* group) {
        const double start = Time::Now();
        played.clear();
        const auto task = _mind.RunTask(basket->PopUp(Record("CAT_001"), group));
        EXPECT_EQ(basket->SkeletonView->CurrentAnimation(), "Movement") << "the yarn stirs as the cat dives in";
        EXPECT_TRUE(RunUntil(
            [&] {
                played.insert(rig.CurrentAnimation());
                return !task->Task.IsRunning();
            },
            20));
        return static_cast<float>(Time::Now() - start);
    };

    const float meow = popUp("Meow");
    // The enter clip is cut short by 0.05, while the other two run in full. Clips of 0.5, 1 and
    // 0.5 would make 1.95 seconds; the tolerance of 0.15 leaves room for whole frames.
    const float meowLength = length("Meow_Enter") - 0.05f + length("Meow") + length("Meow_Exit");
    ASSERT_GT(length("Meow"), 0) << "the cat rig has the basket's animations";
    EXPECT_NEAR(meow, meowLength, 0.15f);
    EXPECT_EQ(Body("CAT_001").GetNode().Position(), YarnPileAnimator::HiddenPosition);

    EXPECT_TRUE(played.contains("Yarn Basket/Meow"));
    // Taking off the enter and exit clips leaves the sleep itself, which lasts between 3 and 11
    // seconds whatever the clip's length. With both clips at 0.5, a pop-up of 6.95 seconds means a
    // sleep of 6.
    const float sleep = popUp("Sleep") - (length("Sleep_Enter") - 0.05f) - length("Sleep_Exit");
    EXPECT_GE(sleep, 3 - 0.1f);
    EXPECT_LE(sleep, 11 + 0.15f);
    EXPECT_TRUE(played.contains("Yarn Basket/Sleep"));
    EXPECT_FALSE(played.contains("Yarn Basket/Meow"));
    EXPECT_EQ(Body("CAT_001").GetNode().Position(), YarnPileAnimator::HiddenPosition);
}

TEST_F(StationAnimatorsTest, ACatTreeRemembersItsLastCatOnTheRoofAndTheNextCatFirstJumpsDown) {
    const auto tree = Make<CatTreeAnimator>("CatTreeAnimator");
    Play(*tree, "CAT_001");
    ASSERT_TRUE(RunUntil([&] { return tree->OnRoof(); }, 240));
    // The flag alone does not say that the cat has arrived, so the test waits until it stands on
    // the third anchor, the roof's. The wait also ends if the routine does.
    ASSERT_TRUE(RunUntil(
        [&] {
            return !_task->Task.IsRunning() ||
                   Body("CAT_001").GetNode().Position() == tree->InteractingCatAnchors[2]->Position();
        },
        10));
    Stop(*tree);
    EXPECT_TRUE(tree->OnRoof()) << "kept for the next cat";

    // The tree still counts as having a cat on its roof, yet the new cat is placed on the first
    // anchor at once, before any frame passes.
    Play(*tree, "CAT_003");
    const Vec2 main = tree->InteractingCatAnchors[0]->Position();
    EXPECT_EQ(Body("CAT_003").GetNode().Position(), main) << "a new cat starts at the foot";
    ASSERT_TRUE(RunUntil([&] { return !tree->OnRoof(); }, 20)) << "its first move is the jump down";
    EXPECT_FALSE(tree->Inside());
    // The flag may clear before the jump is over, so the cat gets four more seconds to land.
    RunFor(4);
    EXPECT_EQ(Body("CAT_003").GetNode().Position(), main) << "which lands where it began";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StationAnimatorsTest, AMealPausedWhileTheLoungeIsHiddenGoesOnWhereItStoppedAfterTheSwitchBack) {
    MapContextManager& maps = Cafe<MapContextManager>();
    maps.RequestContextSwitch(MapID::Lounge);
    ASSERT_TRUE(RunUntil([&] { return !maps.IsMapContextTransitionInProgress(); }, 10));
    const auto bowls = Make<FeedingStationAnimator>("FeedingStationAnimator");
    // This mind belongs to no station body, so it is registered by hand; otherwise the switch
    // would not pause its tasks and the meal would run on behind the café.
    Cafe<MapContextSwitchableManager>().RegisterForMapContextSwitching(Ref<IMapContextSwitchable>(_mind), 0);
    Play(*bowls, "CAT_001");
    Rig& effect = *bowls->EffectAnimation;
    ASSERT_TRUE(RunUntil([&] { return effect.CurrentAnimation() == "Eating"; }, 60));

    // The café is shown: the mind's tasks pause, and the station hides its animator as it does while the café shows.
    maps.RequestContextSwitch(MapID::Cafe);
    ASSERT_TRUE(RunUntil([&] { return !maps.IsMapContextTransitionInProgress(); }, 10));
    bowls->GetNode().SetActive(false);
    // A routine that was not paused would be past its meal after a minute.
    RunFor(60);
    EXPECT_TRUE(_task->Task.IsRunning());
    EXPECT_EQ(effect.CurrentAnimation(), "Eating") << "the meal waits, half eaten";

    // The animator is active again before the lounge returns, so the resumed routine finds it
    // ready.
    bowls->GetNode().SetActive(true);
    maps.RequestContextSwitch(MapID::Lounge);
    ASSERT_TRUE(RunUntil([&] { return !maps.IsMapContextTransitionInProgress(); }, 10));
    // The meal itself ends (the effect goes off) before the cat turns to the water: had the hiding ended the meal's
    // routine, the effect would go straight from the food to the water.
    std::vector<std::string> seen{effect.CurrentAnimation()};
    ASSERT_TRUE(RunUntil(
        [&] {
            // Only changes are added, so a long stretch of eating counts once and a skipped Off
            // would show as a missing entry.
            if (seen.back() != effect.CurrentAnimation()) seen.push_back(effect.CurrentAnimation());
            return seen.back() == "Drinking";
        },
        30));
    EXPECT_THAT(seen, testing::ElementsAre("Eating", "Off", "Drinking"));
    EXPECT_TRUE(_task->Task.IsRunning());
    Stop(*bowls);
    EXPECT_EQ(effect.GetNode().LocalPosition(), FeedingStationAnimator::OffPosition);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Purrlane
