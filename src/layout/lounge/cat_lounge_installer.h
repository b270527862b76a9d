#pragma once

#include "engine/scene/scene.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class DebugCommands;
class StartableManager;
class StationManager;

/// The developers' lounge on its own, away from the café: its scene manager leads back to the café.
class CatLoungeSceneManager : public Component {
public:
    static constexpr const char* MainSceneName = "MainScene";

    void Actions(ActionList& actions) override;
    /// The café in place of this scene.
    void LeaveCatLounge();

private:
    Inject<StationManager> _stationManager;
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
