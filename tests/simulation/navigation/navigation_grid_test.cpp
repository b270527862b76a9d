#include "simulation/navigation/navigation_grid.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "simulation/navigation/navigation_path.h"
#include "support/engine_test.h"

#include <set>

namespace Purrlane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float Cell = 0.4f;
const ObjectId Sofa{1, 1};
const ObjectId Table{2, 1};

class NavigationGridTest : public EngineTest {
protected:
    /// A grid of that many cells with its corner at (0, 0), every cell walkable. A little spare width is left over, as
    /// a partial cell is dropped.
    NavigationGrid& MakeGrid(int columns, int rows) {
        const Ref<Node> node = Node::Create("Grid");
        node->SetPivot({0, 0});
        node->SetSize({static_cast<float>(columns) * Cell + Cell / 2, static_cast<float>(rows) * Cell + Cell / 2});
        NavigationGrid& grid = *node->AddComponent<NavigationGrid>();
        grid.SetNavigationStatusForCellsInBounds({{-1, -1}, {100, 100}}, NavigationState::Walkable);
        return grid;
    }

    /// The corner of cell (i, j) moved by a fraction of a cell.
    static Vec2 At(float i, float j) { return Vec2(i, j) * Cell; }
    /// The box of whole cells from (i, j), `columns` by `rows`, grown by `margin` all round.
    static Rect Cells(int i, int j, int columns, int rows, float margin = 0.05f) {
        return {At(i, j) - Vec2(margin), At(i + columns, j + rows) + Vec2(margin)};
    }

    static std::vector<std::string> Route(const std::shared_ptr<NavigationPath>& path) {
        std::vector<std::string> points;
        for (int i = 0; path && i < path->GetPathLength(); ++i) {
            points.push_back(Format("({0:0.##},{1:0.##})", path->PeekPoint(i).x / Cell, path->PeekPoint(i).y / Cell));
        }
        return points;
    }
};

TEST_F(NavigationGridTest, PointsGoToTheCellWhoseCornerIsNearestAndHalvesRoundToEven) {
    NavigationGrid& grid = MakeGrid(6, 4);
    EXPECT_EQ(grid.GridSizeX, 6);
    EXPECT_EQ(grid.GridSizeY, 4);
    const struct {
        Vec2 Point;
        GridPosition Cell;
    } cases[] = {
        {At(1.25f, 2.25f), {1, 2}},  // a quarter past a line: the cell that starts there
        {At(1.5f, 2.5f), {2, 2}},    // half way: to the even neighbour on each axis
        {At(2.5f, 1.5f), {2, 2}},    //
        {At(3.6f, 0.4f), {4, 0}},    // past half: the next corner
        {At(-3, 9), {0, 3}},         // off the grid: the nearest edge cell
        {At(5.9f, -0.2f), {5, 0}},   // the last column is clamped too
    };
    for (const auto& [point, cell] : cases) {
        EXPECT_EQ(grid.GetCellForPoint(point)->GridPosition, cell) << point.x / Cell << "," << point.y / Cell;
    }
    EXPECT_EQ(grid.SnapPointToGrid(At(1.2f, 2.9f)), grid.GetCellForGridPoint({1, 3})->WorldPosition);
    EXPECT_EQ(grid.GetCellForGridPoint({1, 3})->WorldPosition, At(1.5f, 3.5f));
    EXPECT_EQ(grid.GetPointForCell(*grid.GetCellForGridPoint({1, 3})), At(1, 3));
    EXPECT_EQ(grid.GetCellForGridPoint({-1, 7})->GridPosition, (GridPosition{0, 3}));

    // A box counts the cells wholly inside it, or with its edges every one that it touches.
    const CellBlock inside = grid.GetCellsInBounds(Cells(1, 1, 2, 1, 0.1f));
    EXPECT_EQ(inside.Columns * 10 + inside.Rows, 21);
    const CellBlock touched = grid.GetCellsInBounds(Cells(1, 1, 2, 1, 0.1f), true);
    EXPECT_EQ(touched.Columns * 10 + touched.Rows, 43);
    EXPECT_TRUE(grid.GetCellsInBounds(Cells(1, 1, 0, 0, 0.15f)).IsEmpty());
}

