/*
 * Exercises the entities of the world in a running café: their moves, touches, shadows and
 * sorting, the split into two maps, and the door. The fixture opens the café for each test; scenes
 * written as JSON are then loaded on top of it where needed, and small probe classes count or
 * write down what reaches them. A move runs from BeginMoveToPoint through the frames to the
 * arrival event, which the probe entity counts and its mind hears of. A map switch runs behind the
 * loading cover, tells registered listeners by priority, and hides what belongs to the other map.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game_support/game_test.h"
#include "game_support/maps_installer.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/item_instance.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "simulation/ai/ai_base.h"
#include "simulation/animation/animator_base.h"
#include "simulation/entities/door_behaviour.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_agent.h"
#include "simulation/navigation/navigation_grid.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/widgets/shadow_behaviour.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

/// A world entity that counts what reaches it.
class TestEntity : public BehaviourBase {
public:
    using BehaviourBase::FollowPath;
    void OnTapStart(PointerEvent& event) override { Heard.push_back("tap start"); }
    void OnTapEnd(PointerEvent& event) override { Heard.push_back("tap end"); }
    void OnBeginDrag(PointerEvent& event) override { Heard.push_back("drag start"); }
    // Folds a run of drag events into one entry, so the expected list doesn't depend on how many
    // frames the drag lasts.
    void OnDrag(PointerEvent& event) override {
        if (Heard.empty() || Heard.back() != "drag") Heard.push_back("drag");
    }
    void OnEndDrag(PointerEvent& event) override { Heard.push_back("drag end"); }
    void Awake() override {
        BehaviourBase::Awake();
        OnDestinationReached.Subscribe(this, [this] { ++Arrivals; });
    }

    std::vector<std::string> Heard;
    int Arrivals = 0;
};
REGISTER_COMPONENT(TestEntity);

/// A cat's skeleton, sorted by the world.
class HeldAnimator : public AnimatorBase {
    void Start() override {
        // The rig serves both as the skeleton and as the renderer whose sorting order is checked;
        // both fields are filled before startup is announced.
        SkeletonView = GetNode().GetComponent<Rig>();
        BaseRenderer = SkeletonView;
        ReadyForStartup();
    }
};
REGISTER_COMPONENT(HeldAnimator);

/// A mind that counts its ticks and arrivals.
class CountingAI : public AIBase {
public:
    void Tick(float deltaTime) override { ++Ticks; }
    void BehaviourHasReachedTarget() override { ++Arrivals; }

    int Ticks = 0;
    int Arrivals = 0;
};

/// Counts its steps, one a frame.
Routine Steps(std::shared_ptr<int> steps) {
    // Runs without end, so only whoever runs it can stop it. The coroutine keeps its own share of
    // the counter, which lets a test read the total after the entity and its tasks are gone.
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

/// A listener of map switches that writes down what it hears, and what map was current then.
class Listener : public Object, public IMapContextSwitchable {
public:
    // Keeps references to the list and the manager, so both have to outlive the listener; in the
    // test the list is declared first and is therefore destroyed last.
    Listener(std::string name, std::vector<std::string>& heard, MapContextManager& maps)
        : _name(std::move(name)), _heard(heard), _maps(maps) {}

    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override {
        // Writes the current map, not targetMapID, to prove that the context has already changed
        // when the notice comes.
        _heard.push_back(_name + " " + EnumName(_maps.CurrentMapContext()));
        if (OnShown) OnShown();
    }
    void OnMapContextSwitchCompleted(MapID targetMapID) override { _heard.push_back(_name + " done"); }

    std::function<void()> OnShown;

private:
    std::string _name;
    std::vector<std::string>& _heard;
    MapContextManager& _maps;
};

/// A listener that takes frames of its own, as the room's floors and walls do.
class SlowListener : public Listener {
public:
    using Listener::Listener;
    // With true, the manager awaits the routine below before it tells the next listener; the order
    // test sees this in low being heard after middle's half second.
    bool ShouldWaitForContextSwitch() const override { return true; }
    Routine OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID) override {
        co_await Seconds(0.5f);
        OnMapContextSwitchLoadingScreenShown(targetMapID);
    }
};

/// The café, started up as a new player finds it, with its cover lifted.
class EntitiesTest : public GameTest {
protected:
    // ASSERT macros can't be used in a constructor, as they return a void expression. A café that
    // fails to open is therefore reported, but the test body still runs.
    EntitiesTest() {
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        SignInLocally();
        EXPECT_TRUE(OpenCafe());
    }

    static MapContextManager& Maps() { return Cafe<MapContextManager>(); }
    static LoadingScreenUI& Cover() { return Cafe<LoadingScreenUI>(); }

    /// Entities of the test, in the café's container.
    void AddEntities(std::string_view children) {
        // The argument is the inside of a JSON array: objects parted by commas, without the
        // brackets. They hang under a root named Entities, the prefix that At() puts before each
        // name.
        LoadScene(std::string(R"({"name": "Entities", "children": [)") + std::string(children) + "]}", "Entities",
                  LoadMode::Additive);
        // Lets the new components wake and start before a test touches them.
        Frames();
    }
    static TestEntity& Entity(std::string_view name) { return *At(name).GetComponent<TestEntity>(); }
    static Node& At(std::string_view name) { return NodeAt("Entities/" + std::string(name)); }

    void SwitchTo(MapID map) {
        Maps().RequestContextSwitch(map);
        // Returns once the transition is over, so callers can check the new map's state at once. A
        // timeout fails the test but leaves only this helper.
        ASSERT_TRUE(RunUntil([] { return !Maps().IsMapContextTransitionInProgress(); }, 10));
    }
};

TEST_F(EntitiesTest, TheSeparatorDividesTheMapsAndItsOwnLineIsTheLounge) {
    const float line = MapContextManager::MapContextSeparationPoint().x;
    EXPECT_FLOAT_EQ(line, -30) << "set by the scene's separator";
    struct Case {
        float X;
        MapID Map;
    };
    // The line itself counts as lounge: -30 and -30.001 give the lounge, -29.999 the café.
    for (const auto& [x, map] : {Case{line, MapID::Lounge}, Case{line + 0.001f, MapID::Cafe},
                                 Case{line - 0.001f, MapID::Lounge}, Case{0, MapID::Cafe}, Case{-60, MapID::Lounge}}) {
        EXPECT_EQ(MapContextManager::GetMapIDForPosition(x, 3), map) << x;
        ItemInstance record;
        record.PositionX = x;
        EXPECT_EQ(record.GetMapID(), map) << "a saved record follows the same rule at " << x;
    }
}

TEST_F(EntitiesTest, ListenersHearASwitchBehindTheCoverInOrderOfPriority) {
    std::vector<std::string> heard;
    auto& listeners = Cafe<MapContextSwitchableManager>();
    Listener low("low", heard, Maps()), high("high", heard, Maps()), joiner("joiner", heard, Maps());
    SlowListener middle("middle", heard, Maps());
    // Registered from lowest to highest priority, the reverse of the expected calls, so the order
    // heard can't come from registration.
    listeners.RegisterForMapContextSwitching(&low, 0);
    listeners.RegisterForMapContextSwitching(&middle, 6);
    listeners.RegisterForMapContextSwitching(&high, 12);
    // A second registration only warns, and keeps the first priority.
    listeners.RegisterForMapContextSwitching(&low, 20);
    EXPECT_THAT(Logged(LogType::Warning),
                testing::Contains("IMapContextSwitchable already registered! Sorry for yelling!"));
    // One who joins during the notices is told in the same pass, after everyone else, whatever its priority.
    high.OnShown = [&] {
        EXPECT_TRUE(Cover().IsShowing);
        listeners.RegisterForMapContextSwitching(&joiner, 100);
        // Joins once only: the later switch back to the café would otherwise register it again.
        // This comes last because clearing the function destroys the captures it is running on.
        high.OnShown = nullptr;
    };

    // The first request starts the switch. The second follows directly and the third comes in the
    // middle of the transition, so both ways of asking too early are covered.
    Maps().RequestContextSwitch(MapID::Lounge);
    Maps().RequestContextSwitch(MapID::Cafe);
    Frames();
    EXPECT_TRUE(Maps().IsMapContextTransitionInProgress());
    Maps().RequestContextSwitch(MapID::Cafe);
    ASSERT_TRUE(RunUntil([] { return !Maps().IsMapContextTransitionInProgress(); }, 10));
    EXPECT_FALSE(Cover().IsShowing);
    // The requests during the switch are dropped: one switch, to the lounge, which the listeners already see.
    EXPECT_THAT(heard, ElementsAre("high Lounge", "middle Lounge", "low Lounge", "joiner Lounge", "joiner done",
                                   "high done", "middle done", "low done"));
    EXPECT_EQ(Maps().CurrentMapContext(), MapID::Lounge);

    // From then on the joiner has its place by priority, and one who leaves hears no more.
    heard.clear();
    listeners.DeregisterForMapContextSwitching(&middle);
    SwitchTo(MapID::Cafe);
    // Here low still comes after high, so it kept priority 0; with 20 it would stand before high
    // at 12.
    EXPECT_THAT(heard, ElementsAre("joiner Cafe", "high Cafe", "low Cafe", "joiner done", "high done", "low done"));
    // The listeners live on the test's stack, so they leave before it ends; otherwise the manager
    // would be left holding pointers to destroyed objects.
    listeners.DeregisterForMapContextSwitching(&low);
    listeners.DeregisterForMapContextSwitching(&high);
    listeners.DeregisterForMapContextSwitching(&joiner);
}

TEST_F(EntitiesTest, EntitiesOfTheOtherMapAreHiddenAndUntouchableButNotThoseNotYetPlaced) {
    const std::string box = R"("BoxCollider": {"size": [1, 1], "offset": [0, 0.5]})";
    // Waiting stands at x 0.005, not quite 0, so the rule for entities not yet placed has to work
    // with a tolerance; Cat at 1.5 is plainly inside the café.
    AddEntities(
        R"({"name": "Cat", "position": [1.5, -1], "components": {"TestEntity": {}, )" + box +
        R"(}, "children": [{"name": "Body", "components": {"SpriteRenderer": {"sprite": "Widgets/shadow"}}}]},
                   {"name": "Waiting", "position": [0.005, 0], "components": {"TestEntity": {}, )" +
        box + R"(}, "children": [{"name": "Body", "components": {"SpriteRenderer": {"sprite": "Widgets/shadow"}}}]})");
    const auto shown = [](std::string_view entity) {
        Node& node = At(entity);
        return std::pair{node.Find("Body")->GetComponent<SpriteRenderer>()->IsEnabled(),
                         node.GetComponent<Collider>()->IsEnabled()};
    };
    SwitchTo(MapID::Lounge);
    EXPECT_EQ(shown("Cat"), std::pair(false, false));
    EXPECT_EQ(shown("Waiting"), std::pair(true, true)) << "at x 0 it has not been placed";
    SwitchTo(MapID::Cafe);
    EXPECT_EQ(shown("Cat"), std::pair(true, true));

    // The café's own door hides in the lounge too.
    SwitchTo(MapID::Lounge);
    EXPECT_FALSE(NodeAt("CafeDoor/DoorAnimator/Door").GetComponent<SpriteRenderer>()->IsEnabled());
    SwitchTo(MapID::Cafe);
    EXPECT_TRUE(NodeAt("CafeDoor/DoorAnimator/Door").GetComponent<SpriteRenderer>()->IsEnabled());
}

TEST_F(EntitiesTest, AStraightMoveKeepsItsPaceAndArrivesOnce) {
    AddEntities(R"({"name": "Cat", "position": [1, -1], "components": {"TestEntity": {}}})");
    TestEntity& cat = Entity("Cat");
    struct Case {
        MovementType Type;
        // PerSecond is the pace expected with Modifier already applied, so the 1.2 of the crawl
        // holds for its modifier of 2.
        float Modifier, PerSecond;
    };
    for (const auto& [type, modifier, perSecond] :
         {Case{MovementType::Run, 1, 2.1f}, Case{MovementType::Crawl, 2, 1.2f}, Case{MovementType::Walk, 1, 1}}) {
        cat.GetNode().SetPosition({1, -1});
        cat.Arrivals = 0;
        cat.BeginMoveToPoint({6, -1}, type, false, modifier);
        EXPECT_FALSE(cat.HasReachedTarget);
        // One second is 30 frames, and the step taken in the call makes 31: a run gets to 1 + 2.1
        // * 31 / 30 = 3.17, a walk to 2.03.
        RunFor(1);
        // The first step is taken at once, in the call.
        EXPECT_NEAR(cat.GetNode().Position().x, 1 + perSecond * 31 / 30, 0.01f) << EnumName(type);
        ASSERT_TRUE(RunUntil([&] { return cat.HasReachedTarget; }, 10));
        RunFor(0.5f);
        EXPECT_NEAR(glm::distance(cat.GetNode().Position(), Vec2(6, -1)), 0, 1e-5f);
        EXPECT_EQ(cat.Arrivals, 1);
    }

    // A point in the lounge is refused: the move under way stops there, and no arrival follows.
    cat.BeginMoveToPoint({1, -1}, MovementType::Run);
    RunFor(0.5f);
    // Its x of -40 lies beyond the separator at -30, so it belongs to the lounge.
    cat.BeginMoveToPoint({-40, -1});
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains("Navigation agent in different map from destination!"));
    const Vec2 stopped = cat.GetNode().Position();
    RunFor(1);
    EXPECT_EQ(cat.GetNode().Position(), stopped);
    EXPECT_FALSE(cat.HasReachedTarget) << "it keeps what the stopped move left";
    EXPECT_EQ(cat.Arrivals, 1);

    // Cancelled, it stands still and reports nothing either.
    cat.BeginMoveToPoint({6, -1});
    RunFor(0.3f);
    cat.CancelMove();
    const Vec2 cancelled = cat.GetNode().Position();
    RunFor(1);
    EXPECT_EQ(cat.GetNode().Position(), cancelled);
    // Still the one arrival of the last pass through the loop: neither the refused nor the
    // cancelled move added to it.
    EXPECT_EQ(cat.Arrivals, 1);
}

TEST_F(EntitiesTest, ThePathFollowerSwingsOntoItsPointAndEndsExactlyAtTheDestination) {
    AddEntities(R"({"name": "Cat", "position": [-2, -2], "components": {"TestEntity": {}}})");
    TestEntity& cat = Entity("Cat");
    // The path has one point, (1, -2), and the exact destination lies a little past it and to the
    // side, so the walker has to turn for the last stretch.
    cat.StartRoutine(cat.FollowPath({{1, -2}}, {1.1f, -2.05f}, MovementType::Walk, 1));
    float steered = 0;
    // The correction, in degrees, turns a heading read in radians, so the walker swings round at once. Were both in
    // one unit, it would turn 57 times slower and circle the point for ever.
    while (!cat.HasReachedTarget && steered < 10) {
        Frames();
        steered += 1.0f / 30;
    }
    // The way of 3 units takes 3 s, which leaves 1.5 s for the swing.
    EXPECT_LT(steered, 4.5f) << "3 units at 1 a second, and a swing";
    EXPECT_NEAR(glm::distance(cat.GetNode().Position(), Vec2(1.1f, -2.05f)), 0, 1e-5f);
    RunFor(1);
    EXPECT_EQ(cat.Arrivals, 1);
}

TEST_F(EntitiesTest, AWalkerWithAnAgentFollowsItsPathAndHoldsTheCellsWhereItStops) {
    // A café floor of 10 by 6 cells of 0.4 with its corner at (0, -4), open in columns 2 to 7 and rows 1 to 4.
    LoadScene(R"({"roots": [
        {"name": "Floor", "components": {"MapsInstaller": {"cafeGrid": "CafeGrid", "loungeGrid": "LoungeGrid",
            "cafeWorld": "CafeWorld", "loungeWorld": "LoungeWorld", "waitingArea": "WaitingArea",
            "cafeCamera": "CafeCamera", "loungeCamera": "LoungeCamera", "cafeFurniture": "CafeRules",
            "loungeFurniture": "LoungeRules", "cafeAreas": "CafeAreas", "loungeAreas": "LoungeAreas"}}},
        {"name": "CafeRules", "components": {"FurnitureBounds": {}}}, {"name": "LoungeRules", "components": {"FurnitureBounds": {}}},
        {"name": "CafeAreas", "components": {"ExpansionDefinitions": {}}, "children": [
          {"name": "First", "position": [2, -2.8], "size": [2.6, 1.8], "components": {"ExpansionArea": {"ID": "0"}}}]},
        {"name": "LoungeAreas", "components": {"ExpansionDefinitions": {"MapContext": "Lounge"}}, "children": [
          {"name": "Lounge", "position": [-48.8, -3], "size": [1.6, 1.2], "components": {"ExpansionArea": {"ID": "10"}}}]},
        {"name": "CafeCamera", "size": [8, 10], "components": {"CameraBounds": {}}},
        {"name": "LoungeCamera", "position": [-50, 0], "size": [8, 10], "components": {"CameraBounds": {"MapContext": "Lounge"}}},
        {"name": "CafeGrid", "position": [0, -4], "pivot": [0, 0], "size": [4.2, 2.6],
         "components": {"NavigationGrid": {"CellParent": "CafeCells"}}, "children": [{"name": "CafeCells"}]},
        {"name": "CafeWorld", "position": [2, -2.8], "size": [2.6, 1.8], "components": {"WorldBounds": {}}},
        {"name": "WaitingArea", "position": [0.6, -2.8], "size": [0.5, 0.9], "components": {"WaitingAreaBounds": {}}},
        {"name": "LoungeGrid", "position": [-50, -4], "pivot": [0, 0], "size": [2.6, 2.2],
         "components": {"NavigationGrid": {"CellParent": "LoungeCells"}}, "children": [{"name": "LoungeCells"}]},
        {"name": "LoungeWorld", "position": [-48.8, -3], "size": [1.6, 1.2], "components": {"WorldBounds": {}}},
        {"name": "Walker", "position": [1.0, -3.4], "components": {"TestEntity": {}, "NavigationAgent": {"AgentSize": [1.4, 1.4]}}}
    ]})",
              "Floor", LoadMode::Additive);
    Frames();
    // Taken from the Floor scene's own container, so it answers for the test's grids and not for
    // those of the café.
    NavigationManager& navigation = *Scenes::Find("Floor")->GetContainer().Resolve<NavigationManager>();
    navigation.RefreshCurrentBounds();
    EXPECT_EQ(navigation.GetDoorPosition(), NodeAt("CafeDoor").Position()) << "customers come in at the cafe's door";
    NavigationGrid& grid = *NodeAt("CafeGrid").GetComponent<NavigationGrid>();
    TestEntity& cat = *NodeAt("Walker").GetComponent<TestEntity>();
    const Ref<NavigationAgent> agent = NodeAt("Walker").GetComponent<NavigationAgent>();
    // With an agent in place, BeginMoveToPoint plans over the grid; without one, as in the
    // straight-move test, it heads directly for the point.
    cat.NavigationAgent = agent;
    // Looks up the cell under a point, so the point has to lie on the grid. For (1.0, -3.4),
    // measured from the corner, that is 1.0 / 0.4 = 2.5 and 0.6 / 0.4 = 1.5: column 2, row 1, the
    // first open cell.
    const auto state = [&grid](Vec2 point) { return grid.GetCellForPoint(point)->NavigationState; };

    cat.RefreshNavigation();
    EXPECT_EQ(state({1.0f, -3.4f}), NavigationState::Reserved);
    cat.BeginMoveToPoint({2.5f, -2.5f});
    EXPECT_FALSE(cat.HasReachedTarget);
    EXPECT_EQ(state({1.0f, -3.4f}), NavigationState::Walkable) << "it lets go of where it stood";
    const Vec2 destination = agent->PeekDestination();
    // The agent may end on a cell near the requested point rather than on the point itself; 0.4 is
    // the width of one cell.
    EXPECT_LT(glm::distance(destination, Vec2(2.5f, -2.5f)), 0.4f);
    EXPECT_EQ(state(destination), NavigationState::Reserved) << "and holds where it is heading";
    ASSERT_TRUE(RunUntil([&] { return cat.HasReachedTarget; }, 10));
    EXPECT_NEAR(glm::distance(cat.GetNode().Position(), destination), 0, 1e-5f);
    RunFor(0.5f);
    EXPECT_EQ(cat.Arrivals, 1);

    // Forced, it goes straight back; cancelled on the way, it lets go of where its path ended.
    cat.BeginMoveToPoint({1.0f, -3.4f}, MovementType::Run, true);
    // Long enough to leave, too short to arrive: at 2.1 a second it covers about 1.3 of some 1.8
    // units.
    RunFor(0.6f);
    cat.CancelMove();
    const Vec2 stopped = cat.GetNode().Position();
    EXPECT_EQ(state(destination), NavigationState::Walkable);
    EXPECT_EQ(state(stopped), NavigationState::Reserved) << "cancelled, it holds where it stands";

    // From a blocked cell it steps straight to the nearest open one: that step arrives, and then the whole move.
    cat.GetNode().SetPosition({0.1f, -3.9f});
    cat.MoveToClosestFreeSpace();
    // One arrival from the first move, none from the cancelled one, and two here make 3.
    ASSERT_TRUE(RunUntil([&] { return cat.Arrivals == 3; }, 10));
    EXPECT_TRUE(cat.HasReachedTarget);
    EXPECT_EQ(state(cat.GetNode().Position()), NavigationState::Reserved);
    RunFor(0.5f);
    EXPECT_EQ(cat.Arrivals, 3);
}

TEST_F(EntitiesTest, AnEntitysMindTicksWithItHearsItsArrivalsAndPausesWhileItsMapIsAway) {
    AddEntities(R"({"name": "Cat", "position": [1, -1], "components": {"TestEntity": {}}})");
    TestEntity& cat = Entity("Cat");
    auto& listeners = Cafe<MapContextSwitchableManager>();
    cat.AI = Scenes::Active().GetContainer().New<CountingAI>();
    auto& ai = static_cast<CountingAI&>(*cat.AI);
    // The link goes both ways: the entity ticks its mind and reports arrivals to it, while the
    // mind needs its entity to tell whose map is away.
    ai.Behaviour = cat;
    // The pause depends on hearing map switches, so the mind is registered as a listener like the
    // others.
    listeners.RegisterForMapContextSwitching(&ai, 0);
    const auto steps = std::make_shared<int>(0);
    ai.RunTask(Steps(steps));

    Frames(3);
    EXPECT_EQ(ai.Ticks, 3);
    cat.BeginMoveToPoint({1.2f, -1});
    ASSERT_TRUE(RunUntil([&] { return cat.HasReachedTarget; }, 10));
    EXPECT_EQ(ai.Arrivals, 1);

    SwitchTo(MapID::Lounge);
    // Read after the switch is over, so steps taken before the pause don't blur the comparison.
    const int paused = *steps;
    Frames(5);
    EXPECT_EQ(*steps, paused) << "a café cat's tasks wait while the lounge is shown";
    SwitchTo(MapID::Cafe);
    Frames(2);
    EXPECT_GT(*steps, paused);

    // With its body gone, its tasks end, and the switches go on without it.
    Destroy(Ref<Node>(At("Cat")));
    Frames();
    // From here on only the shared counter is read: the entity is destroyed, while the test still
    // holds its share of the count.
    const int ended = *steps;
    SwitchTo(MapID::Lounge);
    SwitchTo(MapID::Cafe);
    Frames(3);
    EXPECT_EQ(*steps, ended);
}

TEST_F(EntitiesTest, ACatInArmsSortsByTheOneWhoHoldsIt) {
    AddEntities(R"({"name": "Customer", "position": [0.5, 2], "components": {"TestEntity": {}}},
                   {"name": "Cat", "position": [1, -1], "components": {"Rig": {"rig": "cat", "skin": "003"}, "HeldAnimator": {}}})");
    const auto cat = At("Cat").GetComponent<HeldAnimator>();
    Frames(2);
    EXPECT_EQ(cat->BaseRenderer->SortingOrder(), AnimatorBase::CalculateSortingOrderFromCoordinate({1, -1}));
    // The sorting coordinate now comes from the customer at (0.5, 2), though the cat's node stays
    // at (1, -1); the offset of 3 is then added to that order.
    cat->ReferenceBehaviour = Entity("Customer");
    cat->OffsetSortingOrder(3);
    Frames();
    EXPECT_EQ(cat->BaseRenderer->SortingOrder(), AnimatorBase::CalculateSortingOrderFromCoordinate({0.5f, 2}) + 3);
}

TEST_F(EntitiesTest, AShadowFitsTheBoxColliderOrAFootprintOfItsOwn) {
    AddEntities(R"({"name": "Sofa", "position": [1, -1], "components": {"TestEntity": {},
                    "BoxCollider": {"size": [2, 0.8]}}},
                   {"name": "Cat", "position": [2, -1], "components": {"TestEntity": {}}})");
    struct Case {
        const char* Entity;
        // The size of the picture: the sofa's box of 2 by 0.8 is drawn as 2.2 by 1.0, which is 0.2
        // more each way. Cat has no collider and so gets the footprint of its own.
        Vec2 Drawn;
        float Y;
    };
    // The shadow's picture is a little larger than what it is given.
    for (const auto& [entity, drawn, y] : {Case{"Sofa", {2.2f, 1.0f}, -1.1f}, Case{"Cat", {1.1f, 0.6f}, -1}}) {
        Entity(entity).GenerateShadow();
        Entity(entity).GenerateShadow();
        // The shadows are counted a frame later, when the replaced one is gone.
        Frames();
        const auto shadows = At(entity).GetComponentsInChildren<ShadowBehaviour>();
        ASSERT_EQ(shadows.size(), 1u) << "a second one replaces the first";
        const auto sprite = shadows[0]->GetNode().GetComponentInChildren<SpriteRenderer>();
        EXPECT_NEAR(sprite->Bounds().Size().x, drawn.x, 1e-3f) << entity;
        EXPECT_NEAR(sprite->Bounds().Size().y, drawn.y, 1e-3f) << entity;
        EXPECT_NEAR(shadows[0]->GetNode().Position().y, y, 1e-4f) << entity;
        EXPECT_FLOAT_EQ(sprite->GetColor().A, 0.2f);
    }
}

TEST_F(EntitiesTest, TouchesReachTheEntityAfterWhatTheSceneBindsToItsTrigger) {
    AddEntities(R"({"name": "Cat", "position": [1, -1], "components": {"TestEntity": {},
                    "BoxCollider": {"size": [1, 1], "offset": [0, 0.5]}}})");
    TestEntity& cat = Entity("Cat");
    // The welcome of a new café goes first.
    Node& welcome = NodeAt("FirstTimePanel/Buttons/Confirm");
    const Vec2 confirm = Camera::Main()->WorldToScreen(welcome.WorldRect().Center());
    Input::FeedPress(confirm);
    Frames();
    Input::FeedRelease(confirm);
    const Vec2 at = Camera::Main()->WorldToScreen({1, -0.5f});
    // The press would go to the panel while it covers the cat, so the test waits until the cat is
    // first under the pointer.
    ASSERT_TRUE(RunUntil([&] { return Input::NodesAt(at).front() == cat.GetNode(); }, 3));
    Input::FeedPress(at);
    Frames();
    Input::FeedRelease(at);
    Frames();
    for (int step = 0; step <= 10; ++step) {
        Input::FeedMove(at + Vec2(step * 8.0f, 0));
        // The pointer is moved into place before the press; the ten further steps of 8 then carry
        // it 80 to the right.
        if (step == 0) Input::FeedPress(at);
        Frames();
    }
    Input::FeedRelease(at + Vec2(80, 0));
    Frames();
    EXPECT_THAT(cat.Heard,
                ElementsAre("tap start", "tap end", "tap start", "drag start", "drag", "tap end", "drag end"));
}

TEST_F(EntitiesTest, TheDoorStaysOpenUntilALittleAfterTheLastCustomerPasses) {
    std::vector<std::string> played;
    Audio::OnPlayed().Subscribe(&_owner, [&](const std::string& path) {
        if (path.starts_with("event:/SFX/sfx_customer")) played.push_back(path);
    });
    DoorBehaviour& door = Cafe<DoorBehaviour>();
    const auto shows = [] { return NodeAt("CafeDoor/DoorAnimator/Door").GetComponent<SpriteRenderer>()->GetSprite(); };
    const SpritePtr closed = shows();
    ASSERT_TRUE(closed);
    EXPECT_EQ(door.OpenSprite, Sprite::Find("Decos/Door_Open"));

    door.Animator()->StartOpenDoor(0.8f, true);
    EXPECT_EQ(shows(), door.OpenSprite);
    RunFor(0.5f);
    // The flag picks the sound, true for entering and false for leaving; either call opens the
    // door and starts its 0.8 s anew.
    door.Animator()->StartOpenDoor(0.8f, false);
    // This is 1.2 s after the first customer, past its 0.8 s, but only 0.7 s after the second. The
    // next 0.2 s take it to 0.9 s, and the door closes.
    RunFor(0.7f);
    EXPECT_EQ(shows(), door.OpenSprite) << "0.8 s after the second customer, not the first";
    RunFor(0.2f);
    EXPECT_EQ(shows(), closed);
    EXPECT_THAT(played, ElementsAre("event:/SFX/sfx_customer_enter", "event:/SFX/sfx_customer_exit"));
}

}  // namespace
}  // namespace Purrlane
