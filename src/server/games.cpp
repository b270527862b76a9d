/*
 * Loads and saves a player's one game and stores the reports the game sends. `Describe` builds the
 * user and game objects from the player's row, and `Answer` adds the server version and the time,
 * so `Load` and `Save` reply in the same shape. Both refuse during maintenance, except that a save
 * carrying mail marks goes to the mailbox before that check. The handlers run inside the
 * transaction that the server opens around them.
 */
#include <utility>

#include "server/api.h"
#include "server/schema.h"
#include "server/settings.h"

namespace Backend::Games {
namespace {

constexpr int ReportsKept = 20;

/// An object as the text to store; null stays null.
Json Stored(const Json& value) {
    // In `Save` a null reaches `coalesce`, which keeps what is stored: a save without a bucket
    // leaves the old one in place.
    if (value.IsNull()) return {};
    if (!value.IsObject()) throw JsonError("expected an object");
    return value.ToString();
}

Json Answer(const Call& call) {
    Json answer = Describe(call.Db, call.Player);
    answer.Set("serverVersion", Settings::Get(call.Db, Setting::Version));
    answer.Set("time", UnixNow());
    return answer;
}

}  // namespace

Json Describe(Database& db, std::int64_t player) {
    const Json user =
        db.Row("SELECT user_id AS id, username, email, created_on, updated_on FROM players WHERE id = ?", {player});
    Json game = db.Row("SELECT id, created_on, updated_on, public, gdpr_acceptance, save_seq FROM players WHERE id = ?",
                       {player});
    // The column already holds JSON text, so it goes in raw rather than as a quoted string.
    game.Set("public", Json::Raw{game["public"].AsString()});
    game.Set("gdpr_acceptance", game["gdpr_acceptance"].AsInt() != 0);
    return Json::Object({{"user", user}, {"userGame", game}});
}

Json Load(Call& call) {
    if (Settings::Get(call.Db, Setting::Maintenance)) return Refuse(Refusal::GameInMaintenance);
    Json answer = Answer(call);
    const Json row = call.Db.Row("SELECT bucket FROM players WHERE id = ?", {call.Player});
    if (!row["bucket"].IsNull()) answer.Set("userGameBucket", Json::Raw{row["bucket"].AsString()});
    return answer;
}

// Sequences may repeat or skip: the game compares them when it loads. The ids in the body are not trusted.
Json Save(Call& call) {
    if (const Json* tasks = call.Body.Find("platformTasks")) {
        return Mail::MarkRead(call, (*tasks)["mailItemRead"].AsArray());
    }
    if (Settings::Get(call.Db, Setting::Maintenance)) return Refuse(Refusal::GameInMaintenance);

    const Json& game = call.Body["userGame"];
    const Json& accepted = game["gdpr_acceptance"];
    const std::int64_t sequence = game["save_seq"].AsInt64();
    // From 0 to 4294967295; -1 or 4294967296 throws, which the server answers with 400.
    if (!std::in_range<std::uint32_t>(sequence)) throw JsonError("save_seq is out of range");
    call.Db.Run(R"(UPDATE players SET save_seq = ?, gdpr_acceptance = ?, public = coalesce(?, public),
                       bucket = coalesce(?, bucket), updated_on = ? WHERE id = ? AND NOT is_erased)",
                {sequence, !accepted.IsNull() && accepted.AsBool(), Stored(game["public"]),
                 Stored(call.Body["userGameBucket"]), UnixNow(), call.Player});
    return Answer(call);
}

Json Report(Call& call) {
    // An erased player's report is dropped, yet answered as if it were kept.
    if (call.IsErased) return Json::Object();
    call.Db.Run("INSERT INTO reports (player, report, created_on) VALUES (?, ?, ?)",
                {call.Player, Stored(call.Body), UnixNow()});
    // Runs after the insert, so the new report counts: the 21st pushes out the one with the lowest
    // id.
    call.Db.Run(R"(DELETE FROM reports WHERE player = ?1 AND
                       id NOT IN (SELECT id FROM reports WHERE player = ?1 ORDER BY id DESC LIMIT ?2))",
                {call.Player, ReportsKept});
    return Json::Object();
}

}  // namespace Backend::Games
