/*
 * Runs navigation against a whole scene with two maps, built from a JSON string, rather than
 * against a bare grid. The fixture hands its economy objects to an installer through static
 * members, loads the scene and refreshes the bounds, and the tests then resolve the managers from
 * the scene's container. Most expectations are read straight off the café's cells, either singly
 * or drawn as rows of characters. State therefore flows from the bounds in the JSON through the
 * managers into the cells, and the numbers in the tests hold only as long as the sizes and
 * positions in that JSON do. Tests that change map go through the real switch and wait for it to
 * end.
 */
#include "simulation/navigation/navigation_manager.h"

#include "engine/core/archive.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_files.h"
#include "game_support/economy_test.h"
#include "game_support/maps_installer.h"
#include "layout/rooms/expansion_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/statistics_manager.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/camera/camera_bounds.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_agent.h"
#include "simulation/navigation/navigation_grid.h"
#include "simulation/navigation/navigation_obstacle.h"
#include "simulation/navigation/navigation_path.h"
#include "simulation/navigation/world_bounds.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

/// Binds what the café scene has under the navigation: the economy of the test and the map switch behind its cover.
class NavigationTestInstaller : public Installer {
public:
    // Static because the scene creates the installer from its name in the JSON, which leaves no
    // call through which a test could pass its own objects. The fixture's constructor sets both
    // again for each test.
    static inline Ref<InventoryManager> Inventory;
    static inline Ref<StatisticsManager> Statistics;

    // The cover is named in the scene's JSON, so it has to be read here before InstallBindings can
    // bind it.
    void Fields(Archive& archive) override { archive("cover", _cover); }
    void InstallBindings(Container& container) override {
        container.BindInstance(Inventory);
        container.BindInstance(Statistics);
        container.BindInstance(_cover);
        container.Bind<MapContextManager>();
        container.Bind<MapContextSwitchableManager>();
    }

private:
    Ref<LoadingScreenUI> _cover;
};
// Makes the type available under the name that the JSON uses for it.
REGISTER_COMPONENT(NavigationTestInstaller);

// Has to equal the grid's cell size, as the sizes in the scene are worked out from it: the café
// grid is 4.2 wide, which is ten cells of 0.4 and a spare 0.2 that is dropped.
constexpr float Cell = 0.4f;

