/*
 * Keeps one map's navigation grid in step with its world, waiting-area and furniture bounds, draws
 * the furniture-mode overlay over it, and passes queries about free spots, obstacles and paths on
 * to it. The cached grid and bounds are set together by `RefreshCurrentBounds`, which runs on a
 * level-up, on growth of the open area and on a map switch. Overlay squares are built once per map
 * switch, then only shown, hidden and recoloured. Path requests go through a one-entry memo before
 * they reach the grid's search.
 */
#include "simulation/navigation/navigation_manager.h"

#include <algorithm>
#include <cfloat>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_bounds.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/rooms/expansion_manager.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/entities/door_behaviour.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_grid.h"
#include "simulation/navigation/navigation_path.h"
#include "simulation/navigation/world_bounds.h"

namespace Purrlane {

void NavigationManager::OnInjected() {
    // The furniture manager is optional: without it the overlay simply never reacts to furniture
    // events. The managers used below this block must be present.
    if (_furnitureManager) {
        _furnitureManager->OnFurnitureSelected.Subscribe(this, &NavigationManager::ShowGridForPiece);
        _furnitureManager->OnFurniturePickedUp.Subscribe(this, &NavigationManager::ShowGridForPiece);
        // Letting go of a piece does not hide the overlay; it falls back to the floor view,
        // replacing whatever the piece had shown.
        _furnitureManager->OnFurnitureDeselected.Subscribe(this,
                                                           [this] { SetGridVisible(true, FurnitureArea::Floor); });
        _furnitureManager->OnFurnitureModeSet.Subscribe(
            this, [this](bool active) { SetGridVisible(active, FurnitureArea::Floor); });
    }
    _inventoryManager->OnPlayerLevelUp.Subscribe(this, &NavigationManager::RefreshCurrentBounds);
    // The level-up's own notice comes before the open area has grown: the new floor opens once it has.
    _expansionManager->OnUpdateWorldArea.Subscribe(this, [this](const Rect&, MapID) { RefreshCurrentBounds(); });
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, MapSwitchPriority);
}

void NavigationManager::ShowGridForPiece(const FurnitureEventArgs& args) {
    if (const auto piece = args.FurnitureInstance->Behaviour.As<FurnitureBehaviour>())
        piece->ShowGridForThisFurniture();
}

// Until the first `RefreshCurrentBounds` has filled the cache, the map bounds manager is asked on
// each call, so the methods that need only the grid work before then.
NavigationGrid& NavigationManager::CurrentGrid() const {
    return _currentNavigationGrid ? *_currentNavigationGrid : *_mapBoundsManager->GetCurrentNavigationGrid();
}

void NavigationManager::RefreshCurrentBounds() {
    _currentNavigationGrid = _mapBoundsManager->GetCurrentNavigationGrid();
    _currentWorldBounds = _mapBoundsManager->GetCurrentWorldBounds();
    _currentFurnitureBounds = _mapBoundsManager->GetCurrentFurnitureBounds();
    NavigationGrid& grid = *_currentNavigationGrid;
    grid.SetNavigationStatusForCellsInBounds(_currentWorldBounds->Bounds(), NavigationState::Walkable);
    grid.SetNavigationStatusForCellsInBounds(_waitingAreaBounds->Bounds(), NavigationState::Walkable);
    // Has to follow the two calls above: border cells that lie inside either rectangle have just
    // been made walkable and would stay so if the border were blocked first.
    grid.SetGridBorderBlocked();
    for (int i = 0; i < grid.GridSizeX; ++i) {
        for (int j = 0; j < grid.GridSizeY; ++j) {
            NavigationCell& cell = *grid.GetCellForGridPoint({i, j});
            // The furniture rules are stored in the cells, where `IsShownInOverlay` reads them for
            // each square. They hold as of the last refresh, so a change in the bounds shows only
            // after another one.
            cell.ValidFurniture = _currentFurnitureBounds->GetValidFurnitureTypes(cell.WorldPosition);
            cell.IsMarkedRow = _currentFurnitureBounds->GetIsMarkedRow(cell.WorldPosition);
        }
    }
}

