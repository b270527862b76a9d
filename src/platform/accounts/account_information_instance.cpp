/*
 * Keeps the player's account between runs, split between a JSON file in the data folder and the
 * device's credential store. `Fields` leaves the token out when writing, `Save` puts it in the
 * store, and `Load` joins the two halves again.
 */
#include "platform/accounts/account_information_instance.h"

#include "device/credential_store.h"
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Purrlane {
namespace {

constexpr std::string_view TokenName = "AccessToken";

std::filesystem::path AccountPath() {
    return Host::Current().DataFolder / "PlayerAccountInstance.json";
}

std::string Indented(const Json& flat) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : flat.AsObject()) lines.push_back(Format("    {0}: {1}", Json(name), value));
    return "{\n" + Strings::Join(lines, ",\n") + "\n}\n";
}

}  // namespace

PurrlanePublicData PurrlanePublicData::Of(const Lumaro::UserGame& game) {
    const Json& level = game.publicData["level"];
    // A level that is missing or not an integer counts as 0.
    return {level.IsInteger() ? level.AsInt64() : 0};
}

void AccountInformationInstance::Fields(Archive& archive) {
    archive("UserID", UserID);
    archive("AccountID", AccountID);
    if (archive.IsReading()) archive(TokenName, AccessToken);
    archive("AccountType", AccountType);
    archive("ProfileName", ProfileName);
    archive("ProfileEmail", ProfileEmail);
    archive("ProfileImageURL", ProfileImageURL);
}

std::shared_ptr<AccountInformationInstance> AccountFile::Load(ICredentialStore& credentials) {
    const auto text = Files::Read(AccountPath());
    if (!text) return nullptr;
    auto account = std::make_shared<AccountInformationInstance>();
    try {
        FromJsonText(*text, *account);
        if (account->UserID.empty()) return nullptr;
        // A token found in the file is moved out of it: `Save` stores it and rewrites the file
        // without it. The next line then reads the store, so this must come first.
        if (!account->AccessToken.empty()) Save(*account, credentials);
        account->AccessToken = credentials.Get(TokenName);
    } catch (const JsonError&) {
        // Without the parser's message, which may quote a token.
        Log::Info("Error while retrieving local save information");
        return nullptr;
    } catch (const FileError& error) {
        // If that rewrite fails, the account is still returned, with the token that was read from
        // the file.
        Log::Warning(error.what());
    }
    return account;
}

void AccountFile::Save(AccountInformationInstance& account, ICredentialStore& credentials) {
    // The store comes first, so a failed file write, which throws, leaves the token already kept.
    credentials.Set(TokenName, account.AccessToken);
    // A guest's id is all that a login needs.
    Files::Write(AccountPath(), Indented(ToJson(account)), Files::Access::OwnerOnly);
}

void AccountFile::Discard(ICredentialStore& credentials) {
    Files::Delete(AccountPath());
    credentials.Set(TokenName, "");
}

}  // namespace Purrlane
