/*
 * Sorts the injected scene objects of both maps into lookup tables by map, and answers each getter
 * from the table with the map context manager's current map as key. On a switch it raises its five
 * events, so that subscribers fetch the new map's objects through the same getters.
 */
#include "simulation/navigation/map_bounds_manager.h"

#include "layout/furniture/furniture_bounds.h"
#include "layout/rooms/expansion_definitions.h"
#include "simulation/camera/camera_bounds.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_grid.h"
#include "simulation/navigation/world_bounds.h"

namespace Purrlane {

// Fills the tables that the getters read, so none of them can be used before injection is done:
// at() throws std::out_of_range for a map with no entry.
void MapBoundsManager::OnInjected() {
    _cameraBoundsLookup = {{MapID::Cafe, _cafeCameraBounds}, {MapID::Lounge, _loungeCameraBounds}};
    _worldBoundsLookup = {{MapID::Cafe, _cafeWorldBounds}, {MapID::Lounge, _loungeWorldBounds}};
    _furnitureBoundsLookup = {{MapID::Cafe, _cafeFurnitureBounds}, {MapID::Lounge, _loungeFurnitureBounds}};
    _expansionDefinitionsLookup = {{MapID::Cafe, _cafeExpansionDefinitions},
                                   {MapID::Lounge, _loungeExpansionDefinitions}};
    _navigationGridLookup = {{MapID::Cafe, _cafeNavigationGrid}, {MapID::Lounge, _loungeNavigationGrid}};
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, MapSwitchPriority);
}

Ref<CameraBounds> MapBoundsManager::GetCurrentCameraBounds() const {
    return _cameraBoundsLookup.at(_mapContextManager->CurrentMapContext());
}

Ref<WorldBounds> MapBoundsManager::GetCurrentWorldBounds() const {
    return _worldBoundsLookup.at(_mapContextManager->CurrentMapContext());
}

Ref<FurnitureBounds> MapBoundsManager::GetCurrentFurnitureBounds() const {
    return _furnitureBoundsLookup.at(_mapContextManager->CurrentMapContext());
}

Ref<ExpansionDefinitions> MapBoundsManager::GetCurrentExpansionDefinitions() const {
    return _expansionDefinitionsLookup.at(_mapContextManager->CurrentMapContext());
}

Ref<NavigationGrid> MapBoundsManager::GetCurrentNavigationGrid() const {
    return _navigationGridLookup.at(_mapContextManager->CurrentMapContext());
}

// The target map is not needed, as the current map has already changed. On a switch to the lounge,
// a subscriber that calls GetCurrentNavigationGrid from its handler gets the lounge's grid.
void MapBoundsManager::OnMapContextSwitchLoadingScreenShown(MapID) {
    OnExpansionDefinitionsUpdated.Raise();
    OnWorldBoundsUpdated.Raise();
    OnCameraBoundsUpdated.Raise();
    OnFurnitureBoundsUpdated.Raise();
    OnNavigationGridUpdated.Raise();
}

}  // namespace Purrlane