TEST_F(NavigationGridTest, AFootprintBlocksItsCellsAndWalkersAvoidTheRingRoundIt) {
    NavigationGrid& grid = MakeGrid(8, 6);
    // The footprint of one cell reaches into its neighbours: one core cell and a ring of eight.
    grid.SetObstacleActive(Cells(2, 2, 1, 1), true, Sofa);
    int core = 0;
    int ring = 0;
    for (NavigationCell* cell : grid.GetCellsInBounds({{0, 0}, {10, 10}}).Cells) {
        core += cell->IsObstacle;
        ring += cell->IsAvoidanceArea;
    }
    EXPECT_EQ(core, 1);
    EXPECT_EQ(ring, 8);
    EXPECT_TRUE(grid.IsBlocked(GridPosition{2, 2}));
    EXPECT_FALSE(grid.IsBlocked(GridPosition{3, 2}));

    // A second piece whose ring overlaps, and whose footprint covers the first's core.
    grid.SetObstacleActive(Cells(2, 2, 2, 1), true, Table);
    NavigationCell& shared = *grid.GetCellForGridPoint({3, 3});
    NavigationCell& sofaCore = *grid.GetCellForGridPoint({2, 2});
    EXPECT_THAT(sofaCore.Owners, ElementsAre(Sofa));
    grid.SetObstacleActive(Cells(2, 2, 2, 1), false, Table);
    EXPECT_TRUE(sofaCore.IsObstacle);
    EXPECT_TRUE(shared.IsAvoidanceArea) << "the sofa still lists itself there";
    EXPECT_FALSE(grid.GetCellForGridPoint({4, 3})->IsAvoidanceArea);
    grid.SetObstacleActive(Cells(2, 2, 1, 1), false, Sofa);
    EXPECT_FALSE(sofaCore.IsObstacle);
    EXPECT_FALSE(shared.IsAvoidanceArea);
    EXPECT_THAT(shared.Owners, IsEmpty());
}

TEST_F(NavigationGridTest, AReservationKeepsItsFirstHolderAndOnlyAFreeCellIsHandedOut) {
    NavigationGrid& grid = MakeGrid(4, 3);
    NavigationCell& cell = *grid.GetCellForGridPoint({1, 1});
    grid.SetCellsReservedInBounds(Cells(1, 1, 1, 1), true, Sofa);
    grid.SetCellsReservedInBounds(Cells(1, 1, 1, 1), true, Table);
    grid.SetCellsReservedInBounds(Cells(1, 1, 1, 1), false, Table);
    EXPECT_EQ(cell.NavigationState, NavigationState::Reserved);
    EXPECT_THAT(cell.Owners, ElementsAre(Sofa));
    EXPECT_FALSE(grid.IsBlocked(&cell)) << "reserved cells are still crossed";
    // A box smaller than a cell holds no whole cell.
    grid.SetCellsReservedInBounds(Cells(1, 1, 1, 1, -0.05f), false, Sofa);
    EXPECT_EQ(cell.NavigationState, NavigationState::Reserved);
    grid.SetCellsReservedInBounds(Cells(1, 1, 1, 1), false, Sofa);
    EXPECT_EQ(cell.NavigationState, NavigationState::Walkable);
    EXPECT_THAT(cell.Owners, IsEmpty());

    // The only free cells lie in a ring and on the wall: one of them is still drawn.
    grid.SetNavigationStatusForCellsInBounds({{-1, -1}, {100, 100}}, NavigationState::ObstaclePath);
    grid.GetCellForGridPoint({2, 1})->NavigationState = NavigationState::Walkable;
    grid.GetCellForGridPoint({2, 1})->IsAvoidanceArea = true;
    grid.GetCellForGridPoint({3, 2})->NavigationState = NavigationState::Walkable;
    grid.GetCellForGridPoint({3, 2})->ValidFurniture = {FurnitureType::Wall};
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) drawn.insert(grid.GetRandomFreeCellInBounds({{-1, -1}, {100, 100}})->GridPosition.X);
    EXPECT_THAT(drawn, ElementsAre(2, 3));
    // Open floor wins whenever there is any.
    grid.GetCellForGridPoint({0, 0})->NavigationState = NavigationState::Walkable;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(grid.GetRandomFreeCellInBounds({{-1, -1}, {100, 100}})->GridPosition, (GridPosition{0, 0}));
    }
    EXPECT_EQ(grid.GetRandomFreeCellInBounds(Cells(1, 0, 1, 3)), nullptr);
    EXPECT_THAT(Logged(LogType::Warning), ElementsAre("No free cells found!"));
    EXPECT_FALSE(grid.DoesFreePointInBoundsExist(Cells(1, 0, 1, 3)));
}

