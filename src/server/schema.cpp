#include "server/schema.h"

#include "engine/core/host.h"

namespace Backend {

Database OpenDatabase(const std::filesystem::path& folder) {
    Database database(folder / "server.sqlite3");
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

std::int64_t UnixNow() {
    return Host::Current().UtcNow().ToUnixSeconds();
}

}  // namespace Backend
