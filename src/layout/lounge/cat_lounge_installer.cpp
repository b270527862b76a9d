/*
 * Sets up the lounge as a scene of its own. The installer binds the scene manager, the start-up
 * manager and the debug commands from its fields, and the scene manager signs up for start-up once
 * it is injected, which is how GameStarted comes to be called.
 */
#include "layout/lounge/cat_lounge_installer.h"

#include "shell/app/cafe_installer.h"
#include "shell/app/startable_manager.h"
#include "shell/ui/dev/debug_commands.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CatLoungeSceneManager);
REGISTER_COMPONENT(CatLoungeInstaller);

void CatLoungeSceneManager::Actions(ActionList& actions) {
    actions("LeaveCatLounge", this, &CatLoungeSceneManager::LeaveCatLounge);
}

void CatLoungeSceneManager::OnInjected() {
    _startableManager->RegisterForStartup(this);
}

// The game starts in whichever map the save names; this scene is for the lounge.
void CatLoungeSceneManager::GameStarted() {
    // The switch is requested only when another map is current, so a save that already names the
    // lounge causes none.
    if (_mapContextManager->CurrentMapContext() != MapID::Lounge)
        _mapContextManager->RequestContextSwitch(MapID::Lounge);
}

void CatLoungeSceneManager::LeaveCatLounge() {
    Scenes::Load(MainSceneName);
}

void CatLoungeInstaller::Fields(Archive& archive) {
    archive("CatLoungeSceneManagerInstance", CatLoungeSceneManagerInstance);
    archive("startableManager", _startableManager);
    archive("debugCommands", _debugCommands);
}

void CatLoungeInstaller::InstallBindings(Container& container) {
    container.BindInstance(CatLoungeSceneManagerInstance);
    container.BindInstance(_startableManager);
    container.BindInstance(_debugCommands);
    SharedManagerInstaller::InstallBindings(container);
}

}  // namespace Purrlane
