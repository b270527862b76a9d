/*
 * Lays a grid of square cells over the node's rectangle, keeps track of what may stand or walk on
 * each, and finds paths across it. World points are turned into cells by clamped lookups, and
 * boxes into blocks of cells, on which the reservation, obstacle and random-spot methods work. The
 * path search is an A* that runs from the destination back to the walker; it keeps its bookkeeping
 * in the cells themselves and shares its open and closed lists between calls. EndSearch must
 * therefore close every search, and two searches cannot run on one grid at the same time.
 */
#include "simulation/navigation/navigation_grid.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <functional>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/lib/list_extensions.h"
#include "simulation/navigation/navigation_path.h"

namespace Purrlane {

REGISTER_COMPONENT(NavigationGrid);

namespace {

constexpr std::size_t SearchListCapacity = 32;
constexpr std::size_t RouteCapacity = 16;
/// An open cell is picked by its score first and by how near the goal it is among equal scores.
constexpr float ScoreWeight = 1000;

// The lowest key is opened next. Of two cells with score 7, the one with heuristic 2 gets 7002 and
// goes ahead of the one with heuristic 3, which gets 7003.
float PickKey(const NavigationCell& cell) {
    return cell.Score * ScoreWeight + cell.Heuristic;
}

}  // namespace

void NavigationGrid::Fields(Archive& archive) {
    archive("CellSize", CellSize);
    archive("CellParent", CellParent);
}

void NavigationGrid::Awake() {
    SetupGrid();
}

// Starts from nothing: states, owners and obstacles are lost, and cell pointers taken earlier must
// not be used again. New cells are ObstaclePath, which can be crossed but is not handed out as
// free.
void NavigationGrid::SetupGrid() {
    Method = HeuristicMethod::Diagonal;
    AllowDiagonals = true;
    HeavyDiagonals = true;
    // Read before GetCellOrigin is called below, as that adds the rectangle's corner to the node's
    // position.
    _gridRect = GetNode().LocalRect();
    // Only whole cells count: a width of 10.3 with cells of 0.5 gives 20 columns and leaves a
    // strip of 0.3 uncovered on the right.
    GridSizeX = std::max(0, Math::FloorToInt(_gridRect.Width() / CellSize));
    GridSizeY = std::max(0, Math::FloorToInt(_gridRect.Height() / CellSize));
    _cells.assign(static_cast<std::size_t>(GridSizeX) * GridSizeY, {});
    const Vec2 origin = GetCellOrigin();
    for (int i = 0; i < GridSizeX; ++i) {
        for (int j = 0; j < GridSizeY; ++j) {
            NavigationCell& cell = CellAt(i, j);
            cell.GridPosition = {i, j};
            // The centre of the cell, fixed at setup. GetCellOrigin reads the node's position each
            // time, so after the node is moved the two agree again only once the grid is set up
            // anew.
            cell.WorldPosition =
                origin + Vec2((static_cast<float>(i) + 0.5f) * CellSize, (static_cast<float>(j) + 0.5f) * CellSize);
        }
    }
    _queued.assign(_cells.size(), 0);
}

Vec2 NavigationGrid::GetCellOrigin(bool cellShift) const {
    const Vec2 corner = GetNode().Position() + _gridRect.Min;
    return cellShift ? corner + Vec2(CellSize * 0.5f) : corner;
}

// Rounds to the nearest cell corner, where GetCellUnderPoint takes the cell that contains the
// point: an offset of 2.7 cells gives column 3 here and column 2 there.
NavigationCell* NavigationGrid::GetCellForPoint(Vec2 point) {
    const Vec2 offset = (point - GetCellOrigin()) / CellSize;
    return GetCellForGridPoint({Math::RoundToInt(offset.x), Math::RoundToInt(offset.y)});
}

NavigationCell* NavigationGrid::GetCellUnderPoint(Vec2 point) {
    const Vec2 offset = (point - GetCellOrigin()) / CellSize;
    return GetCellForGridPoint({Math::FloorToInt(offset.x), Math::FloorToInt(offset.y)});
}

// A position off the grid yields the nearest edge cell, so the result is null only for a grid
// without cells. The check also keeps Clamp from being given an upper bound of -1.
NavigationCell* NavigationGrid::GetCellForGridPoint(GridPosition position) {
    if (_cells.empty()) return nullptr;
    return &CellAt(GetClosestCellIndex(position.X, GridSizeX), GetClosestCellIndex(position.Y, GridSizeY));
}

int NavigationGrid::GetClosestCellIndex(int index, int size) {
    return Math::Clamp(index, 0, size - 1);
}

bool NavigationGrid::IsGridPositionOnGrid(GridPosition position) const {
    return position.X >= 0 && position.X < GridSizeX && position.Y >= 0 && position.Y < GridSizeY;
}

// Without the edge only cells wholly inside the box are taken, with it every cell the box touches.
// For a box from 0.5 to 3.5 in cell units that means columns 1 and 2, or columns 0 to 3.
CellBlock NavigationGrid::GetCellsInBounds(const Rect& box, bool includeEdge) {
    const Vec2 origin = GetCellOrigin();
    const Vec2 low = (box.Min - origin) / CellSize;
    const Vec2 high = (box.Max - origin) / CellSize;
    const auto first = [includeEdge](float value) {
        return includeEdge ? Math::FloorToInt(value) : Math::CeilToInt(value);
    };
    const auto end = [includeEdge](float value) {
        return includeEdge ? Math::CeilToInt(value) : Math::FloorToInt(value);
    };
    // The upper limit is the grid size and not the last index, because the end is exclusive. A box
    // entirely to the right of the grid then has both ends at GridSizeX and yields an empty block.
    const int firstColumn = Math::Clamp(first(low.x), 0, GridSizeX);
    const int endColumn = Math::Clamp(end(high.x), 0, GridSizeX);
    const int firstRow = Math::Clamp(first(low.y), 0, GridSizeY);
    const int endRow = Math::Clamp(end(high.y), 0, GridSizeY);
    CellBlock block;
    if (endColumn - firstColumn <= 0 || endRow - firstRow <= 0) return block;
    block.Columns = endColumn - firstColumn;
    block.Rows = endRow - firstRow;
    block.Cells.reserve(static_cast<std::size_t>(block.Columns) * block.Rows);
    for (int i = firstColumn; i < endColumn; ++i) {
        for (int j = firstRow; j < endRow; ++j) block.Cells.push_back(&CellAt(i, j));
    }
    return block;
}

std::vector<NavigationCell*> NavigationGrid::GetCellsInCircle(Vec2 centre, float radius) {
    std::vector<NavigationCell*> inside;
    for (NavigationCell* cell : GetCellsInBounds(Rect::FromCenter(centre, Vec2(radius))).Cells) {
        if (glm::distance(cell->WorldPosition, centre) < radius) inside.push_back(cell);
    }
    return inside;
}

// The lower left corner of the cell, half a cell away from its WorldPosition on both axes.
Vec2 NavigationGrid::GetPointForCell(const NavigationCell& cell) const {
    return GetCellOrigin() + Vec2(cell.GridPosition.X, cell.GridPosition.Y) * CellSize;
}

Vec2 NavigationGrid::SnapPointToGrid(Vec2 point) {
    const NavigationCell* cell = GetCellForPoint(point);
    return cell ? cell->WorldPosition : point;
}

// Counts everything off the grid as blocked, whereas the overload for a point clamps first and so
// judges the nearest edge cell.
bool NavigationGrid::IsBlocked(GridPosition position) {
    return !IsGridPositionOnGrid(position) || IsBlocked(&CellAt(position.X, position.Y));
}

bool NavigationGrid::IsBlocked(const NavigationCell* cell) {
    return !cell || cell->IsObstacle || cell->NavigationState == NavigationState::Blocked ||
           cell->NavigationState == NavigationState::Obstacle;
}

bool NavigationGrid::IsBlocked(Vec2 point) {
    return IsBlocked(GetCellForPoint(point));
}

// Overwrites the state whatever it was; owners and the obstacle flag stay as they are.
void NavigationGrid::SetNavigationStatusForCellsInBounds(const Rect& box, NavigationState state, bool includeEdge) {
    for (NavigationCell* cell : GetCellsInBounds(box, includeEdge).Cells) cell->NavigationState = state;
}

void NavigationGrid::SetGridBorderBlocked() {
    for (NavigationCell& cell : _cells) {
        const auto [i, j] = cell.GridPosition;
        if (i == 0 || j == 0 || i == GridSizeX - 1 || j == GridSizeY - 1)
            cell.NavigationState = NavigationState::Blocked;
    }
}

// Searches outwards from the target, ring by ring through the eight neighbours, so the first cell
// that fits is among the fewest steps away. Reserved and ObstaclePath cells are accepted too, not
// just Walkable ones. If nothing fits, the target itself comes back, so the caller may still
// receive a blocked cell.
NavigationCell* NavigationGrid::GetClosestOpenCell(NavigationCell& target, bool offTheWall) {
    const auto isOffLimits = [offTheWall](const NavigationCell& cell) {
        return cell.IsObstacle || (offTheWall && cell.IsWallCell());
    };
    if (!isOffLimits(target) && target.NavigationState == NavigationState::Walkable) return &target;
    const auto indexOf = [this](const NavigationCell& cell) {
        return static_cast<std::size_t>(cell.GridPosition.X) * GridSizeY + cell.GridPosition.Y;
    };
    std::vector<NavigationCell*> queue{&target};
    _queued[indexOf(target)] = 1;
    NavigationCell* found = &target;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        NavigationCell& cell = *queue[next];
        if (!isOffLimits(cell) && IsPassable(cell.NavigationState)) {
            found = &cell;
            break;
        }
        for (const int dx : {-1, 0, 1}) {
            for (const int dy : {-1, 0, 1}) {
                // Steps over the edge are clamped back onto edge cells, so the pointer is never
                // null here; the mark in _queued keeps a cell from being queued twice.
                NavigationCell& neighbour = *GetCellForGridPoint({cell.GridPosition.X + dx, cell.GridPosition.Y + dy});
                if (std::exchange(_queued[indexOf(neighbour)], 1) == 0) queue.push_back(&neighbour);
            }
        }
    }
    // _queued is shared between calls and has to be all zero when the next one starts. Clearing
    // just the cells that were queued avoids sweeping the whole grid.
    for (const NavigationCell* cell : queue) _queued[indexOf(*cell)] = 0;
    return found;
}

