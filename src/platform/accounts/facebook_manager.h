#pragma once

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class ISocialSignIn;

/// Signs the player in to the social network, and keeps what it has learnt of their profile.
class FacebookManager : public Object {
public:
    /// The user's id and the token, which is empty after a limited sign-in.
    using OnLoginSuccessful = Callback<const std::string&, const std::string&>;

    bool IsInitialized() const;
    bool IsLoggedIn() const;
    bool AreFacebookAuthCredentialsOK() const;

    /// Exactly one of the three follows. The profile's name may only arrive after the success.
    void Login(OnLoginSuccessful onSuccess, Callback<> onCancel, Callback<> onFailure);
    void HandleIPhoneLimitedLogin(OnLoginSuccessful onSuccess, Callback<> onFailure);
    void Logout();
    /// Empty on an error.
    void GetProfileName(Callback<const std::string&> onName);

    void LogAppActivationEvent();
    void LogIAPEvent(float price, const std::string& currency, const std::string& sku, const std::string& shopPackID);

    std::string ProfileName;
    std::string ProfileEmail;
    std::string ProfileImageURL;

private:
    void LoginLimited(OnLoginSuccessful onSuccess, Callback<> onCancel, Callback<> onFailure);
    void LoginWithPermissions(OnLoginSuccessful onSuccess, Callback<> onCancel);
    Callback<> AfterDialogue(std::function<void()> onSignedIn, Callback<> onCancel);
    void HandOverToken(OnLoginSuccessful onSuccess);

    Inject<ISocialSignIn> _service;
};

}  // namespace Purrlane
