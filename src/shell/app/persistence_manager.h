#pragma once

#include "engine/core/container.h"
#include "engine/core/routine.h"
#include "platform/accounts/remote_error_event_args.h"
#include "platform/client/offline_subscribable.h"

namespace Lumaro {
class PlatformServer;
}

namespace Engine::Files {
class BackgroundWrite;
}

namespace Purrlane {

struct AccountInformationInstance;
class GlobalSettings;
class LoginManager;
class PlatformSettingsManager;
class PlayerAccountManager;
class RemoteErrorHandler;
class WorldManager;

/// Writes the world and reads it back, through the platform or, with `SaveLocally`, in a plain file. A continuation
/// runs on success; a server's failure raises an event that carries it instead.
class PersistenceManager : public Object, public Lumaro::IOfflineSubscribable {
public:
    static constexpr const char* SAVE_FILE_NAME = "WorldInstance.json";
    /// A save that has been in flight for more seconds than this gives way to the next.
    static constexpr double SAVE_TIMEOUT_TIME = 15;

    /// One save at a time: while one is in flight, another follows it.
    void SaveGame();
    void SaveGame(Callback<> onSaved);
    /// Saves the account's game record without the world.
    void SaveUserGame(Callback<> onSaved);
    void LoadGame(Callback<> onLoaded);
    /// Erases the player's café where it is kept: on the server, or with local saving the save file of this machine.
    void EraseData(Callback<> onSuccess, Callback<> onFailure);
    /// Moves a local save that cannot be read out of the way, under a name of its own that nothing writes to, so that
    /// a new café can be saved beside it.
    void SetAsideUnreadableSave();

    void StartSaveLoop();
    void StopSaveLoop();
    /// While this is clear, nothing is saved.
    bool& DataValid();

    void GoOnline() override;
    void GoOffline() override;

    /// The remote-error handler tries again.
    Event<const PersistenceErrorEventArgs&> OnErrorDuringSave;
    Event<const PersistenceErrorEventArgs&> OnErrorDuringLoad;
    Event<> OnGameUserIDChanged;

protected:
    void OnInjected() override;

private:
    Routine SaveLoop(float period);
    void HandleSaveComplete();
    void ForgetSaveInFlight();
    void TellOfUnwrittenSave();
    void MigrateIfOld(std::string_view what);
    void ResetIfMarked();

    void SaveLocalGame(Callback<> onSaved);
    Routine FinishLocalSave(Engine::Files::BackgroundWrite write, Callback<> onSaved);
    void LoadLocalGame();
    bool EraseLocalGame();
    void SaveRemoteGame(Callback<> onSaved);
    void PostGame(std::string_view caller, std::string world, Callback<> onSaved);
    bool IsFromOtherServerVersion(const Lumaro::UserData& answer) const;
    void HandleSaveUserResult(const Lumaro::UserData& answer, Callback<> onSaved);
    void HandleGetUserResult(const Lumaro::UserData& answer, Callback<> onLoaded);

    Inject<WorldManager> _worldManager;
    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<Lumaro::PlatformServer> _platformServer;
    Inject<GlobalSettings> _globalSettings;
    Inject<LoginManager> _loginManager;
    Inject<PlatformSettingsManager> _platformSettingsManager;
    Inject<RemoteErrorHandler> _remoteErrorHandler;
    RoutineHandle _saveLoop;
    bool _saving = false;
    bool _saveQueued = false;
    double _lastSaveStartTime = 0;
    /// Whether the player has heard that the save could not be written, since the last save that was.
    bool _hasToldOfUnwrittenSave = false;
    /// Whose world is in memory.
    std::weak_ptr<AccountInformationInstance> _loadedAccount;
};

}  // namespace Purrlane