Vec2 NavigationGrid::GetClosestOpenPoint(Vec2 point) {
    NavigationCell* cell = GetCellForPoint(point);
    return cell ? GetClosestOpenCell(*cell)->WorldPosition : point;
}

void NavigationGrid::SetCellsReservedInBounds(const Rect& box, bool reserved, ObjectId owner) {
    SetCellsReserved(GetCellsInBounds(box), reserved, owner);
}

// Only a Walkable cell can be reserved, so the first walker to take it keeps it. If a second one
// asks for the same cell nothing changes, and its later release does nothing either, as it is not
// among the owners.
void NavigationGrid::SetCellsReserved(const CellBlock& cells, bool reserved, ObjectId owner) {
    for (NavigationCell* cell : cells.Cells) {
        if (!cell || !IsGridPositionOnGrid(cell->GridPosition) || cell->IsObstacle) continue;
        if (reserved && cell->NavigationState == NavigationState::Walkable) {
            cell->NavigationState = NavigationState::Reserved;
            cell->AddOwner(owner);
        } else if (!reserved && cell->NavigationState == NavigationState::Reserved && cell->HasOwner(owner)) {
            cell->NavigationState = NavigationState::Walkable;
            cell->RemoveOwner(owner);
        }
    }
}

// The outermost cells of the block become the avoidance ring and the rest the footprint: a block
// of 4 by 3 has ten ring cells and two footprint cells. Ring and footprint are told apart by place
// in the block alone, so an obstacle has to be removed with the same box it was laid with. A block
// one or two cells wide is all ring.
void NavigationGrid::SetObstacleActive(const Rect& box, bool active, ObjectId owner) {
    const CellBlock cells = GetCellsInBounds(box, true);
    for (int i = 0; i < cells.Columns; ++i) {
        for (int j = 0; j < cells.Rows; ++j) {
            NavigationCell& cell = cells.At(i, j);
            if (!IsGridPositionOnGrid(cell.GridPosition) || cell.NavigationState == NavigationState::Blocked) continue;
            const bool isRing = i == 0 || j == 0 || i == cells.Columns - 1 || j == cells.Rows - 1;
            if (isRing && active) {
                cell.IsAvoidanceArea = true;
                cell.AddOwner(owner);
            } else if (isRing) {
                cell.RemoveOwner(owner);
                // Rings of neighbouring furniture may overlap, so the cell stays an avoidance area
                // while another owner is listed on it.
                if (!cell.HasAnyOwner()) cell.IsAvoidanceArea = false;
            } else if (active && !cell.IsObstacle) {
                cell.IsObstacle = true;
                cell.AddOwner(owner);
            } else if (!active && cell.HasOwner(owner)) {
                cell.IsObstacle = false;
                cell.RemoveOwner(owner);
            }
        }
    }
}