void NavigationManager::CreateFurnitureGrid() {
    // The overlay may have been laid out over the other map's grid: take it down whichever grid it is on, or its
    // squares would stay under the new ones with their old colours.
    for (const Ref<CellBehaviour>& square : _gridCells) Destroy(Ref<Node>(square ? &square->GetNode() : nullptr));
    _gridCells.clear();
    if (_overlayGrid) _overlayGrid->HasCreatedCells = false;

    NavigationGrid& grid = CurrentGrid();
    grid.HasCreatedCells = true;
    // Remembered so that the next call can clear the flag on this grid even when the current one
    // has changed by then.
    _overlayGrid = grid;
    _gridCells.reserve(static_cast<std::size_t>(grid.GridSizeX) * grid.GridSizeY);
    for (int i = 0; i < grid.GridSizeX; ++i) {
        for (int j = 0; j < grid.GridSizeY; ++j) {
            const Ref<CellBehaviour> square =
                _cellFactory->Create(grid, *grid.GetCellForGridPoint({i, j}), grid.CellParent);
            square->SetCellSize(grid.CellSize, OverlayCellPadding);
            // Squares start hidden; `SetGridVisible` decides which of them to switch on.
            square->GetNode().SetActive(false);
            _gridCells.push_back(square);
        }
    }
}

// Floor shows cells off the wall and leaves out marked rows, Wall shows wall cells only, and any
// other area shows both kinds, marked rows included. Whatever the area, a cell must be unlocked
// and accept at least one furniture type.
bool NavigationManager::IsShownInOverlay(const NavigationCell& cell, FurnitureArea area) const {
    if (area == FurnitureArea::Floor && cell.IsMarkedRow) return false;
    if (!_expansionManager->UnlockedAreaContains(cell.WorldPosition)) return false;
    if (cell.ValidFurniture.empty()) return false;
    if (area == FurnitureArea::Floor) return !cell.IsWallCell();
    if (area == FurnitureArea::Wall) return cell.IsWallCell();
    return true;
}

void NavigationManager::ColourSquare(CellBehaviour& square, const NavigationCell& cell) const {
    square.SetCellColor(NavigationGrid::IsBlocked(&cell) ? _occupiedCellColor : _emptyCellColor);
}

void NavigationManager::SetGridVisible(bool visible, FurnitureArea area) {
    NavigationGrid& grid = CurrentGrid();
    if (grid.CellParent) grid.CellParent->SetActive(visible);
    // Hiding works through the parent node alone. The squares keep their own active flags, which
    // the next showing works out afresh for its area.
    if (!visible) return;
    for (const Ref<CellBehaviour>& square : _gridCells) {
        const NavigationCell* cell = square ? square->GetNavigationCell() : nullptr;
        if (!cell) continue;
        const bool isShown = IsShownInOverlay(*cell, area);
        square->GetNode().SetActive(isShown);
        if (isShown) ColourSquare(*square, *cell);
    }
}

void NavigationManager::RefreshCellColors() {
    for (const Ref<CellBehaviour>& square : _gridCells) {
        if (const NavigationCell* cell = square ? square->GetNavigationCell() : nullptr) ColourSquare(*square, *cell);
    }
}

Vec2 NavigationManager::FindRandomPointInWorldArea() {
    // Reads the cached world bounds directly, with no fallback as `CurrentGrid` has, so
    // `RefreshCurrentBounds` must have run first.
    return CurrentGrid().GetRandomFreePointInBounds(_currentWorldBounds->Bounds());
}

Vec2 NavigationManager::FindRandomFreePointInBounds(const Rect& box) {
    return CurrentGrid().GetRandomFreePointInBounds(box);
}

bool NavigationManager::DoesFreePointInWaitingAreaBoundsExist() {
    return CurrentGrid().DoesFreePointInBoundsExist(_waitingAreaBounds->Bounds());
}

bool NavigationManager::IsPointFree(Vec2 point) {
    return !CurrentGrid().IsBlocked(point);
}

bool NavigationManager::IsGroundFree(Vec2 point) {
    const NavigationCell* cell = CurrentGrid().GetCellUnderPoint(point);
    // Stricter than a plain blocked test: a wall cell does not count as ground even when it is not
    // blocked.
    return !NavigationGrid::IsBlocked(cell) && !cell->IsWallCell();
}

void NavigationManager::SetCellsReservedInBounds(const Rect& box, bool reserved, ObjectId owner) {
    CurrentGrid().SetCellsReservedInBounds(box, reserved, owner);
}

void NavigationManager::SetObstacleForBounds(const Rect& box, bool active, ObjectId owner) {
    CurrentGrid().SetObstacleActive(box, active, owner);
    // Placing or clearing an obstacle changes which cells are blocked, so squares already on
    // screen would otherwise keep their old colours.
    RefreshCellColors();
}

bool NavigationManager::AreBoundsClearForObstacle(const Rect& box, ObjectId owner, FurnitureType type) {
    return CurrentGrid().AreBoundsClearForObstacle(box, owner, type);
}

