#include "engine/core/crypto.h"
#include "engine/core/format.h"
#include "server/api.h"
#include "server/schema.h"

namespace Backend::Accounts {
namespace {

constexpr int Guest = 6;
constexpr int LastAccountType = 9;
constexpr std::size_t TokenBytes = 32;
constexpr std::size_t UserIdDigits = 24;
/// Older tokens stay good for a while: another device may have cached one to start offline with.
constexpr int TokensKept = 32;

std::string Digest(std::string_view secret) {
    return Crypto::ToHex(Crypto::Sha256(secret));
}

int AccountTypeOf(const Json& number) {
    if (number.AsInt() < 1 || number.AsInt() > LastAccountType) throw JsonError("unknown account type");
    return number.AsInt();
}

// A guest who has linked an account may go on naming it by the guest's id.
Json FindAccount(Database& db, int type, const std::string& id) {
    return db.Row(R"(
        SELECT player, account_type, account_id FROM accounts WHERE account_type = ?1 AND
            (account_id = ?2 OR player = (SELECT player FROM accounts WHERE account_type = ?3 AND account_id = ?2))
        ORDER BY account_id = ?2 DESC)",
                  {type, id, Guest});
}

// The game keeps its local copy of the save only while the user's id stays the same. Deriving the id from the account
// lets that copy refill a database that was lost, while an erased player's id is never given out again.
std::string NewUserId(Database& db, int type, const std::string& id) {
    for (int attempt = 0;; ++attempt) {
        std::string userId = Digest(Format("{0}:{1}:{2}", attempt, type, id)).substr(0, UserIdDigits);
        if (db.Row("SELECT id FROM players WHERE user_id = ?", {userId}).IsNull()) return userId;
    }
}

Json CreateAccount(Database& db, int type, const std::string& id) {
    const Json player = db.Row("INSERT INTO players (user_id, created_on, updated_on) VALUES (?1, ?2, ?2) RETURNING id",
                               {NewUserId(db, type, id), UnixNow()});
    return db.Row("INSERT INTO accounts VALUES (?, ?, ?) RETURNING *", {type, id, player["id"]});
}

std::string IssueToken(Database& db, const Json& player) {
    std::string token = Crypto::ToHex(Crypto::RandomBytes(TokenBytes));
    db.Run("INSERT INTO tokens (token_hash, player) VALUES (?, ?)", {Digest(token), player});
    db.Run(R"(DELETE FROM tokens WHERE player = ?1 AND
                  id NOT IN (SELECT id FROM tokens WHERE player = ?1 ORDER BY id DESC LIMIT ?2))",
           {player, TokensKept});
    return token;
}

Json UserAccount(Database& db, const Json& account) {
    return db.Row("SELECT user_id, ? AS account_type, ? AS account_id, username FROM players WHERE id = ?",
                  {account["account_type"], account["account_id"], account["player"]});
}

}  // namespace

bool Authenticate(Call& call, std::string_view token) {
    const Json row =
        call.Db.Row("SELECT player, is_erased FROM tokens JOIN players ON players.id = player WHERE token_hash = ?",
                    {Digest(token)});
    if (row.IsNull()) return false;
    call.Player = row["player"].AsInt64();
    call.IsErased = row["is_erased"].AsInt() != 0;
    return true;
}

Json Login(Call& call) {
    const int type = AccountTypeOf(call.Body["socialType"]);
    const std::string id = RequiredText(call.Body, "userId");
    Json account = FindAccount(call.Db, type, id);
    if (account.IsNull()) account = CreateAccount(call.Db, type, id);

    const Json& player = account["player"];
    call.Db.Run("UPDATE players SET username = coalesce(?, username), email = coalesce(?, email) WHERE id = ?",
                {OptionalText(call.Body, "name"), OptionalText(call.Body, "email"), player});
    if (!call.DeviceId.empty()) {
        call.Db.Run("INSERT OR IGNORE INTO devices VALUES (?, ?)", {Digest(call.DeviceId), player});
    }
    return Json::Object(
        {{"access_token", IssueToken(call.Db, player)}, {"userAccount", UserAccount(call.Db, account)}});
}

// Only guest accounts, because the game logs in to the one chosen as a guest.
Json FindByDevice(Call& call) {
    Json::Array users;
    for (const Json& account : call.Db.Rows(R"(
            SELECT accounts.* FROM devices JOIN accounts USING (player) JOIN players ON players.id = player
            WHERE device_hash = ? AND account_type = ? ORDER BY updated_on DESC, player DESC)",
                                            {Digest(call.DeviceId), Guest})) {
        Json& user = users.emplace_back(Games::Describe(call.Db, account["player"].AsInt64()));
        user.Set("userAccount", UserAccount(call.Db, account));
    }
    return Json::Object({{"users", std::move(users)}});
}

// Here "user_id" holds the id of the account that the player is logged in with.
Json Link(Call& call) {
    const int type = AccountTypeOf(call.Body["account_type"]);
    const std::string id = RequiredText(call.Body, "account_id");
    const Json own = call.Db.Row("SELECT player FROM accounts WHERE player = ? AND account_id = ?",
                                 {call.Player, RequiredText(call.Body, "user_id")});
    if (own.IsNull()) return Refuse(Refusal::AccountNotFoundToClaim);

    const Json taken = FindAccount(call.Db, type, id);
    if (!taken.IsNull() && taken["player"].AsInt64() != call.Player) return Refuse(Refusal::SocialAccountExists);
    call.Db.Run("INSERT OR IGNORE INTO accounts VALUES (?, ?, ?)", {type, id, call.Player});
    return Json::Object();
}

// The tokens stay, so that the saves which the game sends before it has logged out do not fail.
Json Erase(Call& call) {
    static constexpr Sql Statements[] = {
        "DELETE FROM accounts WHERE player = ?",
        "DELETE FROM devices WHERE player = ?",
        "DELETE FROM ledger WHERE player = ?",
        "DELETE FROM mail WHERE player = ?",
        "DELETE FROM reports WHERE player = ?",
        "DELETE FROM subscriptions WHERE player = ?",
        R"(UPDATE players SET is_erased = 1, username = NULL, email = NULL, created_on = 0, updated_on = 0,
               public = '{}', gdpr_acceptance = 0, save_seq = 0, bucket = NULL WHERE id = ?)"};
    for (const Sql& statement : Statements) call.Db.Run(statement, {call.Player});
    return Json::Object();
}

Json Subscribe(Call& call) {
    const std::string email = RequiredText(call.Body, "email");
    if (!call.IsErased) {
        call.Db.Run("INSERT OR REPLACE INTO subscriptions VALUES (?, ?, ?)",
                    {call.Player, email, OptionalText(call.Body, "lang")});
    }
    return Json::Object({{"success", true}});
}

}  // namespace Backend::Accounts
