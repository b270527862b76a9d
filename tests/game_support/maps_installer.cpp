/*
 * Connects a test scene's map nodes with the dependency container: the scene's text fills the
 * references, and the bindings then offer them to whatever asks. Parts that both maps have are
 * bound once per map under a MapID, so a consumer has to name the map whose part it wants.
 */
#include "game_support/maps_installer.h"

#include "engine/core/archive.h"
#include "layout/rooms/expansion_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(MapsInstaller);

void MapsInstaller::Fields(Archive& archive) {
    // The strings are the keys that a scene writes under this component; the furniture fixture's
    // room sets "cafeGrid" to its node "CafeGrid". Renaming one means changing those scenes too.
    archive("cafeGrid", _cafeGrid);
    archive("loungeGrid", _loungeGrid);
    archive("cafeWorld", _cafeWorld);
    archive("loungeWorld", _loungeWorld);
    archive("waitingArea", _waitingArea);
    archive("cafeCamera", _cafeCamera);
    archive("loungeCamera", _loungeCamera);
    archive("cafeFurniture", _cafeFurniture);
    archive("loungeFurniture", _loungeFurniture);
    archive("cafeAreas", _cafeAreas);
    archive("loungeAreas", _loungeAreas);
}

void MapsInstaller::InstallBindings(Container& container) {
    container.BindInstance(_cafeGrid, MapID::Cafe);
    container.BindInstance(_loungeGrid, MapID::Lounge);
    container.BindInstance(_cafeWorld, MapID::Cafe);
    container.BindInstance(_loungeWorld, MapID::Lounge);
    // Bound without a MapID, since there is one waiting area rather than one per map.
    container.BindInstance(_waitingArea);
    container.BindInstance(_cafeCamera, MapID::Cafe);
    container.BindInstance(_loungeCamera, MapID::Lounge);
    container.BindInstance(_cafeFurniture, MapID::Cafe);
    container.BindInstance(_loungeFurniture, MapID::Lounge);
    container.BindInstance(_cafeAreas, MapID::Cafe);
    container.BindInstance(_loungeAreas, MapID::Lounge);
    container.Bind<CellBehaviour::Factory>();
    container.Bind<ExpansionLockBehaviour::Factory>(FactorySetup{"ExpansionLock", "", {}});
    container.Bind<ExpansionManager>();
    container.Bind<MapBoundsManager>();
    container.Bind<NavigationManager>();
}

}  // namespace Purrlane