/// A café of 10 by 6 cells with its corner at (0, 0), whose walkable floor is columns 2 to 7 and rows 1 to 4 and whose
/// waiting area is column 1, rows 2 and 3; floor furniture may stand in rows 0 to 2 and wall furniture in rows 4 and 5,
/// and the first nine columns are open. A lounge of 6 by 5 cells lies to its left.
constexpr std::string_view Maps = R"({"roots": [
    {"name": "Navigation", "components": {"NavigationTestInstaller": {"cover": "LoadingScreen"}, "MapsInstaller": {"cafeGrid": "CafeGrid", "loungeGrid": "LoungeGrid",
        "cafeWorld": "CafeWorld", "loungeWorld": "LoungeWorld", "waitingArea": "WaitingArea", "cafeCamera": "CafeCamera",
        "loungeCamera": "LoungeCamera", "cafeFurniture": "CafeRules", "loungeFurniture": "LoungeRules", "cafeAreas": "CafeAreas",
        "loungeAreas": "LoungeAreas"}}},
    {"name": "CafeCamera", "size": [8, 10], "components": {"CameraBounds": {}}},
    {"name": "LoungeCamera", "position": [-9, 0], "size": [8, 10], "components": {"CameraBounds": {"MapContext": "Lounge"}}},
    {"name": "CafeGrid", "pivot": [0, 0], "size": [4.2, 2.6], "components": {"NavigationGrid": {"CellParent": "CafeCells"}},
     "children": [{"name": "CafeCells"}]},
    {"name": "CafeWorld", "position": [2, 1.2], "size": [2.6, 1.8], "components": {"WorldBounds": {}}},
    {"name": "WaitingArea", "position": [0.6, 1.2], "size": [0.5, 0.9], "components": {"WaitingAreaBounds": {}}},
    {"name": "LoungeGrid", "position": [-10, 0], "pivot": [0, 0], "size": [2.6, 2.2],
     "components": {"NavigationGrid": {"CellParent": "LoungeCells"}}, "children": [{"name": "LoungeCells"}]},
    {"name": "LoungeWorld", "position": [-8.8, 1], "size": [1.6, 1.2], "components": {"WorldBounds": {}}},
    {"name": "CafeRules", "components": {"FurnitureBounds": {}}, "children": [
      {"name": "Marked", "position": [2, 1.4], "size": [4, 0.4], "components": {"FurnitureRuleArea": {"MarkedRow": true}}},
      {"name": "Wall", "position": [2, 2], "size": [4, 0.8], "components": {"FurnitureRuleArea": {"Wall": true}}},
      {"name": "Floor", "position": [2, 0.6], "size": [4, 1.2], "components": {"FurnitureRuleArea": {"Normal": true}}}]},
    {"name": "LoungeRules", "components": {"FurnitureBounds": {}}},
    {"name": "CafeAreas", "components": {"ExpansionDefinitions": {}}, "children": [
      {"name": "First", "position": [1.8, 1.2], "size": [3.6, 2.4], "components": {"ExpansionArea": {"ID": "0"}}}]},
    {"name": "LoungeAreas", "components": {"ExpansionDefinitions": {"MapContext": "Lounge"}}, "children": [
      {"name": "Lounge", "position": [-8.8, 1], "size": [1.6, 1.2], "components": {"ExpansionArea": {"ID": "10"}}}]},
    {"name": "Walker", "position": [1.3, 0.9], "components": {"NavigationAgent": {"AgentSize": [1.3, 0.9]}}},
    {"name": "Sofa", "position": [2.2, 1.2], "components": {"NavigationObstacle": {}, "SnapToGrid": {}}},
    {"name": "LoadingScreen", "template": "LoadingScreen", "components": {"LoadingScreenUI": {"ShowOnStart": false}}}
]})";

// Each test gets a freshly loaded scene with the café as the current map. Positions are mostly
// written in cells through At, so (2.25, 1.25) is a quarter of a cell past the corner of cell (2,
// 1).
class NavigationManagerTest : public EconomyTest {
protected:
    NavigationManagerTest() {
        // Both statics must be filled before LoadScene, since the installer binds them while the
        // scene loads.
        NavigationTestInstaller::Inventory = &Inventory();
        NavigationTestInstaller::Statistics = &Statistics();
        LoadScene(Maps, "Cafe");
        // The cover only comes up for a switch of maps.
        NodeAt("LoadingScreen").SetActive(false);
        Navigation().RefreshCurrentBounds();
    }

    static Container& Scene() { return Scenes::Find("Cafe")->GetContainer(); }
    static NavigationManager& Navigation() { return *Scene().Resolve<NavigationManager>(); }
    static MapBoundsManager& MapBounds() { return *Scene().Resolve<MapBoundsManager>(); }
    static NavigationGrid& Grid(std::string_view name) { return *NodeAt(name).GetComponent<NavigationGrid>(); }
    // An index off the grid is clamped to the nearest edge cell rather than refused, so a mistyped
    // index quietly reads a border cell.
    static NavigationCell& CafeCell(int i, int j) { return *Grid("CafeGrid").GetCellForGridPoint({i, j}); }
    static Vec2 At(float i, float j) { return Vec2(i, j) * Cell; }

    /// The café's states, top row first: . walkable, # blocked, r reserved, ~ never opened.
    static std::vector<std::string> CafeStates() {
        std::vector<std::string> rows;
        for (int j = 5; j >= 0; --j) {
            std::string row;
            // The state's number picks the character, so the string must keep the order of the
            // NavigationState values. The values 3 and 4 share the ~.
            for (int i = 0; i < 10; ++i) row += ".#r~~"[static_cast<int>(CafeCell(i, j).NavigationState)];
            rows.push_back(row);
        }
        return rows;
    }

