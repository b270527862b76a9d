#pragma once

#include "device/sign_in_with_apple.h"
#include "engine/core/container.h"
#include "platform/accounts/account_information_instance.h"
#include "platform/accounts/remote_error_event_args.h"

namespace Lumaro {
class PlatformServer;
}

namespace Purrlane {

class DeviceManager;
class FacebookManager;
class GlobalSettings;

/// Knows who the player is on the platform: logs them in and out, and links a guest to an outside account. It never
/// retries; each failure is an event.
class PlayerAccountManager : public Object {
public:
    using AccountTypes = Lumaro::AccountTypes;

    /// Makes the record current at once.
    void Login(std::shared_ptr<AccountInformationInstance> account, Callback<> onLoggedIn);
    void LogOut();
    void LogOutFacebook();

    void LoginCurrentGuestWithFacebook(Callback<> onSuccess, Callback<> onFailure, Callback<> onCancel);
    void LoginCurrentGuestWithAppleID(Callback<> onSuccess, Callback<> onFailure, Callback<> onAlreadyRegistered);
    /// `onFailure` is for an account that somebody else has linked; other failures only raise the event.
    void AddExternalAccount(AccountTypes type, const std::string& userId, Callback<> onSuccess, Callback<> onFailure);

    void GetAccountsRegisteredToDevice(Callback<const std::vector<Lumaro::RecoveredUser>&> onAccounts);
    void RegisterEmail(const std::string& email, Callback<> onSuccess, Callback<> onFailure);
    void AcceptPrivacyTerms();

    /// Null until the save has been loaded.
    std::shared_ptr<Lumaro::UserGame> UserGameData() const;
    /// Does nothing without an account.
    void SetUserGameData(const Lumaro::UserGame& game);
    bool PrivacyTermsAccepted() const { return UserGameData() && UserGameData()->gdpr_acceptance; }
    /// The number that the player is shown: the game record's id, which only the server gives. Empty without one, as
    /// for a café saved only on this machine, whose record has none.
    std::string AccountID() const;
    std::string UserID() const { return AccountInformation ? AccountInformation->UserID : ""; }
    std::string UserName() const;
    bool IsAccountLinkedToFacebook() const { return IsOfType(AccountTypes::FACEBOOK); }
    bool IsAccountLinkedToApple() const { return IsOfType(AccountTypes::APPLE); }
    bool IsAccountLinkedToExternal() const { return IsAccountLinkedToFacebook() || IsAccountLinkedToApple(); }

    /// Null before the first login and after a logout.
    std::shared_ptr<AccountInformationInstance> AccountInformation;

    /// The remote-error handler tries these again, or asks the player.
    Event<const LoginErrorEventArgs&> OnErrorDuringLogin;
    Event<const AddAccountErrorEventArgs&> OnErrorDuringAddAccount;
    Event<const RecoverUserErrorEventArgs&> OnErrorDuringRecoverUser;
    Event<const RemoteErrorEventArgs<Lumaro::SubscriptionData>&> OnErrorDuringEmailSubscribe;
    /// The login manager logs out, and the login screen offers its first choices again.
    Event<AccountTypes> OnExternalAccountLoginCancelled;

private:
    using Account = std::shared_ptr<AccountInformationInstance>;

    bool IsOfType(AccountTypes type) const { return AccountInformation && AccountInformation->AccountType == type; }
    void LoginServer(const Account& account, Callback<> onLoggedIn);
    void LoginFacebook(const Account& account, Callback<> onLoggedIn);
    void LoginApple(const Account& account, Callback<> onLoggedIn);
    void HandleServerLoginResult(const Lumaro::LoginData& answer, Callback<> onLoggedIn);
    void HandleExternalAccountLoginFailed(AccountTypes type, Callback<> onLoggedIn);

    Inject<Lumaro::PlatformServer> _platformServer;
    Inject<FacebookManager> _facebookManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<DeviceManager> _deviceManager;
    Inject<ISignInWithApple> _signInWithApple;
};

}  // namespace Purrlane
