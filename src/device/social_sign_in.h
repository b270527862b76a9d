#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"

namespace Purrlane {

/// The social network's sign-in service. It remembers a sign-in from one run to the next, and answers in a later frame.
class ISocialSignIn {
public:
    struct AccessToken {
        std::string UserId;
        std::string TokenString;
    };
    struct Profile {
        std::string UserId;
        std::string Name;
        std::string Email;
        std::string ImageURL;
    };

    virtual ~ISocialSignIn() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Engine::Callback<> onFinished) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;

    /// When either has finished, `IsLoggedIn` tells whether the player agreed.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          Engine::Callback<> onFinished) = 0;
    /// Without tracking: it gives a profile and no token.
    virtual void LogInLimited(Engine::Callback<> onFinished) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;

    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual std::optional<Profile> CurrentProfile() const = 0;
    /// Asks the social graph. The answer is null on an error.
    virtual void GraphGet(const std::string& query, Engine::Callback<const Engine::Json&> onAnswer) = 0;

    virtual void ActivateApp() = 0;
    virtual void LogPurchase(float price, const std::string& currency, const Engine::Json& parameters) = 0;
};

}  // namespace Purrlane
