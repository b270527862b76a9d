/*
 * Opens the server's database, refusing a damaged one and making whatever tables are absent, and
 * moves damaged files out of the way. After a `DamagedDatabaseError` a caller can call
 * `SetAsideDatabase` and then `OpenDatabase` again, which starts a fresh file. It also gives the
 * time that the server stores with its rows.
 */
#include "server/schema.h"

#include "engine/core/format.h"
#include "engine/core/host.h"

namespace Backend {

namespace {

// A file cut short or overwritten may still open; the check walks every page of every table.
void ExpectSound(Database& database, const std::filesystem::path& file) {
    // The 1 stops the check at the first problem. A sound file gives the single row "ok";
    // otherwise the row describes the damage.
    const Json check = database.Row("PRAGMA quick_check(1)")["quick_check"];
    if (check != Json("ok")) throw DamagedDatabaseError(Format("{0} is damaged: {1}", file.string(), check));
}

}  // namespace

Database OpenDatabase(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / DatabaseFileName;
    Database database(file);
    // Before the script, so that no table is written into a damaged file.
    ExpectSound(database, file);
    // Runs at each opening: existing tables and their rows stay as they are, so a column added
    // here would not reach a database made earlier. The transaction keeps a half-made set of
    // tables off the disk.
    database.RunScript(R"(
        BEGIN IMMEDIATE;
        -- A player is a user and their one game: `id` is the game record's, and is shown in the game's settings.
        CREATE TABLE IF NOT EXISTS players (
            id INTEGER PRIMARY KEY, user_id TEXT NOT NULL UNIQUE, username TEXT, email TEXT,
            created_on INTEGER NOT NULL, updated_on INTEGER NOT NULL, is_erased INTEGER NOT NULL DEFAULT 0,
            public TEXT NOT NULL DEFAULT '{"level":1}', gdpr_acceptance INTEGER NOT NULL DEFAULT 0,
            save_seq INTEGER NOT NULL DEFAULT 0, bucket TEXT);
        CREATE TABLE IF NOT EXISTS accounts (
            account_type INTEGER NOT NULL, account_id TEXT NOT NULL, player INTEGER NOT NULL,
            PRIMARY KEY (account_type, account_id));
        CREATE INDEX IF NOT EXISTS accounts_by_player ON accounts (player);
        CREATE TABLE IF NOT EXISTS devices (
            device_hash TEXT NOT NULL, player INTEGER NOT NULL, PRIMARY KEY (device_hash, player));
        CREATE TABLE IF NOT EXISTS tokens (
            id INTEGER PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, player INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS ledger (
            id INTEGER PRIMARY KEY, player INTEGER NOT NULL, kind TEXT NOT NULL, reason TEXT,
            amount INTEGER NOT NULL, balance INTEGER NOT NULL, created_on INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS ledger_by_player ON ledger (player);
        CREATE TABLE IF NOT EXISTS mail (
            id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, sender TEXT NOT NULL, data TEXT NOT NULL,
            is_read INTEGER NOT NULL DEFAULT 0, created_on INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS mail_by_player ON mail (player);
        CREATE TABLE IF NOT EXISTS reports (
            id INTEGER PRIMARY KEY, player INTEGER NOT NULL, report TEXT NOT NULL, created_on INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS subscriptions (player INTEGER PRIMARY KEY, email TEXT NOT NULL, lang TEXT);
        CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS data_files (name TEXT PRIMARY KEY, md5 TEXT NOT NULL, text TEXT NOT NULL);
        PRAGMA user_version = 1;
        COMMIT;
    )");
    return database;
}

std::filesystem::path SetAsideDatabase(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / DatabaseFileName;
    std::filesystem::path aside;
    // Takes the first free number, so earlier damaged files are kept: when 1 exists, this one
    // becomes 2. The empty path makes the loop run at least once.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = folder / Format("server.damaged-{0}.sqlite3", number);
    }
    // The write-ahead log belongs to the damaged file: a fresh database must not take it for its own.
    for (const char* side : {"-wal", "-shm", ""}) {
        const std::filesystem::path from = file.string() + side;
        std::error_code failure;
        // Often there are no side files: SQLite removes them when the last connection closes
        // normally.
        if (!std::filesystem::exists(from, failure)) continue;
        std::filesystem::rename(from, aside.string() + side, failure);
        if (failure) throw DatabaseError(Format("Could not set {0} aside: {1}", from.string(), failure.message()));
    }
    return aside;
}

std::int64_t UnixNow() {
    // Asks the `Host` rather than the system, so that stored times follow a virtual clock as well.
    return Host::Current().UtcNow().ToUnixSeconds();
}

}  // namespace Backend