    /// Through the map switch, behind its cover: the map bounds hear first, so the navigation sees the new map.
    void SwitchTo(MapID map) {
        // The request only starts the switch, so frames are run until the transition is over. A
        // failed ASSERT_TRUE leaves this helper but not the test that called it.
        MapContextManager& maps = *Scene().Resolve<MapContextManager>();
        maps.RequestContextSwitch(map);
        ASSERT_TRUE(RunUntil([&maps] { return !maps.IsMapContextTransitionInProgress(); }, 10));
    }
    static int Squares(std::string_view parent) { return NodeAt(parent).ChildCount(); }
};

TEST_F(NavigationManagerTest, TheWalkableAndWaitingAreasOpenInsideABlockedRing) {
    // Only cells wholly inside an area open. CafeWorld spans x 0.7 to 3.3, and the whole cells in
    // that run from 0.8 to 3.2, which are columns 2 to 7. The waiting area spans x 0.35 to 0.85
    // and y 0.75 to 1.65, which leaves column 1 in rows 2 and 3.
    EXPECT_THAT(CafeStates(), ElementsAre("##########",  //
                                          "#~......~#",  //
                                          "#.......~#",  //
                                          "#.......~#",  //
                                          "#~......~#",  //
                                          "##########"));
    EXPECT_TRUE(Navigation().IsPointFree(At(2.25f, 2.25f)));
    EXPECT_FALSE(Navigation().IsPointFree(At(0.25f, 0.25f)));
    EXPECT_TRUE(Navigation().DoesFreePointInWaitingAreaBoundsExist());
    // A random spot lies in a free cell, though near a cell's edge it rounds to the neighbour's corner.
    for (int i = 0; i < 20; ++i) {
        const Vec2 spot = Navigation().FindRandomPointInWorldArea() / Cell;
        // Rounding down finds the cell that contains the spot. The grid's own lookup goes to the
        // nearest corner instead: a spot at 3.7 lies in column 3 but would be looked up as column
        // 4.
        const NavigationCell& cell = CafeCell(Math::FloorToInt(spot.x), Math::FloorToInt(spot.y));
        EXPECT_EQ(cell.NavigationState, NavigationState::Walkable) << cell.ToString();
    }

    // A level-up widens the walkable floor to the open area and opens the new cells; reservations there are let go of.
    CafeCell(3, 2).NavigationState = NavigationState::Reserved;
    // The area now spans x 0.7 to 3.7, so column 8, from 3.2 to 3.6, fits inside it as well.
    NodeAt("CafeAreas/First").SetPosition({2.2f, 1.2f});
    NodeAt("CafeAreas/First").SetSize({3.0f, 2.4f});
    Inventory().ModifyCurrency(Currency::XP, 40);
    // Only the width follows the area. The height stays 1.8 although the area is 2.4 high, so rows
    // 1 to 4 remain the open ones.
    EXPECT_EQ(NodeAt("CafeWorld").Size(), Vec2(3.0f, 1.8f));
    EXPECT_THAT(CafeStates(), ElementsAre("##########",  //
                                          "#~.......#",  //
                                          "#........#",  //
                                          "#........#",  //
                                          "#~.......#",  //
                                          "##########"));
}