// A rug may lie over cells that are already obstacles; other types may not. Every type, rugs
// included, needs cells that list it as valid and are not Blocked.
bool NavigationGrid::AreBoundsClearForObstacle(const Rect& box, ObjectId, FurnitureType type) {
    return std::ranges::none_of(GetCellsInBounds(box).Cells, [this, type](const NavigationCell* cell) {
        return !IsGridPositionOnGrid(cell->GridPosition) || cell->NavigationState == NavigationState::Blocked ||
               (cell->IsObstacle && type != FurnitureType::Rug) || !cell->AllowsFurniture(type);
    });
}

std::vector<NavigationCell*> NavigationGrid::GetFreeCellsFromGrid(const CellBlock& cells) {
    std::vector<NavigationCell*> free;
    for (NavigationCell* cell : cells.Cells) {
        if (cell->NavigationState == NavigationState::Walkable && !cell->IsObstacle) free.push_back(cell);
    }
    return free;
}

NavigationCell* NavigationGrid::GetRandomFreeCellInBounds(const Rect& box) {
    const std::vector<NavigationCell*> free = GetFreeCellsFromGrid(GetCellsInBounds(box));
    if (free.empty()) {
        Log::Warning("No free cells found!");
        return nullptr;
    }
    // Spots away from furniture and off the wall come first. The other free cells are used only
    // when no such spot is left, so a crowded room still gets an answer.
    std::vector<NavigationCell*> preferred;
    std::ranges::copy_if(free, std::back_inserter(preferred),
                         [](const NavigationCell* cell) { return !cell->IsAvoidanceArea && !cell->IsWallCell(); });
    return ListExtensions::RandomItem(preferred.empty() ? free : preferred);
}

