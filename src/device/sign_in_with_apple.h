#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace Purrlane {

NAMED_ENUM(UserCredentialState, Revoked, Authorized, NotFound);

/// Sign-in with the phone maker's account. It answers in a later frame.
class ISignInWithApple {
public:
    struct Answer {
        /// Empty on success.
        std::string Error;
        std::string UserId;
        /// Never log it.
        std::string IdentityToken;
        std::string DisplayName;
        std::string Email;
        UserCredentialState CredentialState = UserCredentialState::NotFound;
    };

    virtual ~ISignInWithApple() = default;
    virtual void Login(Engine::Callback<const Answer&> onAnswer) = 0;
    virtual void GetCredentialState(const std::string& userId, Engine::Callback<const Answer&> onAnswer) = 0;
};

}  // namespace Purrlane
