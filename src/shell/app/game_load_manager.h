#pragma once

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "engine/scene/scene.h"
#include "platform/accounts/remote_error_event_args.h"

namespace Lumaro {
class PlatformServer;
struct RecoveredUser;
}  // namespace Lumaro

namespace Purrlane {

struct AccountInformationInstance;
class AnalyticsManager;
class DataManager;
class DLCManager;
class GlobalSettings;
class LoginManager;
class PersistenceManager;
class PlatformSettingsManager;
class PlayerAccountManager;
class WorldManager;

struct GDPRAcceptanceRequiredEventArgs {
    Callback<> OnGDPRAcceptance;
};

struct ServerRecordsRenewedEventArgs {
    /// Where the damaged records are kept.
    std::string SetAsideFile;
    /// The café came back from this device's copy; otherwise a new one opens.
    bool IsCafeRestored = false;
    Callback<> OnTold;
};

/// The road from the login scene to the café: the server's settings, the version gate, the data files, the choice of
/// account and its login, the save, the privacy terms, and then the café's scene. Each stage goes on in the answer
/// to the one before, and each raises an event for the login screen. A failure is the remote-error handler's, whose
/// retry starts the road again.
class GameLoadManager : public Object {
public:
    static constexpr const char* MAIN_SCENE_NAME = "MainScene";
    static constexpr const char* LOGIN_SCENE_NAME = "LoginScene";

    void StartGameLoadSequence();
    /// Also when the player turns down the recommended update.
    void StartDLCDownload();
    void StartNewGame();
    void StartFacebookGame();
    void StartAppleGame();
    /// One of the accounts that the server knows for this device.
    void RecoverAccount(std::shared_ptr<AccountInformationInstance> account);
    void GDPRAccepted();
    /// After a local save that could not be read: a new café, with the old save kept beside it.
    void StartAfreshBesideUnreadableSave();
    /// Back to the login scene, still logged in.
    void Restart();
    void Logout();

    /// 0 until the load has started.
    float GameSceneLoadProgress() const { return _gameSceneLoad ? _gameSceneLoad->Progress() : 0.0f; }
    float LoginSceneLoadProgress() const { return _loginSceneLoad ? _loginSceneLoad->Progress() : 0.0f; }
    /// Stays true for the rest of the run once the café has begun to load.
    bool GameSceneLoading() const { return _gameSceneLoad.has_value(); }

    Event<> OnDownloadingPlatformSettings;
    /// The build must be updated; the road ends here.
    Event<> OnGameVersionInvalid;
    /// An update is recommended; the road waits for `StartDLCDownload`.
    Event<> OnGameVersionBehind;
    Event<const PlatformSettingsErrorEventArgs&> OnGetPlatformSettingsError;
    Event<> OnDownloadingDLC;
    Event<> OnDownloadingDLCComplete;
    Event<> OnLoggingIn;
    Event<> OnRetrievingAccountsForDevice;
    /// The road waits for the player to choose.
    Event<> OnAccountsFoundForDevice;
    Event<> OnGameDataDownloading;
    Event<> OnValidatingGameData;
    Event<const GDPRAcceptanceRequiredEventArgs&> OnGDPRAcceptanceRequired;
    /// The local save could not be read. Nothing saves over it; the road waits for a retry or a new café.
    Event<> OnGameDataUnreadable;
    /// The game's own server found its records damaged at the start and made fresh ones; once in a run, after the
    /// load, the road waits until the player has been told.
    Event<const ServerRecordsRenewedEventArgs&> OnServerRecordsRenewed;
    Event<> OnGameSceneLoading;

private:
    void HandlePlatformSettings(const Lumaro::JsonData& answer);
    void CheckGameVersion();
    void ChooseAccount();
    void HandleAccountsForDevice(const std::vector<Lumaro::RecoveredUser>& accounts);
    void HandleLoggedIn();
    void ValidateGameData();
    void AskForPrivacyTerms();
    void LoadLoginScene();

    Inject<DLCManager> _dlcManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<LoginManager> _loginManager;
    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<PersistenceManager> _persistenceManager;
    Inject<Lumaro::PlatformServer> _platformServer;
    Inject<DataManager> _dataManager;
    Inject<PlatformSettingsManager> _platformSettingsManager;
    Inject<AnalyticsManager> _analyticsManager;
    Inject<WorldManager> _worldManager;
    /// Emptied once the player has been told.
    Inject<std::string> _setAsideServerDatabase{"SetAsideServerDatabase"};
    std::optional<SceneOperation> _gameSceneLoad;
    std::optional<SceneOperation> _loginSceneLoad;
};

}  // namespace Purrlane