// Ignores the state of the cells, so the result may be occupied or blocked; null when the box
// holds no whole cell.
NavigationCell* NavigationGrid::GetRandomCellInBounds(const Rect& box) {
    const CellBlock cells = GetCellsInBounds(box);
    if (cells.IsEmpty()) return nullptr;
    // The last column and row are never drawn.
    const int column = Random::Range(0, cells.Columns - 1);
    const int row = Random::Range(0, cells.Rows - 1);
    return &cells.At(column, row);
}

Vec2 NavigationGrid::GetRandomPointInCell(const NavigationCell& cell) const {
    // Keeps the point in the middle half of the cell: with a cell size of 1 and a centre at 2.5, x
    // falls between 2.25 and 2.75.
    const float reach = CellSize / 4;
    const float x = Random::Range(cell.WorldPosition.x - reach, cell.WorldPosition.x + reach);
    const float y = Random::Range(cell.WorldPosition.y - reach, cell.WorldPosition.y + reach);
    return {x, y};
}

// Always gives a point: in a free cell if there is one, otherwise in some cell of the box,
// otherwise the centre of the box.
Vec2 NavigationGrid::GetRandomFreePointInBounds(const Rect& box) {
    const NavigationCell* cell = GetRandomFreeCellInBounds(box);
    if (!cell) cell = GetRandomCellInBounds(box);
    return cell ? GetRandomPointInCell(*cell) : box.Center();
}

