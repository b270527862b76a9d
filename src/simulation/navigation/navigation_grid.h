#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "simulation/navigation/navigation_cell.h"

namespace Purrlane {

class NavigationPath;

/// A rectangle of a grid's cells, column by column; what `GetCellsInBounds` hands out.
struct CellBlock {
    int Columns = 0;
    int Rows = 0;
    std::vector<NavigationCell*> Cells;

    NavigationCell& At(int column, int row) const { return *Cells[column * Rows + row]; }
    bool IsEmpty() const { return Cells.empty(); }
};

/// The walkable floor of one map: a rectangle of square cells over the node's own rectangle. It knows which cells may
/// be walked, which are held by someone standing or arriving, which lie under or around furniture and what may be
/// placed where, and it finds paths between them.
class NavigationGrid : public Component {
public:
    static constexpr float Sqrt2 = GridPosition::Sqrt2;
    /// Expansions of one path search before it gives up.
    static constexpr int MAX_STEPS = 1000;

    void Fields(Archive& archive) override;

    /// Lays out fresh cells over the node's rectangle; a partial cell at the right or top is left out.
    void SetupGrid();

    // Where things are.
    /// The lower left corner; with `cellShift`, the centre of cell (0, 0).
    Vec2 GetCellOrigin(bool cellShift = false) const;
    /// The cell whose lower left corner is nearest (halves round to even); a point off the grid gives an edge cell.
    NavigationCell* GetCellForPoint(Vec2 point);
    NavigationCell* GetCellForGridPoint(GridPosition position);
    /// The cell that the point lies in, which is what a walker standing there stands on; off the grid, an edge cell.
    NavigationCell* GetCellUnderPoint(Vec2 point);
    /// The cells wholly inside the box, or with `includeEdge` all that it touches.
    CellBlock GetCellsInBounds(const Rect& box, bool includeEdge = false);
    std::vector<NavigationCell*> GetCellsInCircle(Vec2 centre, float radius);
    /// The cell's lower left corner.
    Vec2 GetPointForCell(const NavigationCell& cell) const;
    Vec2 SnapPointToGrid(Vec2 point);
    bool IsGridPositionOnGrid(GridPosition position) const;
    static int GetClosestCellIndex(int index, int size);

    // What may be walked.
    bool IsBlocked(GridPosition position);
    static bool IsBlocked(const NavigationCell* cell);
    bool IsBlocked(Vec2 point);
    void SetNavigationStatusForCellsInBounds(const Rect& box, NavigationState state, bool includeEdge = false);
    void SetGridBorderBlocked();
    /// The nearest passable cell by a breadth search, the target itself when it is walkable or nothing is open. With
    /// `offTheWall`, wall cells do not count as open: a route can start only where the search may step.
    NavigationCell* GetClosestOpenCell(NavigationCell& target, bool offTheWall = false);
    Vec2 GetClosestOpenPoint(Vec2 point);

    // Who holds what.
    void SetCellsReservedInBounds(const Rect& box, bool reserved, ObjectId owner);
    void SetCellsReserved(const CellBlock& cells, bool reserved, ObjectId owner = {});
    /// Marks or clears a footprint, and the ring of cells round it that walkers avoid.
    void SetObstacleActive(const Rect& box, bool active, ObjectId owner);
    bool AreBoundsClearForObstacle(const Rect& box, ObjectId owner, FurnitureType type);

    // Free spots.
    static std::vector<NavigationCell*> GetFreeCellsFromGrid(const CellBlock& cells);
    /// Prefers open floor to the rings round furniture and to the wall; none, with a warning, when nothing is free.
    NavigationCell* GetRandomFreeCellInBounds(const Rect& box);
    /// Any covered cell but those of the last column and row; none when the box covers no cell.
    NavigationCell* GetRandomCellInBounds(const Rect& box);
    Vec2 GetRandomPointInCell(const NavigationCell& cell) const;
    /// In a free cell if there is one, else in any covered cell, else the box's centre.
    Vec2 GetRandomFreePointInBounds(const Rect& box);
    bool DoesFreePointInBoundsExist(const Rect& box);

    // Paths.
    /// The cells' centres from the walker to the destination, whose own point ends the path. None when no route was
    /// found; with `nextBest`, a route that stops as near as it got.
    std::shared_ptr<NavigationPath> FindPath(Vec2 start, Vec2 destination, bool nextBest);
    std::shared_ptr<NavigationPath> FindPath(NavigationCell& start, NavigationCell& destination, bool nextBest);
    /// Searches from the destination back to the walker, so the parents lead the walker's way. A walker whose cell the
    /// search cannot end on (under furniture, closed, or on the wall, which is never stepped on) sets off from the
    /// nearest floor cell instead.
    std::optional<std::vector<NavigationCell*>> TraceCells(NavigationCell& start, NavigationCell& destination,
                                                           bool nextBest);
    static std::shared_ptr<NavigationPath> FindDirectPath(Vec2 destination);
    static NavigationCell* FindInList(const std::vector<NavigationCell*>& list, GridPosition position);
    /// The lowest score, nearer goals first among equals, and the earliest of equal ones.
    static NavigationCell* FindBestInList(const std::vector<NavigationCell*>& list);

    float CellSize = 0.4f;
    int GridSizeX = 0;
    int GridSizeY = 0;
    bool AllowDiagonals = true;
    bool HeavyDiagonals = true;
    HeuristicMethod Method = HeuristicMethod::Diagonal;
    /// Where the furniture-mode overlay's squares live.
    Ref<Node> CellParent;
    bool HasCreatedCells = false;

private:
    /// The pick key's bits above the order of opening: keys are never negative, so one comparison of the whole decides
    /// both, and the heap's top is the cell that a walk through the open list would pick.
    struct OpenEntry {
        std::uint64_t Order;
        NavigationCell* Cell;

        bool operator>(const OpenEntry& other) const { return Order > other.Order; }
    };

    void Awake() override;
    NavigationCell& CellAt(int column, int row) { return _cells[column * GridSizeY + row]; }
    void Open(NavigationCell& cell);
    NavigationCell* BestOpen();
    std::vector<NavigationCell*> EndSearch(NavigationCell* last);

    std::vector<NavigationCell> _cells;
    Rect _gridRect;
    // The search's working sets. The open set is a heap on the best-pick order, so a search costs little more than the
    // cells it expands; entries of cells that have left it are skipped.
    std::vector<NavigationCell*> _closedSet;
    std::vector<OpenEntry> _openSet;
    std::uint32_t _openSequence = 0;
    std::vector<std::uint8_t> _queued;
};

}  // namespace Purrlane