TEST_F(NavigationManagerTest, TheSameRouteAskedForAgainWithinFiveSecondsIsTheSamePath) {
    const auto path = Navigation().FindPathToPoint(At(2.25f, 1.25f), At(7.25f, 4.25f), false);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->PeekDestination(), At(7.25f, 4.25f));
    RunFor(2.5f);
    EXPECT_EQ(Navigation().FindPathToPoint(At(2.25f, 1.25f), At(7.25f, 4.25f), false), path);
    // The fallback flag is part of what must match: the same two points with another flag are
    // searched again.
    EXPECT_NE(Navigation().FindPathToPoint(At(2.25f, 1.25f), At(7.25f, 4.25f), true), path);
    // That search replaced the memo; a request within the five seconds of the new one is answered from it.
    const auto fallback = Navigation().FindPathToPoint(At(2.25f, 1.25f), At(7.25f, 4.25f), true);
    // Counted from the search with the fallback, the last one that really ran. The local still
    // holds its path, so a new path cannot turn up at the same address and pass for the old one.
    RunFor(5.1f);
    EXPECT_NE(Navigation().FindPathToPoint(At(2.25f, 1.25f), At(7.25f, 4.25f), true), fallback);

    // Having found no route is remembered too, for as long.
    for (int j = 0; j < 6; ++j) CafeCell(5, j).IsObstacle = true;
    // Column 5 is closed over all six rows, which cuts the grid in two. The flags are set
    // directly, so there is no ring and no owner to clear afterwards.
    EXPECT_EQ(Navigation().FindPathToPoint(At(2.25f, 2.25f), At(7.25f, 2.25f), false), nullptr);
    for (int j = 0; j < 6; ++j) CafeCell(5, j).IsObstacle = false;
    RunFor(4.9f);
    // The way is open again, yet the remembered answer still stands at 4.9 seconds. The next 0.2
    // seconds bring it to 5.1, and the search runs anew.
    EXPECT_EQ(Navigation().FindPathToPoint(At(2.25f, 2.25f), At(7.25f, 2.25f), false), nullptr);
    RunFor(0.2f);
    EXPECT_NE(Navigation().FindPathToPoint(At(2.25f, 2.25f), At(7.25f, 2.25f), false), nullptr);

    using Memo = NavigationManager::MemoisedPathResult;
    // The tolerance grows with the size of the numbers: 0.0005 at 1000 is a relative difference of
    // 5e-7 and passes, while 0.002 is 2e-6 and does not.
    EXPECT_TRUE(Memo::IsCloseEnough({1000, -2}, {1000.0005f, -2}));
    EXPECT_FALSE(Memo::IsCloseEnough({1000, -2}, {1000.002f, -2}));
    // Next to zero there is no fixed allowance to fall back on, so even 1e-30 counts as a
    // different point.
    EXPECT_FALSE(Memo::IsCloseEnough({0, 0}, {0, 1e-30f}));
}

TEST_F(NavigationManagerTest, AWalkerHoldsTheCellsWhereItStandsAndMovesTheHoldWithItsPath) {
    NavigationAgent& walker = *NodeAt("Walker").GetComponent<NavigationAgent>();
    walker.ReserveCurrentPosition();
    // The agent's box of 1.3 by 0.9 round (1.3, 0.9) spans x 0.65 to 1.95 and y 0.45 to 1.35. The
    // whole cells in it are columns 2 and 3 of row 2.
    EXPECT_EQ(CafeCell(3, 2).NavigationState, NavigationState::Reserved);
    EXPECT_THAT(CafeCell(3, 2).Owners, ElementsAre(NodeAt("Walker").Id()));

    // A new destination frees the old spot; one that overlaps it keeps the shared cells.
    walker.PathToPoint(At(5.8f, 3.6f), false);
    // The hold moves as soon as the path is asked for, before the walker has taken a step. Round
    // (2.32, 1.44) the box holds columns 5 and 6 of row 3.
    EXPECT_EQ(CafeCell(3, 2).NavigationState, NavigationState::Walkable);
    EXPECT_EQ(CafeCell(5, 3).NavigationState, NavigationState::Reserved);
    EXPECT_EQ(CafeCell(6, 3).NavigationState, NavigationState::Reserved);
    EXPECT_EQ(walker.PeekDestination(), At(5.8f, 3.6f));
    EXPECT_GT(walker.GetPathLength(), 2);
    walker.PathToPoint(At(6.8f, 3.6f), false);
    // One cell further right the box spans x 2.07 to 3.37. Column 5 starts at 2.0 and drops out,
    // column 6 is in both boxes and stays reserved, and column 7 is added.
    EXPECT_EQ(CafeCell(5, 3).NavigationState, NavigationState::Walkable);
    EXPECT_EQ(CafeCell(6, 3).NavigationState, NavigationState::Reserved);
    EXPECT_EQ(CafeCell(7, 3).NavigationState, NavigationState::Reserved);

    // Where no route leads, the walker still has one: straight there.
    walker.PathToPoint({1.35f, 0.95f}, false);
    // The walker's node has not moved from (1.3, 0.9), so start and target both lie in cell (3,
    // 2). Without the fallback the search finds no route within one cell, and the single point is
    // the target itself.
    EXPECT_EQ(walker.GetPathLength(), 1);
    EXPECT_TRUE(walker.HasNextPoint());
    // Taking a point uses it up, which is why the path is empty on the next line.
    EXPECT_EQ(walker.GetNextPoint(), Vec2(1.35f, 0.95f));
    EXPECT_FALSE(walker.HasNextPoint());

    // Standing in the blocked ring it is sent to the nearest cell that may be crossed, open floor or not.
    NodeAt("Walker").SetPosition(At(0.3f, 2.4f));
    walker.PathToClosestFreeSpace();
    // The search from cell (0, 2) meets (1, 1) before (1, 2), although (1, 2) is walkable and (1,
    // 1) was never opened.
    EXPECT_EQ(walker.PeekDestination(), At(1.5f, 1.5f));
}