bool NavigationGrid::DoesFreePointInBoundsExist(const Rect& box) {
    // Asks by drawing a cell, so a negative answer also logs the warning.
    return GetRandomFreeCellInBounds(box) != nullptr;
}

std::shared_ptr<NavigationPath> NavigationGrid::FindPath(Vec2 start, Vec2 destination, bool nextBest) {
    NavigationCell* startCell = GetCellForPoint(start);
    NavigationCell* destinationCell = GetCellForPoint(destination);
    if (!startCell || !destinationCell) return nullptr;
    auto path = FindPath(*startCell, *destinationCell, nextBest);
    if (path) {
        // The route ends at the destination's cell, so its last point is replaced by the exact
        // point that was asked for.
        path->StripLastPoint();
        path->AppendPoint(destination);
    }
    return path;
}

std::shared_ptr<NavigationPath> NavigationGrid::FindPath(NavigationCell& start, NavigationCell& destination,
                                                         bool nextBest) {
    const auto cells = TraceCells(start, destination, nextBest);
    return cells ? std::make_shared<NavigationPath>(*cells) : nullptr;
}

std::shared_ptr<NavigationPath> NavigationGrid::FindDirectPath(Vec2 destination) {
    return std::make_shared<NavigationPath>(std::vector<Vec2>{destination});
}

NavigationCell* NavigationGrid::FindInList(const std::vector<NavigationCell*>& list, GridPosition position) {
    const auto found = std::ranges::find_if(list, [position](auto* cell) { return cell->GridPosition == position; });
    return found != list.end() ? *found : nullptr;
}

// The comparison is strict, so the earliest cell in the list wins among equal keys.
NavigationCell* NavigationGrid::FindBestInList(const std::vector<NavigationCell*>& list) {
    NavigationCell* best = nullptr;
    for (NavigationCell* cell : list) {
        if (!best || PickKey(*cell) < PickKey(*best)) best = cell;
    }
    return best;
}

// Searches from the destination towards the walker. Each cell's Parent then points one step nearer
// the destination, and following the parents from the walker's end gives the route in walking
// order without reversing it.
std::optional<std::vector<NavigationCell*>> NavigationGrid::TraceCells(NavigationCell& start,
                                                                       NavigationCell& destination, bool nextBest) {
    // The walker's own cell is the goal when the search may end there. A point in the upper half of the floor's top
    // row belongs to the wall cell above it, which the search never enters: from there no route could be found, and
    // the walker would head straight across the room, through whatever stands in its way.
    const bool canEndHere = !start.IsObstacle && IsPassable(start.NavigationState) && !start.IsWallCell();
    NavigationCell& goal = canEndHere ? start : *GetClosestOpenCell(start, true);
    _closedSet.clear();
    _openSet.clear();
    _closedSet.reserve(SearchListCapacity);
    _openSet.reserve(SearchListCapacity);
    destination.Cost = 0;
    // The heuristic measures the way left to the walker: with 3 columns and 1 row between them it
    // is one diagonal and two straight steps, 1.41 + 2 = 3.41.
    destination.CalcHeuristic(goal, Method);
    Open(destination);
    NavigationCell* current = &destination;
    for (int expansions = 0;; ++expansions) {
        // Counts the cells expanded. At the limit the search gives up even when nextBest was asked
        // for.
        if (expansions == MAX_STEPS) {
            Log::Info("PathFinder overflow > {0} steps", MAX_STEPS);
            EndSearch(nullptr);
            return std::nullopt;
        }
        current->_searchList = NavigationCell::SearchList::Closed;
        _closedSet.push_back(current);
        for (const int dx : {-1, 0, 1}) {
            for (const int dy : {-1, 0, 1}) {
                const GridPosition position{current->GridPosition.X + dx, current->GridPosition.Y + dy};
                // Positions off the grid count as blocked and the goal lies on it, so CellAt below
                // gets only valid positions. The goal is exempt because GetClosestOpenCell may
                // have returned a blocked cell.
                if (position != goal.GridPosition && IsBlocked(position)) continue;
                const int steps = (dx != 0) + (dy != 0);
                float stepCost = static_cast<float>(steps);
                if (steps == 2) {
                    if (!AllowDiagonals) continue;
                    stepCost = HeavyDiagonals ? Sqrt2 : 1;
                }
                NavigationCell& cell = CellAt(position.X, position.Y);
                // Also skips the current cell itself, which the loops reach with dx and dy both 0
                // after it was closed above.
                if (cell._searchList == NavigationCell::SearchList::Closed) continue;
                const float cost = current->Cost + stepCost;
                // Compared before the ring's surcharge, so a ring cell is taken again by a route that is not dearer.
                if (cell._searchList == NavigationCell::SearchList::Open) {
                    if (cell.Cost <= cost) continue;
                    cell._searchList = NavigationCell::SearchList::None;
                }
                if (cell.IsWallCell()) continue;
                cell.Parent = current;
                // A ring cell costs one step more: entered diagonally from a cell of cost 2 it
                // comes to 2 + 1.41 + 1 = 4.41, so routes keep clear of furniture when the detour
                // is shorter than that.
                cell.Cost = cell.IsAvoidanceArea ? cost + 1 : cost;
                cell.CalcHeuristic(goal, Method);
                Open(cell);
            }
        }
        NavigationCell* best = BestOpen();
        if (!best) {
            if (!nextBest) {
                EndSearch(nullptr);
                return std::nullopt;
            }
            // The walker was not reached. The route starts at the closed cell with the lowest key
            // instead, which is picked before EndSearch wipes the scores.
            return EndSearch(FindBestInList(_closedSet));
        }
        current = best;
        // The heuristic is zero only for the goal itself, since any other cell is at least one
        // step away.
        if (std::abs(best->Heuristic) <= FLT_TRUE_MIN) return EndSearch(best);
    }
}

