#pragma once

#include "engine/core/random.h"
#include "foundation/lib/prelude.h"
#include "platform/client/user_records.h"

namespace Purrlane {

class ICredentialStore;

/// What anybody may see of a café: the public part of its game record.
struct PurrlanePublicData {
    std::int64_t level = 0;

    static PurrlanePublicData Of(const Lumaro::UserGame& game);
    void Fields(Archive& archive) { archive("level", level); }
};

/// Who the player is on the platform.
struct AccountInformationInstance {
    /// This installation's own id for the player. The platform never sees it.
    std::string UserID = Random::Uuid();
    /// Empty for a new guest.
    std::string AccountID;
    /// Comes with each load of the save, and is not kept in the account file.
    std::shared_ptr<Lumaro::UserGame> GameUserData;
    /// Never log it.
    std::string AccessToken;
    Lumaro::AccountTypes AccountType = Lumaro::AccountTypes::GUEST;
    std::string ProfileName;
    std::string ProfileEmail;
    std::string ProfileImageURL;

    /// The token is only ever read, from the files of earlier versions.
    void Fields(Archive& archive);
};

/// "PlayerAccountInstance.json" in the data folder. The token is kept apart from it, in the device's protected storage.
namespace AccountFile {

/// Null when there is no usable file.
std::shared_ptr<AccountInformationInstance> Load(ICredentialStore& credentials);
/// Throws `FileError`.
void Save(AccountInformationInstance& account, ICredentialStore& credentials);
void Discard(ICredentialStore& credentials);

}  // namespace AccountFile
}  // namespace Purrlane
