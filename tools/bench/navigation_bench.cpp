#include <benchmark/benchmark.h>

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/runtime.h"
#include "simulation/navigation/navigation_grid.h"
#include "simulation/navigation/navigation_path.h"

namespace {

using namespace Purrlane;

// The fullest café: all ten areas open, 32 units of floor from side to side and 6 from the wall's foot to the front,
// under 3.2 units of wall, in cells of 0.4 with a blocked ring round the whole.
constexpr float CellSize = 0.4f;
constexpr int FloorColumns = 80;
constexpr int FloorRows = 15;
constexpr int WallRows = 8;
constexpr int AreaColumns = 8;

struct Piece {
    int Column;
    int Row;
    int Width;
    int Depth;
};

/// What a player who has filled an area puts in it, counted from its lower left floor cell: a sofa and a plant against
/// the wall, a table with a chair either side, a cat tree and a scratching post near the front.
constexpr Piece AreaFurniture[] = {
    {0, 11, 4, 2}, {6, 12, 1, 1}, {2, 6, 2, 2}, {0, 6, 1, 1}, {5, 7, 1, 1}, {4, 1, 2, 2}, {0, 2, 1, 1},
};

/// A grid node laid over the café, furnished; lives as long as the runtime.
NavigationGrid& FurnishedCafe() {
    const Ref<Node> node = Node::Create("CafeGrid");
    node->SetPivot({0, 0});
    node->SetSize({(FloorColumns + 2) * CellSize + CellSize / 2, (FloorRows + WallRows + 2) * CellSize + CellSize / 2});
    NavigationGrid& grid = *node->AddComponent<NavigationGrid>();
    const auto cells = [](int column, int row, int width, int depth, float margin) {
        return Rect{Vec2(column, row) * CellSize - Vec2(margin),
                    Vec2(column + width, row + depth) * CellSize + Vec2(margin)};
    };
    grid.SetNavigationStatusForCellsInBounds(cells(1, 1, FloorColumns, FloorRows + WallRows, 0.1f),
                                             NavigationState::Walkable);
    grid.SetGridBorderBlocked();
    for (NavigationCell* cell : grid.GetCellsInBounds(cells(1, FloorRows + 1, FloorColumns, WallRows, 0.1f)).Cells) {
        cell->ValidFurniture = {FurnitureType::Wall};
    }
    std::uint32_t owner = 0;
    for (int area = 0; area < FloorColumns / AreaColumns; ++area) {
        for (const Piece& piece : AreaFurniture) {
            grid.SetObstacleActive(
                cells(1 + area * AreaColumns + piece.Column, 1 + piece.Row, piece.Width, piece.Depth, 0.05f), true,
                ObjectId{++owner, 1});
        }
    }
    return grid;
}

void SearchTheFullestCafe(benchmark::State& state, GridPosition from, GridPosition to) {
    const TemporaryFolder folder;
    const Host host({.DataFolder = folder.Path, .Seed = 1, .VirtualNow = DateTime(2027, 1, 1)});
    Runtime runtime;
    NavigationGrid& grid = FurnishedCafe();
    const Vec2 start = grid.GetCellForGridPoint(from)->WorldPosition + Vec2(CellSize / 4);
    const Vec2 end = grid.GetCellForGridPoint(to)->WorldPosition + Vec2(CellSize / 4);
    std::shared_ptr<NavigationPath> path;
    for (auto _ : state) {
        path = grid.FindPath(start, end, false);
        benchmark::DoNotOptimize(path.get());
    }
    state.counters["waypoints"] = path ? path->GetPathLength() : 0;
    state.counters["cells"] = grid.GridSizeX * grid.GridSizeY;
}

/// From the front corner at one end of the café to the back corner at the other.
void LongestPathAcrossTheFullestCafe(benchmark::State& state) {
    SearchTheFullestCafe(state, {1, 1}, {FloorColumns, FloorRows});
}
BENCHMARK(LongestPathAcrossTheFullestCafe)->Unit(benchmark::kMicrosecond);

/// A walker asking for the cell it stands in: the search runs to its cap of expansions, which bounds every request.
void SearchThatRunsToItsCap(benchmark::State& state) {
    SearchTheFullestCafe(state, {40, 8}, {40, 8});
}
BENCHMARK(SearchThatRunsToItsCap)->Unit(benchmark::kMicrosecond);

}  // namespace
