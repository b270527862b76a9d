#pragma once

#include <memory>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "foundation/lib/prelude.h"
#include "layout/rooms/expansion_lock_behaviour.h"
#include "simulation/entities/map_context_switchable.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {

class DataManager;
class InventoryManager;
class LocalizationManager;
class MapBoundsManager;
class MapContextSwitchableManager;
class StationManager;
class WorldBounds;
struct ExpansionAreaData;

/// How much of each map is open. The café grows as the player's level rises, the lounge as its stations do; the world
/// and camera bounds follow the open area, and a lock marker over the next area tells the level that opens it.
class ExpansionManager : public Object, public IMapContextSwitchable {
public:
    using HandleUpdateWorldArea = Event<const Rect& /*worldArea*/, MapID /*newMapID*/>;

    HandleUpdateWorldArea OnUpdateWorldArea;
    float NavigationMargin = 0;
    float CameraMargin = 0.8f;

    /// Sizes the shown map's world and camera bounds to its open area, and places or hides the lock marker.
    void UpdateBoundsFromUnlockedAreas();
    /// The bounding box of the shown map's areas that the café's expansion level has opened.
    Rect GetTotalUnlockedArea() const;
    /// Left and bottom edges inside, right and top edges outside.
    bool UnlockedAreaContains(Vec2 point) const;
    int GetNumberOfUnlockedExpansions() const;
    /// The player level that opens the next expansion of the shown map; -1 after the last.
    int GetNextUnlockLevel() const;
    /// -1 for a level that the café does not have.
    int GetMaxCustomersForNumUnlockedExpansions(int numExpantions) const;
    const Rect& TotalUnlockedArea() const { return _totalUnlockedArea; }

    /// Fits the bounds round `rect`, `padding` wider (and higher, unless only horizontally).
    static void SetBoundsToRect(WorldBounds& bounds, const Rect& rect, float padding = 0, bool onlyHorizontal = false);

    // The map switch.
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    void OnMapContextSwitchCompleted(MapID) override {}

private:
    static constexpr int MapSwitchPriority = 10;
    /// The lounge's own area, which its stations widen.
    static constexpr const char* LoungeAreaID = "10";
    /// How far right of the next area's centre the marker stands.
    static constexpr float LockOffsetX = 0.3f;

    void OnInjected() override;
    void HandlePlayerLevelUp(float newLevel);
    void HandleStationUnlocked();
    void UpdateLockIcon();
    /// The shown map's rows, in table order.
    std::vector<std::shared_ptr<ExpansionAreaData>> CurrentMapRows() const;

    Inject<DataManager> _dataManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<ExpansionLockBehaviour::Factory> _expansionLockBehaviourFactory;
    Inject<LocalizationManager> _localizationManager;
    Inject<MapBoundsManager> _mapBoundsManager;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    /// The lounge's stations widen its area; the rooms' own tests go without.
    Inject<StationManager> _stationManager{IfBound};
    Rect _totalUnlockedArea{};
    Ref<ExpansionLockBehaviour> _currentExpansionLock;
    MapID _currentMapID = MapID::Cafe;
};

}  // namespace Purrlane