TEST_F(NavigationGridTest, RandomSpotsStayInTheirCellsAndNeverInTheLastColumnOrRow) {
    NavigationGrid& grid = MakeGrid(6, 5);
    std::set<int> columns;
    std::set<int> rows;
    for (int i = 0; i < 300; ++i) {
        const NavigationCell& cell = *grid.GetRandomCellInBounds(Cells(1, 1, 3, 3));
        columns.insert(cell.GridPosition.X);
        rows.insert(cell.GridPosition.Y);
        const Vec2 point = grid.GetRandomPointInCell(cell);
        EXPECT_LE(glm::abs(point - cell.WorldPosition).x, Cell / 4);
        EXPECT_LE(glm::abs(point - cell.WorldPosition).y, Cell / 4);
    }
    EXPECT_THAT(columns, ElementsAre(1, 2));
    EXPECT_THAT(rows, ElementsAre(1, 2));
    EXPECT_EQ(grid.GetRandomCellInBounds(Cells(4, 2, 1, 1))->GridPosition, (GridPosition{4, 2}));
    // A box that covers no cell: its own centre.
    EXPECT_LT(glm::distance(grid.GetRandomFreePointInBounds(Cells(4, 2, 0, 0)), At(4, 2)), 1e-5f);
}

TEST_F(NavigationGridTest, FurnitureFitsOnlyWhereItsKindIsAllowedAndNothingElseStands) {
    NavigationGrid& grid = MakeGrid(6, 4);
    for (NavigationCell* cell : grid.GetCellsInBounds({{-1, -1}, {100, 100}}).Cells) {
        cell->ValidFurniture = {FurnitureType::Normal, FurnitureType::Rug};
    }
    grid.SetObstacleActive(Cells(1, 1, 2, 1), true, Sofa);
    EXPECT_FALSE(grid.AreBoundsClearForObstacle(Cells(2, 1, 2, 2), Table, FurnitureType::Normal));
    EXPECT_TRUE(grid.AreBoundsClearForObstacle(Cells(2, 1, 2, 2), Table, FurnitureType::Rug));
    EXPECT_TRUE(grid.AreBoundsClearForObstacle(Cells(3, 1, 2, 2), Table, FurnitureType::Normal));
    EXPECT_FALSE(grid.AreBoundsClearForObstacle(Cells(3, 1, 2, 2), Table, FurnitureType::Wall));
    grid.SetGridBorderBlocked();
    EXPECT_FALSE(grid.AreBoundsClearForObstacle(Cells(4, 1, 2, 2), Table, FurnitureType::Normal));
    EXPECT_TRUE(grid.AreBoundsClearForObstacle(Cells(4, 1, 0, 0, 0.15f), Table, FurnitureType::Wall));
}

TEST_F(NavigationGridTest, TheNearestOpenCellIsFoundByABreadthSearch) {
    NavigationGrid& grid = MakeGrid(5, 5);
    grid.SetObstacleActive(Cells(1, 1, 3, 3), true, Sofa);
    NavigationCell& centre = *grid.GetCellForGridPoint({2, 2});
    // The footprint's ring is the grid's edge, which may be crossed; the search reaches its lower left first.
    EXPECT_EQ(grid.GetClosestOpenCell(centre)->GridPosition, (GridPosition{0, 0}));
    EXPECT_EQ(grid.GetClosestOpenPoint(centre.WorldPosition), At(0.5f, 0.5f));
    grid.SetNavigationStatusForCellsInBounds({{-1, -1}, {100, 100}}, NavigationState::Blocked);
    EXPECT_EQ(grid.GetClosestOpenCell(centre), &centre) << "nothing is open: the target itself";
    // A walkable cell is itself.
    NavigationCell& corner = *grid.GetCellForGridPoint({0, 4});
    corner.NavigationState = NavigationState::Walkable;
    EXPECT_EQ(grid.GetClosestOpenCell(corner), &corner);
}

