#pragma once

#include "device/sign_in_with_apple.h"
#include "device/social_sign_in.h"

// The desktop has neither service. Each stand-in signs in to one made-up account of this installation, whose name says
// that it is a test account, and nothing leaves the machine.
namespace Purrlane {

class TestAccountSocialSignIn : public Engine::Object, public ISocialSignIn {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(Engine::Callback<> onFinished) override;
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Engine::Callback<> onFinished) override;
    void LogInLimited(Engine::Callback<> onFinished) override;
    bool IsLoggedIn() const override;
    void LogOut() override;
    std::optional<AccessToken> CurrentAccessToken() const override;
    std::optional<Profile> CurrentProfile() const override;
    void GraphGet(const std::string& query, Engine::Callback<const Engine::Json&> onAnswer) override;
    void ActivateApp() override;
    void LogPurchase(float price, const std::string& currency, const Engine::Json& parameters) override;

    /// What a test can make happen.
    bool IsAvailable = true;
    bool PlayerAgrees = true;

private:
    bool _isInitialized = false;
};

class TestAccountSignInWithApple : public Engine::Object, public ISignInWithApple {
public:
    void Login(Engine::Callback<const Answer&> onAnswer) override;
    void GetCredentialState(const std::string& userId, Engine::Callback<const Answer&> onAnswer) override;

    /// While a test has this off, a sign-in fails and an earlier one counts as revoked.
    bool PlayerAgrees = true;
};

}  // namespace Purrlane
