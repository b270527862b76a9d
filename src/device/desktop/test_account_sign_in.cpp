/*
 * Plays a social network and Sign in with Apple with made-up accounts, whose ids and tokens are
 * hashes of the device identifier. The social login is a flag in the preferences that counts only
 * once `Initialize` has succeeded, and token, profile and graph query all go by `IsLoggedIn`. The
 * Apple side stores nothing and decides each call by `PlayerAgrees`. Callbacks run in the next
 * frame.
 */
#include "device/desktop/test_account_sign_in.h"

#include "device/device_id.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "engine/os/preferences.h"

namespace Purrlane {

using namespace Engine;

namespace {

constexpr const char* Name = "Test Account";
constexpr const char* Email = "test.account@example.invalid";
constexpr const char* SignedInKey = "TestAccountSignedIn";

/// The same in every run, and not to be guessed from any other.
std::string Derived(const std::string& purpose) {
    // The first 32 of the hash's 64 hex digits are kept. A new device identifier means new
    // accounts, as everything here derives from it.
    return "test-" + Crypto::ToHex(Crypto::Sha256(purpose + DeviceUniqueIdentifier())).substr(0, 32);
}

Routine InNextFrame(std::function<void()> action) {
    co_await NextFrame();
    action();
}

ISignInWithApple::Answer AppleAccount() {
    return {.UserId = Derived("apple user"),
            .IdentityToken = Derived("apple token"),
            .DisplayName = Name,
            .Email = Email,
            .CredentialState = UserCredentialState::Authorized};
}

}  // namespace

void TestAccountSocialSignIn::Initialize(Callback<> onFinished) {
    StartRoutine(InNextFrame([this, onFinished] {
        _isInitialized = IsAvailable;
        // This runs whether or not the service was available, so the caller has to ask
        // `IsInitialized` for the outcome.
        onFinished();
    }));
}

void TestAccountSocialSignIn::SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                                       int state) {
    Log::Info("Test account: data processing {0}, country {1}, state {2}", Strings::Join(options, ","), country, state);
}

void TestAccountSocialSignIn::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                       Callback<> onFinished) {
    Log::Info("Test account: asked for {0}", Strings::Join(permissions, ","));
    // The permissions are only logged; both logins end the same way.
    LogInLimited(onFinished);
}

void TestAccountSocialSignIn::LogInLimited(Callback<> onFinished) {
    StartRoutine(InNextFrame([this, onFinished] {
        // The flag becomes 1 or 0, so a refusal also overwrites an earlier login. The callback
        // carries no result: the caller learns it from `IsLoggedIn`.
        Preferences::SetInt(SignedInKey, PlayerAgrees);
        onFinished();
    }));
}

bool TestAccountSocialSignIn::IsLoggedIn() const {
    // A flag of 1 from an earlier login is not enough: until initialisation succeeds, the player
    // counts as logged out.
    return _isInitialized && Preferences::GetInt(SignedInKey) != 0;
}

void TestAccountSocialSignIn::LogOut() {
    Preferences::DeleteKey(SignedInKey);
}

std::optional<ISocialSignIn::AccessToken> TestAccountSocialSignIn::CurrentAccessToken() const {
    if (!IsLoggedIn()) return std::nullopt;
    return AccessToken{Derived("social user"), Derived("social token")};
}

std::optional<ISocialSignIn::Profile> TestAccountSocialSignIn::CurrentProfile() const {
    if (!IsLoggedIn()) return std::nullopt;
    // The purpose has to be the one used for the access token, so that both name the same user.
    return Profile{Derived("social user"), Name, Email};
}

void TestAccountSocialSignIn::GraphGet(const std::string& query, Callback<const Json&> onAnswer) {
    // Logged in, "/me?fields=name" is answered with the account's name; "/me" without the question
    // mark gets a default `Json`, as does any query while logged out. The login is checked now,
    // not when the answer is delivered.
    const Json answer = IsLoggedIn() && query.starts_with("/me?") ? Json::Object({{"name", Name}}) : Json();
    StartRoutine(InNextFrame([onAnswer, answer] { onAnswer(answer); }));
}

void TestAccountSocialSignIn::ActivateApp() {
    Log::Info("Test account: app activated");
}

void TestAccountSocialSignIn::LogPurchase(float price, const std::string& currency, const Json& parameters) {
    Log::Info("Test account: purchase of {0} {1} {2}", price, currency, parameters);
}

void TestAccountSignInWithApple::Login(Callback<const Answer&> onAnswer) {
    // The player's choice is read at the call, unlike in `LogInLimited`, where it is read a frame
    // later.
    const Answer answer = PlayerAgrees ? AppleAccount() : Answer{.Error = "The sign-in was cancelled"};
    StartRoutine(InNextFrame([onAnswer, answer] { onAnswer(answer); }));
}

// There is only the one account, by whichever id the game knows it.
void TestAccountSignInWithApple::GetCredentialState(const std::string&, Callback<const Answer&> onAnswer) {
    // No earlier `Login` is needed for the account to count as authorised.
    const Answer answer = PlayerAgrees ? AppleAccount() : Answer{.CredentialState = UserCredentialState::Revoked};
    StartRoutine(InNextFrame([onAnswer, answer] { onAnswer(answer); }));
}

}  // namespace Purrlane
