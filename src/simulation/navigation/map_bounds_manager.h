#pragma once

#include <map>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "foundation/lib/prelude.h"
#include "simulation/entities/map_context_switchable.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {

class CameraBounds;
class ExpansionDefinitions;
class FurnitureBounds;
class MapContextManager;
class MapContextSwitchableManager;
class NavigationGrid;
class WorldBounds;

/// Keeps, for each map, the scene objects that describe it, and hands out those of the map on screen.
class MapBoundsManager : public Object, public IMapContextSwitchable {
public:
    Ref<CameraBounds> GetCurrentCameraBounds() const;
    Ref<WorldBounds> GetCurrentWorldBounds() const;
    Ref<NavigationGrid> GetCurrentNavigationGrid() const;
    Ref<FurnitureBounds> GetCurrentFurnitureBounds() const;
    Ref<ExpansionDefinitions> GetCurrentExpansionDefinitions() const;

    // The map switch, which has set the map on screen before it tells anyone. Told first of all its listeners, so
    // that every other one already sees the new map's objects.
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    void OnMapContextSwitchCompleted(MapID) override {}

    Event<> OnCameraBoundsUpdated;
    Event<> OnWorldBoundsUpdated;
    Event<> OnFurnitureBoundsUpdated;
    Event<> OnExpansionDefinitionsUpdated;
    Event<> OnNavigationGridUpdated;

private:
    static constexpr int MapSwitchPriority = 12;

    void OnInjected() override;

    Inject<MapContextManager> _mapContextManager;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    Inject<CameraBounds> _cafeCameraBounds{MapID::Cafe};
    Inject<CameraBounds> _loungeCameraBounds{MapID::Lounge};
    Inject<WorldBounds> _cafeWorldBounds{MapID::Cafe};
    Inject<WorldBounds> _loungeWorldBounds{MapID::Lounge};
    Inject<FurnitureBounds> _cafeFurnitureBounds{MapID::Cafe};
    Inject<FurnitureBounds> _loungeFurnitureBounds{MapID::Lounge};
    Inject<ExpansionDefinitions> _cafeExpansionDefinitions{MapID::Cafe};
    Inject<ExpansionDefinitions> _loungeExpansionDefinitions{MapID::Lounge};
    Inject<NavigationGrid> _cafeNavigationGrid{MapID::Cafe};
    Inject<NavigationGrid> _loungeNavigationGrid{MapID::Lounge};
    std::map<MapID, Ref<CameraBounds>> _cameraBoundsLookup;
    std::map<MapID, Ref<WorldBounds>> _worldBoundsLookup;
    std::map<MapID, Ref<FurnitureBounds>> _furnitureBoundsLookup;
    std::map<MapID, Ref<ExpansionDefinitions>> _expansionDefinitionsLookup;
    std::map<MapID, Ref<NavigationGrid>> _navigationGridLookup;
};

}  // namespace Purrlane
