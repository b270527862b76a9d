/*
 * Each `Fields` method pairs the members of one record with their wire keys, and that list is the
 * shape its archive works with. `RecoveredUser` passes on the other three records whole. Keys are
 * separate literals, so renaming a member leaves the wire format alone.
 */
#include "platform/client/user_records.h"

namespace Lumaro {

void UserAccountStruct::Fields(Archive& archive) {
    archive("user_id", user_id);
    archive("account_type", account_type);
    archive("account_id", account_id);
    archive("username", username);
}

void User::Fields(Archive& archive) {
    archive("created_on", created_on);
    archive("email", email);
    archive("emailVerified", emailVerified);
    archive("id", id);
    archive("maintenance", maintenance);
    archive("updated_on", updated_on);
    archive("username", username);
}

void UserGame::Fields(Archive& archive) {
    archive("created_on", created_on);
    archive("id", id);
    archive("maintenance", maintenance);
    // `public` is a C++ keyword, so the member needs another name.
    archive("public", publicData);
    archive("reset", reset);
    archive("sponsor_parent_id", sponsor_parent_id);
    archive("updated_on", updated_on);
    archive("gdpr_acceptance", gdpr_acceptance);
    archive("save_seq", save_seq);
}

void RecoveredUser::Fields(Archive& archive) {
    archive("userAccount", userAccount);
    archive("user", user);
    archive("userGame", userGame);
}

}  // namespace Lumaro