TEST_F(NavigationManagerTest, FurnitureSnapsToWholeCellsAndBlocksItsFootprint) {
    NavigationObstacle& sofa = *NodeAt("Sofa").GetComponent<NavigationObstacle>();
    // A two-cell footprint centred on its object: the last cell's centre goes to a cell's centre.
    NodeAt("Sofa").GetComponent<SnapToGrid>()->Snap(2, 1);
    // The sofa starts at (5.5, 3) in cells, which puts the centre of its second cell at (6, 3).
    // That goes to the centre of cell (6, 3), at (6.5, 3.5), and half a cell back gives (6, 3.5).
    EXPECT_LT(glm::distance(NodeAt("Sofa").Position(), At(6, 3.5f)), 1e-5f);
    sofa.SetupHitboxInfo(2, 1, false);
    // Two cells by one make 0.8 by 0.4, and 0.05 is added on every side. This margin lets the
    // footprint hold its cells whole and still touch the neighbours that become its ring.
    EXPECT_LT(glm::distance(sofa.GetHitboxSize(), Vec2(0.9f, 0.5f)), 1e-6f);
    sofa.SetObstacleActive(true);
    EXPECT_TRUE(CafeCell(5, 3).IsObstacle && CafeCell(6, 3).IsObstacle);
    // Opposite corners of the ring, which covers columns 4 to 7 and rows 2 to 4 round the two core
    // cells.
    EXPECT_TRUE(CafeCell(4, 2).IsAvoidanceArea && CafeCell(7, 4).IsAvoidanceArea);
    EXPECT_FALSE(Navigation().IsPointFree(At(5.25f, 3.25f)));
    sofa.SetObstacleActive(false);
    EXPECT_FALSE(CafeCell(5, 3).IsObstacle || CafeCell(7, 4).IsAvoidanceArea);

    // Without a size the object's own point is snapped: (2.1, 2.6) is nearest to the corner (2,
    // 3), whose cell has its centre at (2.5, 3.5).
    NodeAt("Sofa").SetPosition(At(2.1f, 2.6f));
    NodeAt("Sofa").GetComponent<SnapToGrid>()->Snap();
    EXPECT_EQ(NodeAt("Sofa").Position(), At(2.5f, 3.5f));
}

TEST_F(NavigationManagerTest, TheOverlayOfOneMapGoesWhenTheOtherMapsIsLaidOut) {
    Navigation().CreateFurnitureGrid();
    Frames();
    // One square for each cell, 10 by 6 here and 6 by 5 in the lounge.
    EXPECT_EQ(Squares("CafeCells"), 60);
    EXPECT_TRUE(Grid("CafeGrid").HasCreatedCells);

    // The lounge's overlay replaces it, and coming back replaces the lounge's: no square is left behind.
    SwitchTo(MapID::Lounge);
    EXPECT_EQ(Squares("CafeCells"), 0);
    EXPECT_EQ(Squares("LoungeCells"), 30);
    EXPECT_FALSE(Grid("CafeGrid").HasCreatedCells);
    EXPECT_TRUE(Grid("LoungeGrid").HasCreatedCells);
    // The switch opens the lounge's floor too, with no refresh called by the test. The cell spans
    // x -9.2 to -8.8, inside LoungeWorld's -9.6 to -8.0.
    EXPECT_EQ(Grid("LoungeGrid").GetCellForGridPoint({2, 2})->NavigationState, NavigationState::Walkable);
    SwitchTo(MapID::Cafe);
    EXPECT_EQ(Squares("CafeCells"), 60);
    EXPECT_EQ(Squares("LoungeCells"), 0);
    EXPECT_FALSE(Grid("LoungeGrid").HasCreatedCells);
}

