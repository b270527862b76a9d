#pragma once

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "engine/scene/scene.h"
#include "platform/accounts/account_information_instance.h"

namespace Lumaro {
class KeyChainManager;
}

namespace Purrlane {

class AnalyticsManager;
class BackButtonManager;
class GlobalSettings;
class ICredentialStore;
class PersistenceManager;
class PlayerAccountManager;
class StartableManager;
class WorldManager;

/// Turns the player's choice on the login screen into a login: a new game, an outside account, or an account that is
/// already known. It keeps the account file and the guest id in the key chain, and logs out. With local saving no
/// server is asked: the player is a guest of this machine, whose game record lies beside the save.
class LoginManager : public Object {
public:
    static constexpr const char* SAVE_FILE_NAME = "PlayerAccountInstance.json";
    /// With local saving, the one player's game record: above all, whether they have accepted the privacy terms.
    static constexpr const char* LOCAL_GAME_FILE_NAME = "PlayerGameRecord.json";

    void LoginNewUser(Callback<> onLoggedIn);
    void Login(std::shared_ptr<AccountInformationInstance> account, Callback<> onLoggedIn);
    void LoginFacebook(Callback<> onLoggedIn);
    void LoginApple(Callback<> onLoggedIn);
    /// Links the guest to an outside account, from the settings.
    void LoginGuestWithFacebook(Callback<> onLoggedIn, Callback<> onAlreadyRegistered);
    void LoginGuestWithApple(Callback<> onLoggedIn, Callback<> onAlreadyRegistered);

    /// Null when there is no usable file.
    std::shared_ptr<AccountInformationInstance> LoadLocalAccountInformation();
    bool LocalAccountInformationExists();
    /// Throws `FileError`.
    void SaveLocalAccountInformation(AccountInformationInstance& account);
    void DiscardLocalAccountInformation();
    /// With local saving, keeps the game record on this machine, since no server does.
    void SaveLocalGameRecord();

    std::optional<std::string> GetUserIDFromKeyChain() const;
    bool DoesUserIDExistInKeyChain() const;
    void StoreUserIDInKeyChain(const std::string& userID) const;
    void DeleteUserIDFromKeyChain() const;

    void HandleLoggedIn(Callback<> onLoggedIn);
    /// Forgets the account, its file, the key chain's id and everything the platform client kept.
    void Logout();

    /// Outlives the login scene, so that a return to it skips the choice of account.
    bool LoggedIn = false;
    /// An outside sign-in was given up: the player is logged out and chooses again.
    Event<> OnExternalAccountLoginCancelled;

protected:
    void OnInjected() override;

private:
    std::shared_ptr<AccountInformationInstance> NewAccount();
    void LoginLocally(const std::shared_ptr<AccountInformationInstance>& account, Callback<> onLoggedIn);
    void LoginExternal(Lumaro::AccountTypes type, Callback<> onLoggedIn);

    Inject<WorldManager> _worldManager;
    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<PersistenceManager> _persistenceManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<AnalyticsManager> _analyticsManager;
    Inject<Lumaro::KeyChainManager> _keyChainManager;
    Inject<ICredentialStore> _credentials;
};

/// The login scene's own: the back key, which leaves the game when no screen wants it.
class LoginSceneManager : public Component {
public:
    static constexpr const char* QuitActiionKey = "LOGIN_QUIT";
    static constexpr int QuitPriority = 1;

    bool QuitGame();

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Inject<BackButtonManager> _backButtonManager;
};

/// Binds the login scene's own objects: its manager, its start-up registry and the factories of its cards and
/// blockers.
class LoginInstaller : public Installer {
public:
    void Fields(Archive& archive) override;
    void InstallBindings(Container& container) override;

private:
    Ref<LoginSceneManager> _loginSceneManager;
    Ref<StartableManager> _startableManager;
};

}  // namespace Purrlane
