/*
 * Runs the sign-in to Facebook and reports the outcome through callbacks. `Login` first makes sure
 * that the service is initialised, then takes the limited path on an iPhone and the path with
 * permissions elsewhere. Both reuse a session that is still usable and open the dialogue only
 * without one, and `AfterDialogue` sorts the dialogue's end into success or cancellation. The
 * profile fields are filled on the way to a success.
 */
#include "platform/accounts/facebook_manager.h"

#include "device/social_sign_in.h"
#include "engine/core/log.h"
#include "engine/os/application.h"

namespace Purrlane {
namespace {

const std::vector<std::string> facebookPermissions = {"public_profile", "email"};

}  // namespace

bool FacebookManager::IsInitialized() const {
    return _service->IsInitialized();
}

bool FacebookManager::IsLoggedIn() const {
    return IsInitialized() && _service->IsLoggedIn();
}

bool FacebookManager::AreFacebookAuthCredentialsOK() const {
    // A session counts as usable only when the token is present and both its text and its user id
    // are filled.
    const auto token = _service->CurrentAccessToken();
    return token && !token->TokenString.empty() && !token->UserId.empty();
}

void FacebookManager::Login(OnLoginSuccessful onSuccess, Callback<> onCancel, Callback<> onFailure) {
    Log::Info("Account is registered with facebook, attempt facebook login");
    if (!IsInitialized()) {
        // Runs once the initialisation has ended, whether it worked or not. It calls `Login` again
        // only if the service is now initialised, so a failed start ends in `onFailure` and does
        // not loop.
        const auto startAgain = [=, this] {
            if (IsInitialized()) return Login(onSuccess, onCancel, onFailure);
            Log::Info("Failed to initialize facebook SDK");
            onFailure();
        };
        return _service->Initialize({this, startAgain});
    }
    _service->SetDataProcessingOptions({"LDU"}, 0, 0);
    if (Application::Platform() == RuntimePlatform::IPhone) {
        LoginLimited(onSuccess, onCancel, onFailure);
    } else {
        LoginWithPermissions(onSuccess, onCancel);
    }
}

void FacebookManager::LoginLimited(OnLoginSuccessful onSuccess, Callback<> onCancel, Callback<> onFailure) {
    const auto takeProfile = [=, this] { HandleIPhoneLimitedLogin(onSuccess, onFailure); };
    // Being logged in is not enough here: the id and the name come from the profile, so without
    // one the dialogue opens again.
    if (IsLoggedIn() && _service->CurrentProfile()) return takeProfile();
    _service->LogInLimited(AfterDialogue(takeProfile, onCancel));
}

void FacebookManager::LoginWithPermissions(OnLoginSuccessful onSuccess, Callback<> onCancel) {
    if (IsLoggedIn() && AreFacebookAuthCredentialsOK()) {
        Log::Info("Facebook already logged in");
        return HandOverToken(onSuccess);
    }
    Log::Info("Facebook not logged in, OR credentials not OK - prompt user to login with facebook");
    _service->LogInWithReadPermissions(facebookPermissions,
                                       AfterDialogue([=, this] { HandOverToken(onSuccess); }, onCancel));
}

// Only the outcome is logged: the service's result can hold its token, and the log travels in crash reports.
Callback<> FacebookManager::AfterDialogue(std::function<void()> onSignedIn, Callback<> onCancel) {
    const auto judge = [=, this] {
        Log::Info(IsLoggedIn() ? "Facebook successfully logged in" : "Facebook login cancelled");
        // The outcome is judged by the service's state after the dialogue, so a dialogue that ends
        // in an error also counts as cancelled.
        if (!IsLoggedIn()) return onCancel();
        LogAppActivationEvent();
        onSignedIn();
    };
    return {this, judge};
}

void FacebookManager::HandOverToken(OnLoginSuccessful onSuccess) {
    // The name is asked for without waiting, so `onSuccess` must not count on `ProfileName` being
    // filled.
    GetProfileName({this, [this](const std::string& name) { ProfileName = name; }});
    const auto token = _service->CurrentAccessToken().value_or(ISocialSignIn::AccessToken());
    onSuccess(token.UserId, token.TokenString);
}

void FacebookManager::HandleIPhoneLimitedLogin(OnLoginSuccessful onSuccess, Callback<> onFailure) {
    const auto profile = _service->CurrentProfile();
    // The dialogue can end logged in and still leave no profile; without a profile or a user id
    // there is nobody to log in, and that is a failure, not a cancellation.
    if (!profile) return onFailure();
    ProfileName = profile->Name;
    ProfileEmail = profile->Email;
    ProfileImageURL = profile->ImageURL;
    profile->UserId.empty() ? onFailure() : onSuccess(profile->UserId, "");
}

void FacebookManager::GetProfileName(Callback<const std::string&> onName) {
    const auto readName = [onName](const Json& me) { onName(me["name"].IsString() ? me["name"].AsString() : ""); };
    _service->GraphGet("/me?fields=name", {this, readName});
}

void FacebookManager::Logout() {
    ProfileName.clear();
    _service->LogOut();
}

void FacebookManager::LogAppActivationEvent() {
    Log::Info("LogAppActivationEvent IsLoggedIn:{0}", IsLoggedIn());
    if (IsLoggedIn()) _service->ActivateApp();
    Log::Info("LogAppActivationEvent Complete");
}

void FacebookManager::LogIAPEvent(float price, const std::string& currency, const std::string& sku,
                                  const std::string& shopPackID) {
    // Purchases made while the player is not logged in to Facebook are dropped, not queued.
    if (IsLoggedIn()) _service->LogPurchase(price, currency, Json::Object({{"SKU", sku}, {"ShopPackID", shopPackID}}));
}

}  // namespace Purrlane
