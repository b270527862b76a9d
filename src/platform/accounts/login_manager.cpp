/*
 * Carries out the logins that the login screen asks for and keeps their traces on the device. A
 * new game, an outside account and a known account all meet in `Login`, which either builds a
 * guest from this machine's own record or hands the account to the player account manager. Both
 * branches end in `HandleLoggedIn`, which sets the flag and runs the caller's callback. `Logout`
 * takes the same state apart again. The scene's manager and installer at the end handle the back
 * key and the bindings that the login scene needs.
 */
#include "platform/accounts/login_manager.h"

#include "device/credential_store.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/application.h"
#include "platform/accounts/login_ui.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/client/key_chain_manager.h"
#include "services/reporting/analytics_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker.h"

namespace Purrlane {

REGISTER_COMPONENT(LoginSceneManager);
REGISTER_COMPONENT(LoginInstaller);

namespace {

std::filesystem::path LocalGamePath() {
    return Host::Current().DataFolder / LoginManager::LOCAL_GAME_FILE_NAME;
}

/// A record that cannot be read is a new one: the player is asked for the privacy terms again, and nothing is lost.
std::shared_ptr<Lumaro::UserGame> LoadLocalGameRecord() {
    auto game = std::make_shared<Lumaro::UserGame>();
    // With no file, the fresh record is returned as it is, and its `created_on` of 0 tells
    // `LoginLocally` to date it.
    if (const auto text = Files::Read(LocalGamePath())) {
        try {
            FromJsonText(*text, *game);
        } catch (const JsonError& error) {
            Log::Warning("{0} is unreadable: {1}", LoginManager::LOCAL_GAME_FILE_NAME, error.what());
            *game = {};
        }
    }
    return game;
}

}  // namespace

void LoginManager::OnInjected() {
    // The engine has one finger only, so there is no multi-touch to switch off.
    OnExternalAccountLoginCancelled.Subscribe(this, [] {});
    // The logout comes before the event is passed on, so listeners such as the login screen find
    // the account already forgotten when they offer the choice again.
    _playerAccountManager->OnExternalAccountLoginCancelled.Subscribe(this, [this](Lumaro::AccountTypes) {
        Logout();
        OnExternalAccountLoginCancelled.Raise();
    });
}

std::shared_ptr<AccountInformationInstance> LoginManager::NewAccount() {
    // These two reports mark a new player. `LoginExternal` also comes here when the device has no
    // account file, so an outside login on a fresh device is counted as well.
    _analyticsManager->SetItsTheFirstLoad();
    _analyticsManager->LogAnalytic(TrackedEvent::NewGameCreated);
    return std::make_shared<AccountInformationInstance>();
}

void LoginManager::LoginNewUser(Callback<> onLoggedIn) {
    // A new game must not inherit what an earlier one left in the world, so the state is reset
    // before the login starts.
    _worldManager->InitialiseState();
    Login(NewAccount(), std::move(onLoggedIn));
}

void LoginManager::Login(std::shared_ptr<AccountInformationInstance> account, Callback<> onLoggedIn) {
    // With local saving the login ends within this call, so `onLoggedIn` may run before `Login`
    // returns. Callers must have their own state ready beforehand.
    if (_globalSettings->SaveLocally) return LoginLocally(account, std::move(onLoggedIn));
    _playerAccountManager->Login(account, {this, [this, onLoggedIn] { HandleLoggedIn(onLoggedIn); }});
}

// The start-up goes on to read the privacy acceptance and to write the account file, so the local player is a guest
// with a game record of this machine's own.
void LoginManager::LoginLocally(const std::shared_ptr<AccountInformationInstance>& account, Callback<> onLoggedIn) {
    account->AccountType = Lumaro::AccountTypes::GUEST;
    account->GameUserData = LoadLocalGameRecord();
    // This machine keeps the dates that the server would: when the café was opened, and when it was last saved.
    if (account->GameUserData->created_on == 0) {
        const auto now = static_cast<std::uint32_t>(DateTime::UtcNow().ToUnixSeconds());
        account->GameUserData->created_on = account->GameUserData->updated_on = now;
    }
    // The account has to be in place before the callback runs, since what follows the login reads
    // it from the account manager.
    _playerAccountManager->AccountInformation = account;
    HandleLoggedIn(std::move(onLoggedIn));
}

void LoginManager::SaveLocalGameRecord() {
    const auto game = _playerAccountManager->UserGameData();
    // Before a login there may be no game record, and then the file on disk is left untouched.
    if (!game) return;
    Files::WriteInBackground(LocalGamePath(), ToJson(*game).ToString());
}

void LoginManager::LoginFacebook(Callback<> onLoggedIn) {
    LoginExternal(Lumaro::AccountTypes::FACEBOOK, std::move(onLoggedIn));
}

void LoginManager::LoginApple(Callback<> onLoggedIn) {
    LoginExternal(Lumaro::AccountTypes::APPLE, std::move(onLoggedIn));
}

// The world stays as it is: the server's copy replaces it once the save is loaded.
void LoginManager::LoginExternal(Lumaro::AccountTypes type, Callback<> onLoggedIn) {
    auto account = LoadLocalAccountInformation();
    // A known account keeps its own `UserID` and only changes its type. A missing or unusable file
    // leads to a new account instead.
    if (!account) account = NewAccount();
    account->AccountType = type;
    Login(account, std::move(onLoggedIn));
}

void LoginManager::LoginGuestWithFacebook(Callback<> onLoggedIn, Callback<> onAlreadyRegistered) {
    const auto linked = [this, onLoggedIn] {
        // The link changes the account, so the file is written before the caller is told. A
        // `FileError` thrown by the write would keep `onLoggedIn` from running.
        if (const auto account = _playerAccountManager->AccountInformation) SaveLocalAccountInformation(*account);
        onLoggedIn();
    };
    // A sign-in that the player gives up ends quietly.
    _playerAccountManager->LoginCurrentGuestWithFacebook({this, linked}, onAlreadyRegistered, {});
}

void LoginManager::LoginGuestWithApple(Callback<> onLoggedIn, Callback<> onAlreadyRegistered) {
    const auto linked = [this, onLoggedIn] {
        Log::Info("Apple login successful phase 1");
        if (const auto account = _playerAccountManager->AccountInformation) SaveLocalAccountInformation(*account);
        onLoggedIn();
    };
    const auto failed = [this] { OnExternalAccountLoginCancelled.Raise(); };
    _playerAccountManager->LoginCurrentGuestWithAppleID({this, linked}, {this, failed}, onAlreadyRegistered);
}

std::shared_ptr<AccountInformationInstance> LoginManager::LoadLocalAccountInformation() {
    return AccountFile::Load(*_credentials);
}

bool LoginManager::LocalAccountInformationExists() {
    // This is a full load, not a mere look at the disk: a damaged file counts as absent, and a
    // token still in the file is moved to the credential store on the way.
    return AccountFile::Load(*_credentials) != nullptr;
}

void LoginManager::SaveLocalAccountInformation(AccountInformationInstance& account) {
    AccountFile::Save(account, *_credentials);
}

void LoginManager::DiscardLocalAccountInformation() {
    AccountFile::Discard(*_credentials);
}

std::optional<std::string> LoginManager::GetUserIDFromKeyChain() const {
    return _keyChainManager->GetUserID();
}

bool LoginManager::DoesUserIDExistInKeyChain() const {
    return _keyChainManager->HasUserIDStored();
}

void LoginManager::StoreUserIDInKeyChain(const std::string& userID) const {
    _keyChainManager->StoreUserID(userID);
}

void LoginManager::DeleteUserIDFromKeyChain() const {
    _keyChainManager->ClearUserID();
}

void LoginManager::HandleLoggedIn(Callback<> onLoggedIn) {
    // Set before the callback, which may already ask whether the player is logged in. An empty
    // callback is allowed.
    LoggedIn = true;
    if (onLoggedIn) onLoggedIn();
}

void LoginManager::Logout() {
    LoggedIn = false;
    // The file, the stored token and the key chain's id go together. If one stayed behind, a later
    // start could still find a trace of the account that was left.
    DiscardLocalAccountInformation();
    Files::Delete(LocalGamePath());
    _playerAccountManager->LogOut();
    DeleteUserIDFromKeyChain();
}

void LoginSceneManager::Start() {
    // The action captures this component, so `OnDestroy` has to remove it under the same key.
    _backButtonManager->AddBackButtonAction(QuitActiionKey, this, [this] { return QuitGame(); }, QuitPriority);
}

void LoginSceneManager::Update() {
    // The key is only passed on here; the manager picks among the registered actions, and the quit
    // action is one of them.
    if (Input::WasPressed(Key::Back)) _backButtonManager->TriggerBackButton();
}

void LoginSceneManager::OnDestroy() {
    _backButtonManager->RemoveBackButtonAction(QuitActiionKey);
}

// A phone keeps the game in the background; elsewhere it ends.
bool LoginSceneManager::QuitGame() {
    if (Application::Platform() == RuntimePlatform::Android) {
        Application::MoveToBackground();
    } else {
        Application::Quit();
    }
    return true;
}

void LoginInstaller::Fields(Archive& archive) {
    // These names are the keys under which the scene's data is read, so renaming one cuts the link
    // to that data.
    archive("loginSceneManager", _loginSceneManager);
    archive("startableManager", _startableManager);
}

void LoginInstaller::InstallBindings(Container& container) {
    container.BindInstance(_loginSceneManager);
    container.BindInstance(_startableManager);
    container.Bind<InputBlocker::Factory>();
    // `LoginUI` creates its account cards through this factory.
    container.Bind<DeviceAccountCard::Factory>();
}

}  // namespace Purrlane
