#pragma once

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "foundation/data/dlc_manager.h"
#include "platform/accounts/remote_error_event_args.h"

namespace Purrlane {

class GameLoadManager;
class LocalizationManager;
class PersistenceManager;
class PlatformSettingsManager;
class PlayerAccountManager;

/// The one answer to failures of the platform server and of the data download. It tries again silently a few times,
/// then asks the player, whose confirmation tries again, and in the end restarts or logs out. It shows nothing
/// itself: it raises `OnErrorWithAction`, and closing the dialogue that shows it runs the action.
class RemoteErrorHandler : public Object {
public:
    using ErrorCode = Lumaro::ErrorCode;

    static constexpr int SILENT_RETRIES = 3;
    static constexpr int RETRIES_BEFORE_RESET = 6;
    /// A player record with one of these cannot be saved or loaded by trying again.
    static constexpr ErrorCode RestartableErrors[] = {ErrorCode::ERROR_SESSION_REGAINED,
                                                      ErrorCode::ERROR_GAME_SETTINGS_NOT_FOUND,
                                                      ErrorCode::ERROR_GAME_IN_MAINTENANCE,
                                                      ErrorCode::ERROR_USER_MAINTENANCE,
                                                      ErrorCode::ERROR_RELOAD,
                                                      ErrorCode::ERROR_USERGAME_MAINTENANCE,
                                                      ErrorCode::ERROR_SAVING_CERT,
                                                      ErrorCode::ERROR_LOADING_CERT,
                                                      ErrorCode::ERROR_FACEBOOK_LOGIN_FAILED,
                                                      ErrorCode::ERROR_EXTERNAL_LOGIN_FAILED};

    void ShowErrorWithAction(std::string title, std::string description, Callback<> action);
    /// The texts of "<name>_TITLE" and "<name>_DESC", the name being the code's.
    void ShowLocalizedErrorWithAction(ErrorCode code, Callback<> action);
    void ShowLocalizedErrorWithAction(const std::string& titleKey, const std::string& descriptionKey,
                                      Callback<> action);
    /// That the data folder cannot be written, and where it is: at the start, or when a save of the café failed.
    void ShowDataFolderUnwritable(bool isAtStart, Callback<> action);

    bool ContainsRestartWorthyError(const Lumaro::ReturnedData& answer) const;
    /// Also when the record comes from another version of the server, or is in maintenance or marked for a reset.
    bool ContainsRestartWorthyError(const Lumaro::UserData& answer) const;
    /// Asks the server's bare address. While one check runs, another is dropped: its callback never comes.
    void CheckInternetAvailable(Callback<bool> onChecked);

    /// Failures of every kind together, since a restart, a logout or a download's dialogue.
    int Retries() const { return _retries; }

    /// For the start-up sequence's `OnGetPlatformSettingsError`.
    void HandlePlatformSettingsError(const PlatformSettingsErrorEventArgs& failure);

    Event<const RemoteErrorWithActionEventArgs&> OnErrorWithAction;

protected:
    void OnInjected() override;

private:
    void HandleManifestError(const DLCRetrievalErrorEventArgs& failure);
    void HandleFileError(const DLCRetrievalErrorEventArgs& failure);
    void HandleLoginError(const LoginErrorEventArgs& failure);
    void HandleAddAccountError(const AddAccountErrorEventArgs& failure);
    void HandleRecoverUserError(const RecoverUserErrorEventArgs& failure);
    void HandleEmailSubscribeError(const RemoteErrorEventArgs<Lumaro::SubscriptionData>& failure);
    void HandleLoadError(const PersistenceErrorEventArgs& failure);
    void HandleSaveError(const PersistenceErrorEventArgs& failure);
    void SaveAgain(const PersistenceErrorEventArgs& failure);

    /// Whether the failure has used up the retries, or trying again cannot help.
    bool IsBeyondRetrying(const Lumaro::ReturnedData& answer) const;
    bool IsBeyondRetrying(const Lumaro::UserData& answer) const;
    /// The dialogue for the answer's first code, or for ERROR_UNKNOWN.
    void ShowFirstCode(const Lumaro::ReturnedData& answer, Callback<> action);
    void ShowRetryUpdate(Callback<> onDLCAllDownloaded);
    /// A warning that names the stage, the status and the codes.
    void PrintError(std::string_view stage, const Lumaro::ReturnedData* answer,
                    const Lumaro::UserData* record = nullptr) const;
    bool IsFromOtherServerVersion(const Lumaro::UserData& answer) const;

    Callback<> StartGameLoadSequence();
    Callback<> Restart();
    Callback<> Logout();

    Inject<PersistenceManager> _persistenceManager;
    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<DLCManager> _dlcManager;
    Inject<PlatformSettingsManager> _platformSettingsManager;
    Inject<GameLoadManager> _gameLoadManager;
    Inject<std::string> _serverUrl{"ServerURL"};
    int _retries = 0;
    bool _checkingInternetConnection = false;
};

}  // namespace Purrlane