/// The search as it reads, with lists that are searched from end to end: what the grid's own must agree with.
std::optional<std::vector<GridPosition>> ReferenceTrace(NavigationGrid& grid, NavigationCell& start,
                                                        NavigationCell& destination, bool nextBest) {
    NavigationCell& goal = start.IsObstacle || !IsPassable(start.NavigationState) || start.IsWallCell()
                               ? *grid.GetClosestOpenCell(start, true)
                               : start;
    std::vector<NavigationCell*> closed;
    std::vector<NavigationCell*> open{&destination};
    destination.CalcHeuristic(goal, grid.Method);
    NavigationCell* current = &destination;
    for (int expansions = 0;; ++expansions) {
        if (expansions == NavigationGrid::MAX_STEPS) {
            current = nullptr;
            break;
        }
        closed.push_back(current);
        std::erase(open, current);
        for (const int dx : {-1, 0, 1}) {
            for (const int dy : {-1, 0, 1}) {
                const GridPosition position{current->GridPosition.X + dx, current->GridPosition.Y + dy};
                if (position != goal.GridPosition && grid.IsBlocked(position)) continue;
                if (NavigationGrid::FindInList(closed, position)) continue;
                const float cost = current->Cost + (dx && dy ? GridPosition::Sqrt2 : static_cast<float>(dx || dy));
                if (NavigationCell* known = NavigationGrid::FindInList(open, position)) {
                    if (known->Cost <= cost) continue;
                    std::erase(open, known);
                }
                NavigationCell& cell = *grid.GetCellForGridPoint(position);
                if (cell.IsWallCell()) continue;
                cell.Parent = current;
                cell.Cost = cell.IsAvoidanceArea ? cost + 1 : cost;
                cell.CalcHeuristic(goal, grid.Method);
                open.push_back(&cell);
            }
        }
        current = NavigationGrid::FindBestInList(open);
        if (!current) {
            current = nextBest ? NavigationGrid::FindBestInList(closed) : nullptr;
            break;
        }
        if (current->Heuristic == 0) break;
    }
    std::optional<std::vector<GridPosition>> route;
    if (current) route.emplace();
    for (NavigationCell* cell = current; cell; cell = cell->Parent) route->push_back(cell->GridPosition);
    for (NavigationCell* cell : closed) cell->ResetCell();
    for (NavigationCell* cell : open) cell->ResetCell();
    return route;
}

/// No search leaves anything behind in the cells.
void ExpectAllReset(NavigationGrid& grid) {
    for (const NavigationCell* cell : grid.GetCellsInBounds({{-1, -1}, {100, 100}}).Cells) {
        ASSERT_TRUE(cell->Cost == 0 && cell->Heuristic == 0 && cell->Score == 0 && !cell->Parent) << cell->ToString();
    }
}

