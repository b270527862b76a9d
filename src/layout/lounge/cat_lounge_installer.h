#pragma once

#include "engine/scene/scene.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"

namespace Purrlane {

class DebugCommands;
class MapContextManager;
class StationManager;

/// The developers' lounge on its own, away from the café: its scene manager shows the lounge once the game has
/// started and leads back to the café.
class CatLoungeSceneManager : public Component, public IGameStartable {
public:
    static constexpr const char* MainSceneName = "MainScene";

    void Actions(ActionList& actions) override;
    void GameStarted() override;
    /// The café in place of this scene.
    void LeaveCatLounge();

protected:
    void OnInjected() override;

private:
    Inject<StationManager> _stationManager;
    Inject<StartableManager> _startableManager;
    Inject<MapContextManager> _mapContextManager;
};

/// The standalone lounge's wiring: its scene manager and the start-up on its root, then every manager that the café
/// shares.
class CatLoungeInstaller : public Installer {
public:
    void Fields(Archive& archive) override;
    void InstallBindings(Container& container) override;

private:
    Ref<CatLoungeSceneManager> CatLoungeSceneManagerInstance;
    Ref<StartableManager> _startableManager;
    Ref<DebugCommands> _debugCommands;
};

}  // namespace Purrlane
