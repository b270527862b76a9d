#include <benchmark/benchmark.h>

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_files.h"
#include "layout/furniture/furniture_bounds.h"
#include "layout/rooms/expansion_definitions.h"
#include "shell/app/game_load_manager.h"
#include "simulation/navigation/navigation_grid.h"
#include "simulation/navigation/navigation_path.h"
#include "simulation/navigation/world_bounds.h"

namespace {

using namespace Purrlane;

struct Piece {
    int Column;
    int Row;
    int Width;
    int Depth;
};

/// What a player who has filled an area puts in it, counted in cells from its back left corner on the floor: a sofa
/// and a plant against the wall, a table with a chair either side, a cat tree and a scratching post near the front.
constexpr Piece AreaFurniture[] = {
    {0, -3, 5, 2}, {6, -2, 1, 1}, {2, -7, 3, 2}, {0, -7, 2, 2}, {5, -7, 2, 2}, {1, -11, 3, 2}, {6, -12, 1, 1},
};

/// The café's grid from the real scene, at its highest expansion level and furnished in every area; lives as long as
/// the runtime.
struct FullestCafe {
    NavigationGrid* Grid = nullptr;
    Rect Floor;
    int Pieces = 0;
};

template <class T>
T& Find(const std::vector<Ref<Node>>& roots, std::string_view name) {
    for (const Ref<Node>& root : roots) {
        if (const Ref<Node> node = root->FindInDepth(name)) return *node->GetComponent<T>();
    }
    throw std::runtime_error("the café has no " + std::string(name));
}

FullestCafe FurnishedCafe() {
    const std::string scene = GameLoadManager::MAIN_SCENE_NAME;
    const auto roots = SceneBuilder::Build(scene, *SceneFiles::Get(scene), Scenes::Persistent(), nullptr);
    NavigationGrid& grid = Find<NavigationGrid>(roots, "CafeNavigationGrid");
    grid.SetupGrid();
    FurnitureBounds& rules = Find<FurnitureBounds>(roots, "CafeFurnitureBoundsGroup");
    for (const auto& area : rules.GetNode().GetComponentsInChildren<FurnitureRuleArea>())
        area->SetupValidFurnitureTypes();
    rules.CollectRuleAreas();

    // Every area open: the walkable floor spans them all, between the world bounds' front and back.
    const Rect walkable = Find<WorldBounds>(roots, "CafeWorldBounds").Bounds();
    std::vector<Rect> areas;
    for (const auto& area : Find<ExpansionDefinitions>(roots, "CafeExpansionDefinitions")
                                .GetNode()
                                .GetComponentsInChildren<ExpansionArea>()) {
        areas.push_back(area->GetExpansionAreaRect());
    }
    Rect open = areas.front();
    for (const Rect& area : areas) open = open.Union(area);
    const Rect floor{{open.Min.x, walkable.Min.y}, {open.Max.x, walkable.Max.y}};
    grid.SetNavigationStatusForCellsInBounds(floor, NavigationState::Walkable);
    grid.SetGridBorderBlocked();
    for (int i = 0; i < grid.GridSizeX; ++i) {
        for (int j = 0; j < grid.GridSizeY; ++j) {
            NavigationCell& cell = *grid.GetCellForGridPoint({i, j});
            cell.ValidFurniture = rules.GetValidFurnitureTypes(cell.WorldPosition);
        }
    }

    std::uint32_t owner = 0;
    const float size = grid.CellSize;
    for (const Rect& area : areas) {
        const Vec2 backLeft{area.Min.x, std::min(area.Max.y, walkable.Max.y)};
        for (const Piece& piece : AreaFurniture) {
            const Vec2 corner = backLeft + Vec2(piece.Column, piece.Row) * size;
            const Rect box{corner - Vec2(0.05f), corner + Vec2(piece.Width, piece.Depth) * size + Vec2(0.05f)};
            if (!area.Contains(box.Center()) || !grid.AreBoundsClearForObstacle(box, {}, FurnitureType::Normal))
                continue;
            grid.SetObstacleActive(box, true, ObjectId{++owner, 1});
        }
    }
    return {&grid, floor, static_cast<int>(owner)};
}

void SearchTheFullestCafe(benchmark::State& state, Vec2 fromCorner, Vec2 toCorner) {
    const TemporaryFolder folder;
    const Host host({.DataFolder = folder.Path, .Seed = 1, .VirtualNow = DateTime(2027, 1, 1)});
    Runtime runtime;
    const FullestCafe cafe = FurnishedCafe();
    NavigationGrid& grid = *cafe.Grid;
    const auto inside = [&](Vec2 corner) {
        const Vec2 inset = Vec2(grid.CellSize / 2) * (Vec2(1) - 2.0f * corner);
        return grid.GetClosestOpenPoint(cafe.Floor.PointAt(corner) + inset);
    };
    const Vec2 start = inside(fromCorner);
    const Vec2 end = inside(toCorner);
    std::shared_ptr<NavigationPath> path;
    while (state.KeepRunning()) {
        path = grid.FindPath(start, end, false);
        benchmark::DoNotOptimize(path.get());
    }
    state.counters["waypoints"] = path ? path->GetPathLength() : 0;
    state.counters["cells"] = grid.GridSizeX * grid.GridSizeY;
    state.counters["span"] = glm::distance(start, end);
    state.counters["pieces"] = cafe.Pieces;
}

/// From the front corner at one end of the café to the back corner at the other.
void LongestPathAcrossTheFullestCafe(benchmark::State& state) {
    SearchTheFullestCafe(state, {0, 0}, {1, 1});
}
BENCHMARK(LongestPathAcrossTheFullestCafe)->Unit(benchmark::kMicrosecond);

/// A walker asking for the cell it stands in: the search runs to its cap of expansions, which bounds every request.
void SearchThatRunsToItsCap(benchmark::State& state) {
    SearchTheFullestCafe(state, {0.5f, 0.5f}, {0.5f, 0.5f});
}
BENCHMARK(SearchThatRunsToItsCap)->Unit(benchmark::kMicrosecond);

}  // namespace