TEST_F(NavigationGridTest, RoutesAgreeWithTheSearchAsWrittenOnFurnishedRooms) {
    // Rooms of furniture, walls and blocked corners, some too large to search to the end.
    for (int room = 0; room < 40; ++room) {
        const int columns = Random::Range(6, 40);
        const int rows = Random::Range(4, 30);
        NavigationGrid& grid = MakeGrid(columns, rows);
        grid.SetGridBorderBlocked();
        for (NavigationCell* cell : grid.GetCellsInBounds(Cells(0, rows - 2, columns, 2)).Cells) {
            if (Random::Value() < 0.8f) cell->ValidFurniture = {FurnitureType::Wall};
        }
        for (int piece = Random::Range(0, columns * rows / 12); piece > 0; --piece) {
            grid.SetObstacleActive(
                Cells(Random::Range(0, columns), Random::Range(0, rows), Random::Range(1, 4), Random::Range(1, 3)),
                true, ObjectId{static_cast<std::uint32_t>(piece), 1});
        }
        for (int request = 0; request < 12; ++request) {
            NavigationCell& start = *grid.GetCellForGridPoint({Random::Range(0, columns), Random::Range(0, rows)});
            NavigationCell& destination =
                *grid.GetCellForGridPoint({Random::Range(0, columns), Random::Range(0, rows)});
            const bool nextBest = Random::Value() < 0.5f;
            const auto expected = ReferenceTrace(grid, start, destination, nextBest);
            const auto found = grid.TraceCells(start, destination, nextBest);
            ASSERT_EQ(found.has_value(), expected.has_value()) << start.ToString() << " to " << destination.ToString();
            if (!found) continue;
            std::vector<GridPosition> positions;
            for (const NavigationCell* cell : *found) positions.push_back(cell->GridPosition);
            ASSERT_EQ(positions, *expected) << start.ToString() << " to " << destination.ToString();
            ExpectAllReset(grid);
        }
        Destroy(Ref<Node>(grid.GetNode()));
        Frames();
    }
}

TEST_F(NavigationGridTest, APathRunsFromTheWalkersCellToTheExactDestination) {
    NavigationGrid& grid = MakeGrid(8, 5);
    EXPECT_THAT(Route(grid.FindPath(At(1.25f, 1.25f), At(2.3f, 1.2f), false)), ElementsAre("(1.5,1.5)", "(2.3,1.2)"));

    // Standing in a piece of furniture, the walker sets off from the nearest cell that may be crossed; a destination
    // inside furniture is still reached exactly.
    grid.SetObstacleActive(Cells(1, 1, 1, 1), true, Sofa);
    grid.SetObstacleActive(Cells(5, 1, 1, 1), true, Table);
    const auto route = Route(grid.FindPath(At(1.25f, 1.25f), At(5.25f, 1.25f), false));
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), "(0.5,0.5)");
    EXPECT_EQ(route.back(), "(5.25,1.25)");
    ExpectAllReset(grid);
}

TEST_F(NavigationGridTest, PathsSqueezeThroughDiagonalsButNeverCrossTheWall) {
    NavigationGrid& squeeze = MakeGrid(3, 3);
    squeeze.GetCellForGridPoint({1, 0})->NavigationState = NavigationState::Blocked;
    squeeze.GetCellForGridPoint({0, 1})->NavigationState = NavigationState::Blocked;
    EXPECT_THAT(Route(squeeze.FindPath(At(0.25f, 0.25f), At(1.25f, 1.25f), false)),
                ElementsAre("(0.5,0.5)", "(1.25,1.25)"));

    // The only way round goes along the wall.
    NavigationGrid& room = MakeGrid(5, 3);
    for (const int row : {0, 1}) room.GetCellForGridPoint({2, row})->NavigationState = NavigationState::Blocked;
    for (NavigationCell* cell : room.GetCellsInBounds(Cells(0, 2, 5, 1)).Cells) {
        cell->ValidFurniture = {FurnitureType::Wall};
    }
    EXPECT_EQ(room.FindPath(At(0.25f, 0.25f), At(4.25f, 0.25f), false), nullptr);
    room.GetCellForGridPoint({2, 2})->ValidFurniture.clear();
    EXPECT_THAT(Route(room.FindPath(At(0.25f, 0.25f), At(4.25f, 0.25f), false)),
                ElementsAre("(0.5,0.5)", "(1.5,1.5)", "(2.5,2.5)", "(3.5,1.5)", "(4.25,0.25)"));
}

