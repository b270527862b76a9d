#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/container.h"
#include "engine/core/object.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_type.h"
#include "simulation/entities/map_context_switchable.h"
#include "simulation/entities/map_id.h"
#include "simulation/navigation/cell_behaviour.h"

namespace Purrlane {

class DoorBehaviour;
class ExpansionManager;
class FurnitureBounds;
class FurnitureManager;
class InventoryManager;
class MapContextSwitchableManager;
class MapBoundsManager;
class NavigationGrid;
class NavigationPath;
class WaitingAreaBounds;
class WorldBounds;
struct FurnitureEventArgs;

/// The one way the game uses the navigation grid of the map on screen: it fills the grid's cells from the map's
/// walkable area and waiting area, hands out free spots and paths, tests and marks furniture footprints, tells where
/// the door is, and lays out the overlay of cells that furniture mode shows.
class NavigationManager : public Object, public IMapContextSwitchable {
public:
    /// The last path search, which a request for the same route within a few seconds is given again.
    struct MemoisedPathResult {
        static constexpr double MEMOISATION_TIMEOUT = 5.0;

        std::shared_ptr<NavigationPath> Path;
        Vec2 StartPoint;
        Vec2 EndPoint;
        bool NextBest = false;
        double CalcTime = 0;

        bool CanUseMemoisedPath(Vec2 start, Vec2 end, bool nextBest) const;
        bool IsExpired() const;
        static bool IsCloseEnough(Vec2 a, Vec2 b);
    };

    /// Takes the map's grid and bounds and rewrites the cells' states: the walkable and waiting areas open, the outer
    /// ring blocked.
    void RefreshCurrentBounds();
    /// Lays out the overlay's squares over the current grid, taking down any overlay that an earlier map left.
    void CreateFurnitureGrid();
    void SetGridVisible(bool visible, FurnitureArea area = FurnitureArea::All);
    void RefreshCellColors();

    // Free spots and reservations.
    Vec2 FindRandomPointInWorldArea();
    Vec2 FindRandomFreePointInBounds(const Rect& box);
    bool DoesFreePointInWaitingAreaBoundsExist();
    /// Passable, which is not the same as free.
    bool IsPointFree(Vec2 point);
    /// Whether the cell that the point lies in is open floor, free of furniture: the test for a straight step that no
    /// path steers. `IsPointFree` reads the cell whose corner is nearest, half a cell up and right of it.
    bool IsGroundFree(Vec2 point);
    void SetCellsReservedInBounds(const Rect& box, bool reserved, ObjectId owner = {});

    // Furniture.
    void SetObstacleForBounds(const Rect& box, bool active, ObjectId owner = {});
    bool AreBoundsClearForObstacle(const Rect& box, ObjectId owner, FurnitureType type);
    /// The box's centre lies in a rule area, and the centre of every cell it covers (or touches, with `checkEdges`)
    /// in the open part of the map.
    bool AreBoundCellsWithinUnlockedExpansionBounds(const Rect& box, bool checkEdges);
    Vec2 SnapPointToGrid(Vec2 point);
    /// Puts a footprint of that many cells on the grid, moving the whole of it as its last cell snaps.
    Vec2 SnapObjectToGrid(Vec2 position, int sizeX, int sizeY);
    float GetCellSize() const;

    /// Where customers come in and leave; (0, 0), with a warning, when the scene has no door.
    Vec2 GetDoorPosition() const;

    // Paths.
    std::shared_ptr<NavigationPath> FindPathToPoint(Vec2 start, Vec2 end, bool nextBest);
    std::shared_ptr<NavigationPath> FindDirectPathToPoint(Vec2 end);
    /// Straight to the centre of the nearest passable cell.
    std::shared_ptr<NavigationPath> PathToClosestFreePoint(Vec2 start);

    // The map switch.
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    void OnMapContextSwitchCompleted(MapID) override {}

private:
    static constexpr int MapSwitchPriority = 8;
    /// How much smaller than its cell an overlay square is drawn.
    static constexpr float OverlayCellPadding = 0.125f;

    void OnInjected() override;
    void ShowGridForPiece(const FurnitureEventArgs& args);
    NavigationGrid& CurrentGrid() const;
    bool IsShownInOverlay(const NavigationCell& cell, FurnitureArea area) const;
    void ColourSquare(CellBehaviour& square, const NavigationCell& cell) const;

    // The overlay's tints, from the palette: coral where something stands or nobody may go, milk where there is room.
    Color _occupiedCellColor{0.941f, 0.478f, 0.416f, 0.75f};
    Color _emptyCellColor{1.0f, 0.992f, 0.965f, 0.5f};
    Inject<DoorBehaviour> _door{IfBound};
    Inject<WaitingAreaBounds> _waitingAreaBounds;
    Inject<InventoryManager> _inventoryManager;
    /// The overlay follows furniture mode and the piece in hand; rooms without furniture have none.
    Inject<FurnitureManager> _furnitureManager{IfBound};
    Inject<CellBehaviour::Factory> _cellFactory;
    Inject<ExpansionManager> _expansionManager;
    Inject<MapBoundsManager> _mapBoundsManager;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    /// The overlay's squares, column by column, over the cells of `_overlayGrid`.
    std::vector<Ref<CellBehaviour>> _gridCells;
    std::unique_ptr<MemoisedPathResult> _lastMemoisedPathResults;
    Ref<NavigationGrid> _currentNavigationGrid;
    Ref<WorldBounds> _currentWorldBounds;
    Ref<FurnitureBounds> _currentFurnitureBounds;
    Ref<NavigationGrid> _overlayGrid;
};

}  // namespace Purrlane