bool NavigationManager::AreBoundCellsWithinUnlockedExpansionBounds(const Rect& box, bool checkEdges) {
    const Ref<FurnitureBounds> rules =
        _currentFurnitureBounds ? _currentFurnitureBounds : _mapBoundsManager->GetCurrentFurnitureBounds();
    if (!rules->IsPointInBounds(box.Center())) return false;
    const CellBlock cells = CurrentGrid().GetCellsInBounds(box, checkEdges);
    // Holds for an empty block too: a box that covers no whole cell, with `checkEdges` off, is
    // decided by the centre test above alone.
    return std::ranges::all_of(cells.Cells, [this](const NavigationCell* cell) {
        return _expansionManager->UnlockedAreaContains(cell->WorldPosition);
    });
}

Vec2 NavigationManager::SnapPointToGrid(Vec2 point) {
    return CurrentGrid().SnapPointToGrid(point);
}

Vec2 NavigationManager::SnapObjectToGrid(Vec2 position, int sizeX, int sizeY) {
    const float cellSize = GetCellSize();
    // The step from the middle of a piece to the centre of its last column and row. With cells of
    // 0.4, a width of 3 gives 0.6 - 0.2 = 0.4, a width of 2 gives 0.2 and a width of 1 gives 0.
    const Vec2 offset(cellSize * static_cast<float>(sizeX) * 0.5f - cellSize * 0.5f,
                      cellSize * static_cast<float>(sizeY) * 0.5f - cellSize * 0.5f);
    const Vec2 lastCell = position + offset;
    // The whole piece moves by the shift that snapping gave its last cell. Snapping the middle
    // itself would not do for even sizes, where the middle falls on a line between two cells.
    return position + (SnapPointToGrid(lastCell) - lastCell);
}

float NavigationManager::GetCellSize() const {
    return CurrentGrid().CellSize;
}

Vec2 NavigationManager::GetDoorPosition() const {
    if (_door) return _door->GetNode().Position();
    Log::Warning("No door found in world!");
    // Callers get the world origin when there is no door, with only the warning to tell it from a
    // real position.
    return {0, 0};
}

std::shared_ptr<NavigationPath> NavigationManager::FindPathToPoint(Vec2 start, Vec2 end, bool nextBest) {
    if (_lastMemoisedPathResults && _lastMemoisedPathResults->CanUseMemoisedPath(start, end, nextBest)) {
        // Callers that hit the memo share one path object with the caller that first asked for it.
        return _lastMemoisedPathResults->Path;
    }
    auto path = CurrentGrid().FindPath(start, end, nextBest);
    // A search that found no route is stored as well, so the same hopeless request is not searched
    // again until the entry expires. Each new search replaces the single entry.
    _lastMemoisedPathResults = std::make_unique<MemoisedPathResult>(MemoisedPathResult{
        .Path = path, .StartPoint = start, .EndPoint = end, .NextBest = nextBest, .CalcTime = Time::Now()});
    return path;
}

std::shared_ptr<NavigationPath> NavigationManager::FindDirectPathToPoint(Vec2 end) {
    return NavigationGrid::FindDirectPath(end);
}

std::shared_ptr<NavigationPath> NavigationManager::PathToClosestFreePoint(Vec2 start) {
    // `FindDirectPath` is given the end point alone, so the cells between `start` and the open
    // spot are not tested.
    return NavigationGrid::FindDirectPath(CurrentGrid().GetClosestOpenPoint(start));
}

void NavigationManager::OnMapContextSwitchLoadingScreenShown(MapID) {
    // Must come first: `CreateFurnitureGrid` works on `CurrentGrid`, which would still return the
    // cached grid of the map being left.
    RefreshCurrentBounds();
    CreateFurnitureGrid();
}

bool NavigationManager::MemoisedPathResult::CanUseMemoisedPath(Vec2 start, Vec2 end, bool nextBest) const {
    return !IsExpired() && nextBest == NextBest && IsCloseEnough(start, StartPoint) && IsCloseEnough(end, EndPoint);
}

bool NavigationManager::MemoisedPathResult::IsExpired() const {
    return Time::Now() - CalcTime > MEMOISATION_TIMEOUT;
}

bool NavigationManager::MemoisedPathResult::IsCloseEnough(Vec2 a, Vec2 b) {
    const auto close = [](float x, float y) {
        // The tolerance grows with the size of the coordinates: near 10 it is 0.00001, about ten
        // steps of a float, so only rounding noise is forgiven and not real movement. The tiny
        // lower limit is for two zeros, whose relative tolerance is 0 and would fail the strict
        // comparison.
        return std::abs(x - y) < std::max(1e-6f * std::max(std::abs(x), std::abs(y)), 8 * FLT_TRUE_MIN);
    };
    return close(a.x, b.x) && close(a.y, b.y);
}

}  // namespace Purrlane
