/*
 * Turns an account record into a server session, directly or by way of Facebook or Apple, and
 * attaches such an outside account to a guest. The login paths fill the same shared record and end
 * in LoginServer, whose answer writes the final id, type and token back before the caller is told.
 * Answers come through callbacks, so `AccountInformation` doubles as the test of whether a login
 * is still wanted. A failed login leaves as an event with the interrupted callback, for a handler
 * to try again.
 */
#include "platform/accounts/player_account_manager.h"

#include "engine/core/log.h"
#include "platform/accounts/facebook_manager.h"
#include "platform/client/platform_server.h"
#include "shell/app/device_manager.h"
#include "shell/app/global_settings.h"

namespace Purrlane {

// Needs a non-null record, which it reads at once. Making it current first lets a later answer
// tell whether it still belongs to the login in progress.
void PlayerAccountManager::Login(Account account, Callback<> onLoggedIn) {
    AccountInformation = account;
    switch (account->AccountType) {
        case AccountTypes::APPLE: return LoginApple(account, onLoggedIn);
        case AccountTypes::FACEBOOK: return LoginFacebook(account, onLoggedIn);
        default: return LoginServer(account, onLoggedIn);
    }
}

void PlayerAccountManager::LoginServer(const Account& account, Callback<> onLoggedIn) {
    // Compares the pointers, not the contents: a second login with an equal but separate record
    // also makes this answer stale.
    const auto handle = [=, this](const Lumaro::LoginData& answer) {
        // A logout or another login may have come between.
        if (account == AccountInformation) HandleServerLoginResult(answer, onLoggedIn);
    };
    // A record without an id is sent under a fresh UUID. That UUID is not stored here, so a
    // repeated attempt sends a new one; the server's answer sets the lasting id.
    _platformServer->Login({.deviceId = _platformServer->DeviceId(),
                            .userId = account->AccountID.empty() ? Random::Uuid() : account->AccountID,
                            .storeUserId = _platformServer->DeviceId(),
                            .socialType = account->AccountType,
                            .access_token = account->AccessToken,
                            .name = account->ProfileName,
                            .email = account->ProfileEmail},
                           {this, handle});
}

// LoginServer has made sure that `AccountInformation` is the non-null record that asked. Both
// copies of the token are set before `onLoggedIn` runs, so requests made from it already find the
// new one.
void PlayerAccountManager::HandleServerLoginResult(const Lumaro::LoginData& answer, Callback<> onLoggedIn) {
    if (answer.HasErrors(true)) {
        Log::Info("HandleServerLoginResult() has errors:");
        for (const Lumaro::ErrorCode code : answer.errors) Log::Info("error code:{0}", static_cast<int>(code));
        return OnErrorDuringLogin.Raise({answer, onLoggedIn});
    }
    AccountInformation->AccountID = answer.userAccount.account_id;
    AccountInformation->AccessToken = answer.access_token;
    AccountInformation->AccountType = answer.userAccount.account_type;
    _platformServer->AccessToken = answer.access_token;
    Log::Info("Login successful");
    onLoggedIn();
}

// Asks Facebook on each login, even when the record already has a token. Cancelling raises its own
// event and drops `onLoggedIn`, whereas a failure hands it on.
void PlayerAccountManager::LoginFacebook(const Account& account, Callback<> onLoggedIn) {
    const auto signedIn = [=, this](const std::string& userId, const std::string& token) {
        account->AccountID = userId;
        account->AccessToken = token;
        account->ProfileName = _facebookManager->ProfileName;
        account->ProfileEmail = _facebookManager->ProfileEmail;
        account->ProfileImageURL = _facebookManager->ProfileImageURL;
        LoginServer(account, onLoggedIn);
    };
    const auto cancelled = [this] { OnExternalAccountLoginCancelled.Raise(AccountTypes::FACEBOOK); };
    const auto failed = [=, this] { HandleExternalAccountLoginFailed(AccountTypes::FACEBOOK, onLoggedIn); };
    _facebookManager->Login({this, signedIn}, {this, cancelled}, {this, failed});
}

// Has two ways in: a full sign-in for a record that lacks a token or an id, and for others a check
// that Apple still authorises the stored id. Both end in `goOn`, which is declared first because
// the other two lambdas copy it.
void PlayerAccountManager::LoginApple(const Account& account, Callback<> onLoggedIn) {
    Log::Info("Running AppleLogin");
    const auto goOn = [=, this](const ISignInWithApple::Answer& answer) {
        account->ProfileName = answer.DisplayName;
        account->ProfileEmail = answer.Email;
        account->ProfileImageURL.clear();
        LoginServer(account, onLoggedIn);
    };
    const auto signedIn = [=, this](const ISignInWithApple::Answer& answer) {
        if (!answer.Error.empty()) {
            Log::Info("Apple login failed with error:{0}", answer.Error);
            return HandleExternalAccountLoginFailed(AccountTypes::APPLE, onLoggedIn);
        }
        // The full sign-in sets the id; the credential check keeps the one it asked about.
        account->AccountID = answer.UserId;
        goOn(answer);
    };
    const auto checked = [=, this](const ISignInWithApple::Answer& answer) {
        Log::Info("AppleLogin callback credentialState: {0}", answer.CredentialState);
        if (answer.CredentialState == UserCredentialState::Authorized) return goOn(answer);
        HandleExternalAccountLoginFailed(AccountTypes::APPLE, onLoggedIn);
    };
    if (account->AccessToken.empty() || account->AccountID.empty()) {
        _signInWithApple->Login({this, signedIn});
    } else {
        _signInWithApple->GetCredentialState(account->AccountID, {this, checked});
    }
}

// Clears the record before raising the event, since RemoteErrorHandler takes a null record as the
// sign to offer a logout instead of another try. A current account of a different type, as from a
// newer login, is left alone.
void PlayerAccountManager::HandleExternalAccountLoginFailed(AccountTypes type, Callback<> onLoggedIn) {
    if (IsOfType(type)) AccountInformation = nullptr;
    OnErrorDuringLogin.Raise({std::nullopt, onLoggedIn});
}

// Facebook's token is ignored, as linking needs just the user id. `onFailure` serves both a failed
// sign-in and an id that is already linked.
void PlayerAccountManager::LoginCurrentGuestWithFacebook(Callback<> onSuccess, Callback<> onFailure,
                                                         Callback<> onCancel) {
    const auto link = [=, this](const std::string& userId, const std::string&) {
        AddExternalAccount(AccountTypes::FACEBOOK, userId, onSuccess, onFailure);
    };
    _facebookManager->Login({this, link}, onCancel, onFailure);
}

// Keeps the two failures apart: a sign-in error goes to `onFailure`, while an id linked elsewhere
// reaches `onAlreadyRegistered`, passed in the place of AddExternalAccount's `onFailure`.
void PlayerAccountManager::LoginCurrentGuestWithAppleID(Callback<> onSuccess, Callback<> onFailure,
                                                        Callback<> onAlreadyRegistered) {
    const auto link = [=, this](const ISignInWithApple::Answer& answer) {
        if (!answer.Error.empty()) return onFailure();
        AddExternalAccount(AccountTypes::APPLE, answer.UserId, onSuccess, onAlreadyRegistered);
    };
    _signInWithApple->Login({this, link});
}

// Without an account it returns and calls neither callback. The lambda holds the record that
// asked, so after a logout or a new login the type is still written to the right one.
void PlayerAccountManager::AddExternalAccount(AccountTypes type, const std::string& userId, Callback<> onSuccess,
                                              Callback<> onFailure) {
    if (!AccountInformation) return;
    const auto handle = [=, this, account = AccountInformation](const Lumaro::EmptyData& answer) {
        if (!answer.HasErrors()) {
            account->AccountType = type;
            return onSuccess();
        }
        if (answer.HasError(Lumaro::ErrorCode::ERROR_SOCIAL_ACCOUNT_EXISTS)) {
            if (type == AccountTypes::FACEBOOK) LogOutFacebook();
            // There is no return after this: the event below is raised as well.
            onFailure();
        }
        OnErrorDuringAddAccount.Raise({answer});
    };
    _platformServer->AddAccount({AccountInformation->AccountID, type, userId}, {this, handle});
}

void PlayerAccountManager::GetAccountsRegisteredToDevice(
    Callback<const std::vector<Lumaro::RecoveredUser>&> onAccounts) {
    const auto handle = [=, this](const Lumaro::RecoveredUserData& answer) {
        answer.HasErrors(true) ? OnErrorDuringRecoverUser.Raise({answer, onAccounts}) : onAccounts(answer.users);
    };
    _platformServer->RecoverUser(_platformServer->DeviceId(), {this, handle});
}

void PlayerAccountManager::RegisterEmail(const std::string& email, Callback<> onSuccess, Callback<> onFailure) {
    const auto handle = [=, this](const Lumaro::SubscriptionData& answer) {
        if (answer.HasErrors()) OnErrorDuringEmailSubscribe.Raise({answer});
        // An answer without errors but with `success` false calls `onFailure` and raises no event.
        !answer.HasErrors() && answer.success ? onSuccess() : onFailure();
    };
    _platformServer->SubcribeToNewsletter(email, std::string(_deviceManager->GetCurrentLanguageCode()), {this, handle});
}

void PlayerAccountManager::AcceptPrivacyTerms() {
    if (const auto game = UserGameData()) game->gdpr_acceptance = true;
}

void PlayerAccountManager::LogOut() {
    // Has to come before the record is cleared, as the account type is read from it.
    if (IsAccountLinkedToFacebook()) LogOutFacebook();
    AccountInformation = nullptr;
    _platformServer->Logout();
}

void PlayerAccountManager::LogOutFacebook() {
    _facebookManager->Logout();
}

std::shared_ptr<Lumaro::UserGame> PlayerAccountManager::UserGameData() const {
    return AccountInformation ? AccountInformation->GameUserData : nullptr;
}

void PlayerAccountManager::SetUserGameData(const Lumaro::UserGame& game) {
    // Stores a copy, so the caller's later changes to `game` do not reach the account, and
    // pointers already handed out by UserGameData keep the old record.
    if (AccountInformation) AccountInformation->GameUserData = std::make_shared<Lumaro::UserGame>(game);
}

std::string PlayerAccountManager::AccountID() const {
    const auto game = UserGameData();
    // An id of 0 counts as none: 0 gives an empty string, 42 gives "42".
    return game && game->id != 0 ? std::to_string(game->id) : "";
}

std::string PlayerAccountManager::UserName() const {
    return _globalSettings->SaveLocally || !IsAccountLinkedToFacebook() ? "Guest" : _facebookManager->ProfileName;
}

}  // namespace Purrlane
