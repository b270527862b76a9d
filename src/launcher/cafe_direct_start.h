#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Lumaro {
class PlatformServer;
}

namespace Purrlane {

class GlobalSettings;
class ICredentialStore;
class PersistenceManager;
class PlatformSettingsManager;
class PlayerAccountManager;

/// For `--scene MainScene`: a doorstep that reads the server's settings (and with them the clock), logs this device's
/// player in and loads the save, as the login screen would, and then opens the café. With local saving the café reads
/// its save itself.
class CafeDirectStart : public Component {
public:
    static constexpr const char* SceneName = "CafeDirectStart";
    static constexpr const char* CafeSceneName = "MainScene";

private:
    void Start() override;
    void LogIn();
    void LoadTheSave();

    Inject<Lumaro::PlatformServer> _platformServer;
    Inject<PlatformSettingsManager> _platformSettingsManager;
    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<PersistenceManager> _persistenceManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<ICredentialStore> _credentials;
};

}  // namespace Purrlane