// An entry in the heap is never changed in place. A cell that is reached more cheaply gets a
// second entry with a new number, and the old one is recognised as stale because _openEntry no
// longer matches it.
void NavigationGrid::Open(NavigationCell& cell) {
    cell._searchList = NavigationCell::SearchList::Open;
    cell._openEntry = ++_openSequence;
    const auto keyBits = std::bit_cast<std::uint32_t>(PickKey(cell));
    // The bits of non-negative floats rise with their value, so they can be compared as integers.
    // With the key in the upper half and the entry number in the lower, equal keys are settled by
    // which entry is older.
    _openSet.push_back({std::uint64_t{keyBits} << 32 | cell._openEntry, &cell});
    std::ranges::push_heap(_openSet, std::greater<>());
}

// Leaves the entry it returns in the heap. Once the caller closes that cell the entry is stale,
// and a later call drops it; if the search ends first, EndSearch still finds the cell there and
// resets it.
NavigationCell* NavigationGrid::BestOpen() {
    while (!_openSet.empty()) {
        const OpenEntry& top = _openSet.front();
        if (top.Cell->_searchList == NavigationCell::SearchList::Open &&
            top.Cell->_openEntry == static_cast<std::uint32_t>(top.Order)) {
            return top.Cell;
        }
        // Its cell is closed, or open again under a newer entry: either way it is reset with the rest.
        std::ranges::pop_heap(_openSet, std::greater<>());
        _openSet.pop_back();
    }
    return nullptr;
}

// Has to run on every way out of a search, because a cell left marked Closed would be skipped by
// the next one. With null it only cleans up and returns an empty route.
std::vector<NavigationCell*> NavigationGrid::EndSearch(NavigationCell* last) {
    std::vector<NavigationCell*> route;
    if (last) route.reserve(RouteCapacity);
    // The route is gathered before the resets below, which would cut the parent links it follows.
    for (NavigationCell* cell = last; cell; cell = std::exchange(cell->Parent, nullptr)) route.push_back(cell);
    for (NavigationCell* cell : _closedSet) {
        cell->ResetCell();
        cell->_searchList = NavigationCell::SearchList::None;
    }
    for (const OpenEntry& entry : _openSet) {
        entry.Cell->ResetCell();
        entry.Cell->_searchList = NavigationCell::SearchList::None;
    }
    return route;
}

}  // namespace Purrlane
