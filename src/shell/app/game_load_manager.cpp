/*
 * Takes the player from launch to the main scene as a chain of steps, each handing the next one on
 * as a callback. Settings come first, then the version check, the DLC, the choice of account, the
 * save and the privacy terms. Events announce the stages, and at some of them the chain stops
 * until a listener calls back or another method is called. Every kind of login meets again in
 * `HandleLoggedIn`, so the save is checked the same way for all.
 */
#include "shell/app/game_load_manager.h"

#include "engine/core/log.h"
#include "engine/os/application.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/dlc_manager.h"
#include "platform/accounts/login_manager.h"
#include "platform/accounts/platform_settings_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/client/platform_server.h"
#include "services/reporting/analytics_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"

namespace Purrlane {

// Every request already refuses a server whose certificate does not verify, so there is nothing to switch on here.
void GameLoadManager::StartGameLoadSequence() {
    Log::Info("Get platform settings.");
    OnDownloadingPlatformSettings.Raise();
    _platformServer->GetSettings({this, &GameLoadManager::HandlePlatformSettings});
}

// An answer that reports success but cannot be read is a failure like any other, or the road would stop here.
void GameLoadManager::HandlePlatformSettings(const Lumaro::JsonData& answer) {
    if (_platformSettingsManager->ReadSettings(answer)) return CheckGameVersion();
    // The event carries the next step, so after a failure the road goes on only when a listener
    // runs that callback.
    OnGetPlatformSettingsError.Raise({answer, {this, &GameLoadManager::CheckGameVersion}});
}

// The minimum is tested first, so a build below both is reported as invalid, not merely behind.
// Build 120 with minimum 100 and recommended 140 is behind; with both at 120 it passes, as the
// comparisons are strict. Neither report starts the download itself.
void GameLoadManager::CheckGameVersion() {
    const auto build = static_cast<float>(_globalSettings->BuildNumber());
    if (_platformSettingsManager->MinVersion() > build) return OnGameVersionInvalid.Raise();
    if (_platformSettingsManager->RecommendedVersion() > build) return OnGameVersionBehind.Raise();
    StartDLCDownload();
}

void GameLoadManager::StartDLCDownload() {
    if (!_globalSettings->DownloadDLC) {
        Log::Info("Toggle 'DownloadDLC' set to false - skipping DLC download");
        return ChooseAccount();
    }
    Log::Info("Toggle 'DownloadDLC' set to true - downloading DLC");
    // Before the download, which can end before it returns: offline, or with nothing to fetch.
    OnDownloadingDLC.Raise();
    _dlcManager->RetrieveManifestAndRequiredDLC(false, {this, &GameLoadManager::ChooseAccount});
}

void GameLoadManager::ChooseAccount() {
    // Also raised when the download was skipped, so a listener may see this without an earlier
    // `OnDownloadingDLC`.
    OnDownloadingDLCComplete.Raise();
    _dataManager->LoadDLCStringsIfExistsInManifest();
    // The order is the priority: a login still in force, the account saved on this machine, the
    // guest ID in the keychain, accounts the server knows for the device, and last a new user.
    if (_loginManager->LoggedIn) return HandleLoggedIn();

    const auto account = _loginManager->LoadLocalAccountInformation();
    if (account) {
        OnLoggingIn.Raise();
        return _loginManager->Login(account, {this, &GameLoadManager::HandleLoggedIn});
    }
    if (_loginManager->DoesUserIDExistInKeyChain()) {
        // The keychain yields only an ID. The type can be filled in as guest because
        // `ValidateGameData` stores the ID for guests alone.
        auto guest = std::make_shared<AccountInformationInstance>();
        guest->AccountID = _loginManager->GetUserIDFromKeyChain().value_or("");
        guest->AccountType = Lumaro::AccountTypes::GUEST;
        return _loginManager->Login(guest, {this, &GameLoadManager::HandleLoggedIn});
    }
    OnRetrievingAccountsForDevice.Raise();
    Log::Info("Getting accounts registered to device.");
    // Local saving skips the device lookup and goes straight to a new user.
    if (_globalSettings->SaveLocally) return StartNewGame();
    _playerAccountManager->GetAccountsRegisteredToDevice({this, &GameLoadManager::HandleAccountsForDevice});
}

void GameLoadManager::HandleAccountsForDevice(const std::vector<Lumaro::RecoveredUser>& accounts) {
    // With accounts found, the road pauses here and `RecoverAccount` can take it up with one of
    // them.
    accounts.empty() ? StartNewGame() : OnAccountsFoundForDevice.Raise();
}

void GameLoadManager::StartNewGame() {
    // Being offline is only recorded; the login is attempted all the same.
    if (!Application::IsNetworkReachable()) _analyticsManager->LogAnalytic(TrackedEvent::NewGameAttemptInOfflineMode);
    _loginManager->LoginNewUser({this, &GameLoadManager::HandleLoggedIn});
}

void GameLoadManager::StartFacebookGame() {
    OnLoggingIn.Raise();
    _loginManager->LoginFacebook({this, &GameLoadManager::HandleLoggedIn});
}

void GameLoadManager::StartAppleGame() {
    OnLoggingIn.Raise();
    _loginManager->LoginApple({this, &GameLoadManager::HandleLoggedIn});
}

void GameLoadManager::RecoverAccount(std::shared_ptr<AccountInformationInstance> account) {
    _loginManager->Login(std::move(account), {this, &GameLoadManager::HandleLoggedIn});
}

void GameLoadManager::HandleLoggedIn() {
    OnGameDataDownloading.Raise();
    _persistenceManager->LoadGame({this, &GameLoadManager::ValidateGameData});
}

void GameLoadManager::ValidateGameData() {
    OnValidatingGameData.Raise();
    // Checked before anything is stored: going on would lead to the save in `GDPRAccepted`, made
    // from data that was never read properly.
    if (!_persistenceManager->DataValid()) {
        Log::Warning("The save could not be read, so the café stays closed");
        return OnGameDataUnreadable.Raise();
    }
    const auto account = _playerAccountManager->AccountInformation;
    if (!account) {
        Log::Warning("The save loaded for nobody: back to the choice of account");
        return Logout();
    }
    _loginManager->SaveLocalAccountInformation(*account);
    // This is the ID that `ChooseAccount` looks for when no local account information is left.
    if (account->AccountType == Lumaro::AccountTypes::GUEST) _loginManager->StoreUserIDInKeyChain(account->AccountID);
    // Without a subscriber nobody would call `OnTold` and the road would stop, so the notice is
    // passed over and the file name kept. When it is raised, the exchange empties the name, so the
    // same renewal is told once.
    if (!_setAsideServerDatabase->empty() && OnServerRecordsRenewed.HasSubscribers()) {
        return OnServerRecordsRenewed.Raise({.SetAsideFile = std::exchange(*_setAsideServerDatabase, {}),
                                             .IsCafeRestored = !_worldManager->WorldInstance->IsNewSave(),
                                             .OnTold = {this, &GameLoadManager::AskForPrivacyTerms}});
    }
    AskForPrivacyTerms();
}

void GameLoadManager::AskForPrivacyTerms() {
    // Terms accepted earlier still pass through `GDPRAccepted`, which also saves and loads the
    // main scene.
    if (_playerAccountManager->PrivacyTermsAccepted()) return GDPRAccepted();
    OnGDPRAcceptanceRequired.Raise({{this, &GameLoadManager::GDPRAccepted}});
    _analyticsManager->LogAnalytic(TrackedEvent::PreGDPR);
}

// The acceptance travels with the game record: to the server, or with local saving into this machine's own copy.
void GameLoadManager::GDPRAccepted() {
    _playerAccountManager->AcceptPrivacyTerms();
    if (_globalSettings->SaveLocally) {
        _loginManager->SaveLocalGameRecord();
    } else {
        // The callback is empty: the scene load below does not wait for the save's outcome.
        _persistenceManager->SaveUserGame({});
    }
    OnGameSceneLoading.Raise();
    _gameSceneLoad = Scenes::Load(MAIN_SCENE_NAME);
}

void GameLoadManager::StartAfreshBesideUnreadableSave() {
    // Set aside before the login, because that leads back to loading and validating, where the
    // unreadable save could be met again.
    _persistenceManager->SetAsideUnreadableSave();
    _loginManager->LoginNewUser({this, &GameLoadManager::HandleLoggedIn});
}

void GameLoadManager::Restart() {
    LoadLoginScene();
}

void GameLoadManager::Logout() {
    // Logging out comes before the scene load, so the login scene does not pick the same account
    // up again. `Restart` loads that scene too but leaves the login alone.
    _loginManager->Logout();
    LoadLoginScene();
}

void GameLoadManager::LoadLoginScene() {
    _loginSceneLoad = Scenes::Load(LOGIN_SCENE_NAME);
}

}  // namespace Purrlane