TEST_F(NavigationManagerTest, TheMapBoundsAnnounceASwitchAndHandOutTheNewMapsObjects) {
    std::vector<std::string> heard;
    const auto listen = [&](Event<>& event, const char* name) {
        // The name is captured by value because it is a parameter of listen, which has returned by
        // the time the event fires. The list outlives the switch and is captured by reference.
        event.Subscribe(&_owner, [&heard, name] { heard.push_back(name); });
    };
    listen(MapBounds().OnCameraBoundsUpdated, "camera");
    listen(MapBounds().OnWorldBoundsUpdated, "world");
    listen(MapBounds().OnFurnitureBoundsUpdated, "furniture");
    listen(MapBounds().OnExpansionDefinitionsUpdated, "expansions");
    listen(MapBounds().OnNavigationGridUpdated, "grid");
    EXPECT_EQ(&*MapBounds().GetCurrentNavigationGrid(), &Grid("CafeGrid"));
    SwitchTo(MapID::Lounge);
    // This is the order in which the events fire, not the order of the subscriptions above, and
    // each is heard exactly once.
    EXPECT_THAT(heard, ElementsAre("expansions", "world", "camera", "furniture", "grid"));
    EXPECT_EQ(&*MapBounds().GetCurrentNavigationGrid(), &Grid("LoungeGrid"));
    EXPECT_EQ(&MapBounds().GetCurrentWorldBounds()->GetNode(), &NodeAt("LoungeWorld"));
    EXPECT_EQ(MapBounds().GetCurrentCameraBounds()->MapContext, MapID::Lounge);
    EXPECT_FALSE(MapBounds().ShouldWaitForContextSwitch());
    EXPECT_FALSE(Navigation().ShouldWaitForContextSwitch());
}

TEST_F(NavigationManagerTest, TheFloorOverlayShowsTheOpenFloorAndTheWallOverlayTheOpenWall) {
    // Applies the unlocked area, x 0 to 3.6 or columns 0 to 8, before the cells are laid out again
    // from it.
    Scene().Resolve<ExpansionManager>()->UpdateBoundsFromUnlockedAreas();
    Navigation().RefreshCurrentBounds();
    EXPECT_THAT(CafeCell(2, 1).ValidFurniture, ElementsAre(FurnitureType::Normal));
    // The marked row lies between the floor rows 0 to 2 and the wall rows 4 and 5, so it allows
    // neither kind.
    EXPECT_TRUE(CafeCell(2, 3).IsMarkedRow && CafeCell(2, 3).ValidFurniture.empty());
    Navigation().CreateFurnitureGrid();
    // Covers cell (4, 1) alone. Its ring shows up as open below, as being avoided by walkers does
    // not close a cell to furniture.
    Navigation().SetObstacleForBounds({At(4, 1) - Vec2(0.05f), At(5, 2) + Vec2(0.05f)}, true, NodeAt("Sofa").Id());
    const auto shown = [] {
        std::vector<std::string> rows;
        const auto squares = NodeAt("CafeCells").Children();
        for (int j = 5; j >= 0; --j) {
            std::string row;
            for (int i = 0; i < 10; ++i) {
                // The squares are stored column by column with six rows in each, so cell (4, 1) is
                // child 25.
                const Node& square = *squares[i * 6 + j];
                const Color tint = square.Child(0).GetComponent<SpriteRenderer>()->GetColor();
                // A hidden square is read as a blank. Among the shown ones the stronger tint marks
                // a taken cell: the blocked border, and the obstacle at (4, 1).
                row += !square.IsActive() ? ' ' : tint.A > 0.7f ? 'x' : 'o';
            }
            rows.push_back(row);
        }
        return rows;
    };
    Navigation().SetGridVisible(true, FurnitureArea::Floor);
    EXPECT_TRUE(NodeAt("CafeCells").IsActive());
    // The marked row and the column beyond the open area are left out.
    EXPECT_THAT(shown(), ElementsAre("          ",  //
                                     "          ",  //
                                     "          ",  //
                                     "xoooooooo ",  //
                                     "xoooxoooo ",  //
                                     "xxxxxxxxx "));
    Navigation().SetGridVisible(true, FurnitureArea::Wall);
    EXPECT_THAT(shown(),
                ElementsAre("xxxxxxxxx ", "xoooooooo ", "          ", "          ", "          ", "          "));
    Navigation().SetGridVisible(false);
    EXPECT_FALSE(NodeAt("CafeCells").IsActive());
}

