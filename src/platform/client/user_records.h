#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/archive.h"
#include "platform/client/constants.h"

// The members of these records are named as on the wire.
namespace Lumaro {

/// One way of signing in to a user.
struct UserAccountStruct {
    std::string user_id;
    AccountTypes account_type{};
    std::string account_id;
    std::optional<std::string> username;

    void Fields(Archive& archive);
};

/// A person on the platform.
struct User {
    std::uint32_t created_on = 0;
    std::string email;
    bool emailVerified = false;
    std::string id;
    bool maintenance = false;
    std::uint32_t updated_on = 0;
    std::string username;

    void Fields(Archive& archive);
};

/// The server's record of one user's game. Of two copies, the one with the higher `save_seq` is the newer.
struct UserGame {
    std::uint32_t created_on = 0;
    /// 0 means that there is no game record.
    std::uint32_t id = 0;
    bool maintenance = false;
    /// "public" on the wire: what may be shown of the game before signing in. Its shape is the game's affair.
    Json publicData;
    bool reset = false;
    std::optional<std::string> sponsor_parent_id;
    std::uint32_t updated_on = 0;
    bool gdpr_acceptance = false;
    std::uint32_t save_seq = 0;

    void Fields(Archive& archive);
};

/// One of the accounts that have been used on a device.
struct RecoveredUser {
    UserAccountStruct userAccount;
    User user;
    UserGame userGame;

    void Fields(Archive& archive);
};

}  // namespace Lumaro