TEST_F(NavigationGridTest, AWalkerByTheWallGoesRoundACatTreeRatherThanThroughIt) {
    // A floor of 10 by 5 cells under two rows of wall, and a cat tree of 2 by 3 cells between the walker and its goal.
    NavigationGrid& grid = MakeGrid(10, 7);
    for (NavigationCell* cell : grid.GetCellsInBounds(Cells(0, 5, 10, 2)).Cells) {
        cell->ValidFurniture = {FurnitureType::Wall};
    }
    grid.SetObstacleActive(Cells(4, 1, 2, 3), true, Sofa);
    const Vec2 destination = At(8.25f, 1.25f);
    const struct {
        Vec2 Start;
        const char* What;
    } cases[] = {
        {At(2.3f, 4.3f), "in the lower half of the top row"},
        // Its point belongs to the wall cell above, where no route may end.
        {At(2.3f, 4.6f), "in the upper half of the top row"},
        {At(2.3f, 5.8f), "on the wall itself"},
    };
    for (const auto& [start, what] : cases) {
        const auto path = grid.FindPath(start, destination, false);
        ASSERT_NE(path, nullptr) << "no route from " << what << ": the walker would cross the tree";
        EXPECT_LT(glm::distance(path->PeekPoint(0), start), 3 * Cell) << what << ": sets off from a cell nearby";
        EXPECT_EQ(path->PeekDestination(), destination) << what;
        for (int i = 0; i + 1 < path->GetPathLength(); ++i) {
            const NavigationCell& cell = *grid.GetCellForPoint(path->PeekPoint(i) - Vec2(Cell / 2));
            EXPECT_FALSE(cell.IsObstacle || cell.IsWallCell()) << what << ": steps on " << cell.ToString();
        }
        ExpectAllReset(grid);
    }
}

TEST_F(NavigationGridTest, WalkersGoRoundTheRingsOfFurnitureWhenThatIsCheaper) {
    // A ring across column 3, from row `lowest` to row 3; the walker crosses the room along row `row`.
    const auto route = [this](int lowest, int row) {
        NavigationGrid& grid = MakeGrid(9, 5);
        for (NavigationCell* cell : grid.GetCellsInBounds(Cells(3, lowest, 1, 4 - lowest)).Cells) {
            cell->IsAvoidanceArea = true;
        }
        const float y = static_cast<float>(row) + 0.25f;
        return Route(grid.FindPath(At(1.25f, y), At(7.25f, y), false));
    };
    // Round the ring's end is 0.66 steps longer than through one of its cells, and is taken.
    const auto around = route(1, 2);
    EXPECT_THAT(around, testing::AnyOf(Contains("(3.5,0.5)"), Contains("(3.5,4.5)")));
    EXPECT_EQ(around.back(), "(7.25,2.25)");
    // Round the far end it would be more than a step longer: the walker goes through.
    const auto through = route(0, 1);
    EXPECT_EQ(through.size(), 7u);
    EXPECT_THAT(through, Contains("(3.5,1.5)"));
}

TEST_F(NavigationGridTest, WithoutARouteTheSearchGivesNoneOrStopsAsNearAsItGot) {
    NavigationGrid& grid = MakeGrid(8, 5);
    for (int row = 0; row < 5; ++row) grid.GetCellForGridPoint({4, row})->NavigationState = NavigationState::Blocked;
    EXPECT_EQ(grid.FindPath(At(1.25f, 2.25f), At(6.25f, 2.25f), false), nullptr);
    EXPECT_THAT(Route(grid.FindPath(At(1.25f, 2.25f), At(6.25f, 2.25f), true)),
                ElementsAre("(5.5,2.5)", "(6.25,2.25)"));

    // From a point to one in the same cell: the destination's cell is closed before it could be the goal.
    EXPECT_EQ(grid.FindPath(At(1.25f, 2.25f), At(1.3f, 2.3f), false), nullptr);
    EXPECT_THAT(Route(grid.FindPath(At(1.25f, 2.25f), At(1.3f, 2.3f), true)), ElementsAre("(1.3,2.3)"));
    ExpectAllReset(grid);

    // A room larger than the search may expand, even with the fallback: an ordinary note, not a fault.
    NavigationGrid& hall = MakeGrid(40, 30);
    EXPECT_EQ(hall.FindPath(At(10.25f, 10.25f), At(10.3f, 10.3f), true), nullptr);
    EXPECT_THAT(Logged(LogType::Log), Contains("PathFinder overflow > 1000 steps"));
    EXPECT_THAT(Logged(LogType::Warning), IsEmpty());
    ExpectAllReset(hall);
}

}  // namespace
}  // namespace Purrlane
