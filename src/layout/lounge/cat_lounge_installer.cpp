#include "layout/lounge/cat_lounge_installer.h"

#include "shell/app/cafe_installer.h"
#include "shell/app/startable_manager.h"
#include "shell/ui/dev/debug_commands.h"

namespace Purrlane {

REGISTER_COMPONENT(CatLoungeSceneManager);
REGISTER_COMPONENT(CatLoungeInstaller);

void CatLoungeSceneManager::Actions(ActionList& actions) {
    actions("LeaveCatLounge", this, &CatLoungeSceneManager::LeaveCatLounge);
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