TEST_F(NavigationManagerTest, WithoutADoorCustomersAreSentToTheMiddle) {
    // The scene has no door, so the origin is returned and exactly one warning is logged.
    EXPECT_EQ(Navigation().GetDoorPosition(), Vec2(0, 0));
    EXPECT_THAT(Logged(LogType::Warning), ElementsAre("No door found in world!"));
}

TEST_F(NavigationManagerTest, AnAreaCountsItsEdgesAndLinesCustomersUpFromItsLeft) {
    const Ref<Node> node = Node::Create("Area");
    node->SetPosition({1, 1});
    node->SetSize({4, 2});
    const WorldBounds& area = *node->AddComponent<WorldBounds>();
    EXPECT_EQ(area.Bounds(), (Rect{{-1, 0}, {3, 2}}));
    EXPECT_TRUE(area.IsPointInBounds({3, 2}));
    EXPECT_FALSE(area.IsPointInBounds({3.01f, 2}));
    EXPECT_TRUE(area.DoBoundsOverlap({{3, 0}, {4, 1}}));
    EXPECT_FALSE(area.DoBoundsOverlap({{3.1f, 0}, {4, 1}}));
    // The second argument is kept free on both sides, so x may run from -1 + 1 = 0 to 3 - 1 = 2.
    // The point at 10 is pulled back to 2, and -5 is raised to the lower edge at 0.
    EXPECT_EQ(area.GetClosestInBoundsPoint({10, -5}, {1, 0}), Vec2(2, 0));
    // With 3 kept free on each side the limits cross, 2 being above 0, so x falls back to the
    // middle of the area. The y axis still has room and is clamped to 0.5 on its own.
    EXPECT_EQ(area.GetClosestInBoundsPoint({10, -5}, {3, 0.5f}), Vec2(1, 0.5f)) << "too wide: the middle";
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(area.IsPointInBounds(area.GetRandomPointInBounds()));

    const auto xs = [](const std::vector<Vec2>& points) {
        std::vector<float> values;
        for (const Vec2& point : points) values.push_back(point.x);
        return values;
    };
    // Three points divide the width of 4 into four gaps of 1, giving 0, 1 and 2 from the left edge
    // at -1. The 0.2 moves each of them to the right.
    EXPECT_THAT(xs(area.GetLeftHorizontalDistributedPoints(3, 0, 0.2f)), ElementsAre(0.2f, 1.2f, 2.2f));
    EXPECT_THAT(xs(area.GetHorizontalDistributedPoints(3)), ElementsAre(0, 1, 2));
    EXPECT_TRUE(area.GetHorizontalDistributedPoints(0).empty());
    // The second argument spreads the points up and down by at most that much round the middle
    // height of 1.
    for (const Vec2& point : area.GetHorizontalDistributedPoints(5, 0.3f)) EXPECT_NEAR(point.y, 1, 0.3f);
}

}  // namespace
}  // namespace Purrlane
