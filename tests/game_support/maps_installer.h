#pragma once

#include "engine/scene/scene.h"
#include "layout/furniture/furniture_bounds.h"
#include "layout/rooms/expansion_definitions.h"
#include "simulation/camera/camera_bounds.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_grid.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/world_bounds.h"

namespace Purrlane {

/// Binds both maps' grids, world bounds, camera bounds, rule areas and areas by their map, the waiting area, and the
/// navigation and the expansions over them, as the café scene does. The managers that they use come from the scene's
/// own bindings or the one below it.
class MapsInstaller : public Installer {
public:
    void Fields(Archive& archive) override;
    void InstallBindings(Container& container) override;

private:
    Ref<NavigationGrid> _cafeGrid;
    Ref<NavigationGrid> _loungeGrid;
    Ref<WorldBounds> _cafeWorld;
    Ref<WorldBounds> _loungeWorld;
    Ref<WaitingAreaBounds> _waitingArea;
    Ref<CameraBounds> _cafeCamera;
    Ref<CameraBounds> _loungeCamera;
    Ref<FurnitureBounds> _cafeFurniture;
    Ref<FurnitureBounds> _loungeFurniture;
    Ref<ExpansionDefinitions> _cafeAreas;
    Ref<ExpansionDefinitions> _loungeAreas;
};

}  // namespace Purrlane
