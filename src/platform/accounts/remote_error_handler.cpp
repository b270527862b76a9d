/*
 * Turns failed remote requests into a quiet repeat or a dialogue whose closing runs an action. The
 * settings, login, recovery, load and save handlers share a path: log the failure, stop if the
 * answer is beyond retrying, repeat silently while `_retries` is below SILENT_RETRIES, and after
 * that show a dialogue that repeats the request. The download handlers use the same counter, so
 * failures of different requests add up until a branch sets it back to 0. Nothing is drawn here:
 * the texts and the action go out through OnErrorWithAction.
 */
#include "platform/accounts/remote_error_handler.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/os/application.h"
#include "foundation/resources/localization_manager.h"
#include "platform/accounts/platform_settings_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/game_load_manager.h"
#include "shell/app/persistence_manager.h"

namespace Purrlane {
namespace {

// Codes 3 and 17 give "3,17"; an empty list gives an empty string.
std::string CodesOf(const Lumaro::ReturnedData& answer) {
    std::vector<std::string> codes;
    codes.reserve(answer.errors.size());
    for (const Lumaro::ErrorCode code : answer.errors) codes.push_back(std::to_string(static_cast<int>(code)));
    return Strings::Join(codes, ",");
}

bool IsFlagged(const Lumaro::UserData& answer) {
    return answer.user.maintenance || answer.userGame.maintenance || answer.userGame.reset;
}

}  // namespace

void RemoteErrorHandler::OnInjected() {
    _gameLoadManager->OnGetPlatformSettingsError.Subscribe(this, &RemoteErrorHandler::HandlePlatformSettingsError);
    _dlcManager->OnRetrieveManifestError.Subscribe(this, &RemoteErrorHandler::HandleManifestError);
    _dlcManager->OnRetrieveFileError.Subscribe(this, &RemoteErrorHandler::HandleFileError);
    _playerAccountManager->OnErrorDuringLogin.Subscribe(this, &RemoteErrorHandler::HandleLoginError);
    _playerAccountManager->OnErrorDuringAddAccount.Subscribe(this, &RemoteErrorHandler::HandleAddAccountError);
    _playerAccountManager->OnErrorDuringRecoverUser.Subscribe(this, &RemoteErrorHandler::HandleRecoverUserError);
    _playerAccountManager->OnErrorDuringEmailSubscribe.Subscribe(this, &RemoteErrorHandler::HandleEmailSubscribeError);
    _persistenceManager->OnErrorDuringLoad.Subscribe(this, &RemoteErrorHandler::HandleLoadError);
    _persistenceManager->OnErrorDuringSave.Subscribe(this, &RemoteErrorHandler::HandleSaveError);
}

// Makes a callback without running it; a caller that wants the effect at once adds a second pair
// of brackets.
Callback<> RemoteErrorHandler::StartGameLoadSequence() {
    return {this, [this] { _gameLoadManager->StartGameLoadSequence(); }};
}

Callback<> RemoteErrorHandler::Restart() {
    return {this, [this] { _gameLoadManager->Restart(); }};
}

Callback<> RemoteErrorHandler::Logout() {
    return {this, [this] { _gameLoadManager->Logout(); }};
}

void RemoteErrorHandler::ShowErrorWithAction(std::string title, std::string description, Callback<> action) {
    OnErrorWithAction.Raise({std::move(title), std::move(description), std::move(action)});
}

// Derives the text keys from the enum name: ERROR_UNKNOWN looks up ERROR_UNKNOWN_TITLE and
// ERROR_UNKNOWN_DESC. A code that can reach a dialogue therefore needs both strings.
void RemoteErrorHandler::ShowLocalizedErrorWithAction(ErrorCode code, Callback<> action) {
    const std::string name = EnumName(code);
    ShowLocalizedErrorWithAction(name + "_TITLE", name + "_DESC", std::move(action));
}

void RemoteErrorHandler::ShowLocalizedErrorWithAction(const std::string& titleKey, const std::string& descriptionKey,
                                                      Callback<> action) {
    ShowErrorWithAction(_localizationManager->GetString(titleKey), _localizationManager->GetString(descriptionKey),
                        std::move(action));
}

// The player sees one code even if the answer has several, and ERROR_UNKNOWN if it has none.
void RemoteErrorHandler::ShowFirstCode(const Lumaro::ReturnedData& answer, Callback<> action) {
    ShowLocalizedErrorWithAction(answer.errors.empty() ? ErrorCode::ERROR_UNKNOWN : answer.errors.front(),
                                 std::move(action));
}

bool RemoteErrorHandler::ContainsRestartWorthyError(const Lumaro::ReturnedData& answer) const {
    return std::ranges::any_of(answer.errors,
                               [](ErrorCode code) { return std::ranges::count(RestartableErrors, code) > 0; });
}

bool RemoteErrorHandler::ContainsRestartWorthyError(const Lumaro::UserData& answer) const {
    // The cast picks the overload for plain answers; without it this function would call itself
    // without end.
    const auto& asReturned = static_cast<const Lumaro::ReturnedData&>(answer);
    return ContainsRestartWorthyError(asReturned) || IsFromOtherServerVersion(answer) || IsFlagged(answer);
}

// A version that is not above 0 counts as unknown on either side and makes no difference: 8
// against a kept 7 is a mismatch, while 0 against 7 and 8 against 0 are not.
bool RemoteErrorHandler::IsFromOtherServerVersion(const Lumaro::UserData& answer) const {
    return answer.serverVersion > 0 && _platformSettingsManager->ServerVersionHasValue() &&
           answer.serverVersion != _platformSettingsManager->ServerVersion();
}

// Restart-worthy codes count only in an answer with a success status; with a failed status the
// request may be repeated until the counter reaches RETRIES_BEFORE_RESET.
bool RemoteErrorHandler::IsBeyondRetrying(const Lumaro::ReturnedData& answer) const {
    return _retries >= RETRIES_BEFORE_RESET || (answer.IsSuccessStatusCode && ContainsRestartWorthyError(answer));
}

// Needed beside the overload for plain answers, since the choice goes by the static type: a
// UserData passed as ReturnedData would be judged by its codes alone, without its version and
// flags.
bool RemoteErrorHandler::IsBeyondRetrying(const Lumaro::UserData& answer) const {
    return _retries >= RETRIES_BEFORE_RESET || (answer.IsSuccessStatusCode && ContainsRestartWorthyError(answer));
}

// `answer` is null when there was no server answer. `record` is the same answer seen as UserData,
// and its version or flags are named only when it has no codes.
void RemoteErrorHandler::PrintError(std::string_view stage, const Lumaro::ReturnedData* answer,
                                    const Lumaro::UserData* record) const {
    std::string line = Format("Remote error during {0}", stage);
    if (answer) {
        line += Format(" with StatusCode: {0}", answer->StatusCode);
        if (!answer->errors.empty()) {
            line += " and ErrorCodes: " + CodesOf(*answer);
        } else if (record && IsFromOtherServerVersion(*record)) {
            line += Format(" and ServerVerion: {0}, but expected ServerVerion: {1}", record->serverVersion,
                           _platformSettingsManager->ServerVersion());
        } else if (record && IsFlagged(*record)) {
            line += " and maintenance or reset flag triggered in userData";
        }
    }
    Log::Warning(line);
}

void RemoteErrorHandler::CheckInternetAvailable(Callback<bool> onChecked) {
    // One check at a time: a call during a running check returns here, and `onChecked` is not
    // called for it.
    if (std::exchange(_checkingInternetConnection, true)) return;
    if (!Application::IsNetworkReachable()) {
        Log::Info("CheckInternetAvailable - Internet connection appears to be turned off");
        // Cleared before the callback, here and in `answered`, so that the callback can start
        // another check.
        _checkingInternetConnection = false;
        return onChecked(false);
    }
    const auto answered = [this, onChecked](const HttpResponse& response) {
        Log::Info("CheckInternetAvailable returned with status: {0} ({1}) at {2}", response.Status,
                  response.IsSuccess() ? "Success" : "Failed", DateTime::Now());
        _checkingInternetConnection = false;
        onChecked(response.IsSuccess());
    };
    // Asks the configured server address, so a false result can also mean that this server does
    // not answer well.
    HttpTransfer::Send({.Url = *_serverUrl}, {this, answered});
}

void RemoteErrorHandler::HandlePlatformSettingsError(const PlatformSettingsErrorEventArgs& failure) {
    PrintError("get platform sttings", &failure.Data);
    // What the server says now comes first: the run's kept document can be a good one from before a maintenance.
    const auto showKeptCode = [this] {
        // This list is empty when the answer could not be parsed or brought no codes beyond the
        // offline ones. Then the kept document is asked, and last comes the general text about
        // contacting the server.
        const auto& latest = _platformSettingsManager->LatestErrors;
        if (!latest.empty()) return ShowLocalizedErrorWithAction(latest.front(), StartGameLoadSequence());
        const auto& kept = _platformSettingsManager->Data;
        if (kept && !kept->errors.empty()) {
            return ShowLocalizedErrorWithAction(kept->errors.front(), StartGameLoadSequence());
        }
        ShowLocalizedErrorWithAction("ERROR_SERVER_CONTACT_TITLE", "ERROR_SERVER_CONTACT_DESC",
                                     StartGameLoadSequence());
    };
    if (IsBeyondRetrying(failure.Data)) {
        _retries = 0;
        return showKeptCode();
    }
    // The counter goes up whether the retry is silent or shown. Were SILENT_RETRIES 2 and the
    // reset limit higher, the first two failures would start the loading again quietly and the
    // third would show the dialogue, leaving the count at 3.
    if (_retries++ < SILENT_RETRIES) return StartGameLoadSequence()();
    showKeptCode();
}

// The tap starts again from the manifest, whichever step had failed, and still leads to the
// original `onDLCAllDownloaded`.
void RemoteErrorHandler::ShowRetryUpdate(Callback<> onDLCAllDownloaded) {
    const auto downloadAll = [this, onDLCAllDownloaded] {
        _dlcManager->RetrieveManifestAndRequiredDLC(true, onDLCAllDownloaded);
    };
    ShowErrorWithAction("Retry Update", "Oops! There was an error retrieving updates.\nTap the button to try again.",
                        {this, downloadAll});
}

void RemoteErrorHandler::HandleManifestError(const DLCRetrievalErrorEventArgs& failure) {
    Log::Info("Error during get manifest");
    if (_retries >= SILENT_RETRIES) {
        // Reset before the dialogue, so the round after the tap gets its full number of silent
        // tries again.
        _retries = 0;
        return ShowRetryUpdate(failure.InterruptedAction);
    }
    ++_retries;
    _dlcManager->RetrieveManifestAndRequiredDLC(false, failure.InterruptedAction);
}

void RemoteErrorHandler::HandleFileError(const DLCRetrievalErrorEventArgs& failure) {
    Log::Info("Error during get DLC file");
    if (_retries >= SILENT_RETRIES) {
        _retries = 0;
        Log::Info("DLC file failed to be retrieved - start again from the top");
        return ShowRetryUpdate(failure.InterruptedAction);
    }
    Log::Info("DLC file failed to be retrieved - try it again");
    ++_retries;
    // Puts the failed file back in line before the retrieval goes on.
    if (failure.Item) _dlcManager->AddFileToRetrievalStack(*failure.Item);
    _dlcManager->RetrieveRequiredDLC(false, failure.InterruptedAction);
}

void RemoteErrorHandler::HandleLoginError(const LoginErrorEventArgs& failure) {
    // A failed outside sign-in has no server answer; an empty one takes its place so that the
    // checks below can run, while the log gets null.
    const Lumaro::ReturnedData answer = failure.LoginData.value_or(Lumaro::LoginData());
    PrintError("login", failure.LoginData ? &answer : nullptr);
    const auto account = _playerAccountManager->AccountInformation;
    // HandleExternalAccountLoginFailed has cleared the record, or a logout has come between:
    // nothing is left to log in with.
    if (!account) {
        Log::Info("Account info is null, logging out!");
        _retries = 0;
        return ShowLocalizedErrorWithAction(ErrorCode::ERROR_EXTERNAL_LOGIN_FAILED, Logout());
    }
    if (IsBeyondRetrying(answer)) {
        Log::Info("Bad error: logout triggered");
        _retries = 0;
        return ShowFirstCode(answer, Logout());
    }
    // Holds the record itself, because Login needs a non-null one and the current record may be
    // gone by the time the dialogue closes.
    const auto again = [this, account, onLoggedIn = failure.InterruptedAction] {
        _playerAccountManager->Login(account, onLoggedIn);
    };
    if (_retries++ < SILENT_RETRIES) {
        Log::Info("Silent retry: do it again");
        return again();
    }
    Log::Info("Noisy retry: show an error");
    ShowFirstCode(answer, {this, again});
}

void RemoteErrorHandler::HandleAddAccountError(const AddAccountErrorEventArgs& failure) {
    const Lumaro::EmptyData& answer = failure.AddAccountData;
    PrintError("add account", &answer);
    // Linking is not repeated and leaves the counter alone. The empty action means that closing
    // the dialogue does nothing further.
    if (!answer.IsSuccessStatusCode || !ContainsRestartWorthyError(answer)) {
        return ShowLocalizedErrorWithAction(ErrorCode::ERROR_FACEBOOK_LOGIN_FAILED, {});
    }
    ShowFirstCode(answer, Restart());
}

// A first start waits for this answer, so it is tried again like a load.
void RemoteErrorHandler::HandleRecoverUserError(const RecoverUserErrorEventArgs& failure) {
    const Lumaro::RecoveredUserData& answer = failure.RecoveredUserData;
    PrintError("recover user", &answer);
    if (IsBeyondRetrying(answer)) {
        // Lets the restarted game begin with a fresh count.
        _retries = 0;
        return ShowFirstCode(answer, Restart());
    }
    // Copies the callback, since `failure` is a reference to arguments that need not outlive this
    // handler.
    const auto again = [this, onAccounts = failure.InterruptedAction] {
        _playerAccountManager->GetAccountsRegisteredToDevice(onAccounts);
    };
    if (_retries++ < SILENT_RETRIES) return again();
    ShowFirstCode(answer, {this, again});
}

// Otherwise the newsletter's own dialogue tells the player.
void RemoteErrorHandler::HandleEmailSubscribeError(const RemoteErrorEventArgs<Lumaro::SubscriptionData>& failure) {
    PrintError("email subscribe", &failure.RemoteData);
    // A failed status, or codes that are not on the restart list, end with the log line.
    if (failure.IsSuccessStatusCode() && ContainsRestartWorthyError(failure.RemoteData)) {
        _retries = 0;
        ShowFirstCode(failure.RemoteData, Restart());
    }
}

void RemoteErrorHandler::HandleLoadError(const PersistenceErrorEventArgs& failure) {
    const Lumaro::UserData& answer = failure.UserData;
    // Passes the answer twice, so that the log can also name a version mismatch or a flag.
    PrintError("load", &answer, &answer);
    if (IsBeyondRetrying(answer)) {
        _retries = 0;
        return ShowFirstCode(answer, Restart());
    }
    const auto again = [this, onLoaded = failure.InterruptedAction] { _persistenceManager->LoadGame(onLoaded); };
    if (_retries++ < SILENT_RETRIES) return again();
    ShowFirstCode(answer, {this, again});
}

void RemoteErrorHandler::SaveAgain(const PersistenceErrorEventArgs& failure) {
    _persistenceManager->SaveGame(failure.InterruptedAction);
}

void RemoteErrorHandler::HandleSaveError(const PersistenceErrorEventArgs& failure) {
    const Lumaro::UserData& answer = failure.UserData;
    PrintError("save", &answer, &answer);
    if (!answer.errors.empty()) {
        Log::Warning("SAVE ERROR {0}", answer.errors.front());
    } else if (answer.HasErrors()) {
        Log::Warning("SAVE ERROR UNKNOWN, RESPONSE STATUS CODE {0}", answer.StatusCode);
    }
    // Copies the whole failure, as the connection check and the dialogue may finish after this
    // handler has returned.
    const Callback<> saveAgain = {this, [this, failure] { SaveAgain(failure); }};

    if (IsBeyondRetrying(answer)) {
        Log::Info("Save: Restart triggered");
        _retries = 0;
        // An answer can be beyond retrying with no codes at all, through its version, a flag or
        // the retry count. A differing version then shows ERROR_RELOAD, the rest ERROR_UNKNOWN.
        if (!answer.errors.empty()) return ShowFirstCode(answer, Restart());
        const bool isOtherVersion = answer.serverVersion != _platformSettingsManager->ServerVersion();
        return ShowLocalizedErrorWithAction(isOtherVersion ? ErrorCode::ERROR_RELOAD : ErrorCode::ERROR_UNKNOWN,
                                            Restart());
    }
    // The count goes up in the callback, not here: a try is used up once a connection is found, so
    // failures while offline do not bring the restart nearer.
    if (_retries < SILENT_RETRIES) {
        Log::Info("Save: Silent retry triggered");
        return CheckInternetAvailable({this, [this, failure, saveAgain](bool isConnected) {
                                           if (!isConnected) {
                                               Log::Info("OnErrorDuringSave Retry - *NO* Connection detected");
                                               return ShowLocalizedErrorWithAction(
                                                   "ERROR_NO_CONNECTION_TITLE", "ERROR_NO_CONNECTION_DESC", saveAgain);
                                           }
                                           Log::Info("OnErrorDuringSave Retry - Connection detected");
                                           ++_retries;
                                           SaveAgain(failure);
                                       }});
    }
    // The counter is not cleared here, so saves that keep failing climb from silent tries through
    // dialogues to RETRIES_BEFORE_RESET and its restart.
    ++_retries;
    Log::Info("Save: Noisy retry triggered ({0} retries)", _retries);
    ShowFirstCode(answer, saveAgain);
}

}  // namespace Purrlane
