/*
 * Runs SQL on one SQLite connection and carries values between SQLite and Json. Each call to Rows
 * prepares, binds, steps and finalizes its own statement, and Row is built on it. Failures go
 * through Check, which turns result codes into exceptions. Integers and nulls keep their type on
 * the way back, a stored boolean returns as 0 or 1, and other values return as text.
 */
#include "server/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/format.h"

namespace Backend {
namespace {

/// How long to wait for another process, such as a subcommand run beside the server.
constexpr int BusyMilliseconds = 5000;

// SQLite gives its side files the permissions of the database.
void CreatePrivately(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // O_EXCL leaves an existing file and its permissions alone. A failure here needs no report,
    // because the open that follows does not create files and so fails itself.
    if (const int handle = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); handle >= 0)
        close(handle);
}

int Bind(sqlite3_stmt* statement, int index, const Json& value) {
    if (value.IsNull()) return sqlite3_bind_null(statement, index);
    if (value.IsBool()) return sqlite3_bind_int(statement, index, value.AsBool());
    if (value.IsInteger()) return sqlite3_bind_int64(statement, index, value.AsInt64());
    const std::string& text = value.AsString();
    // SQLITE_STATIC means that SQLite does not copy the text, so the parameters must outlive the
    // statement's last step, as they do in Rows.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Json Column(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, index)};
    // The text is fetched before its length, because this call may convert the value, and the byte
    // count must be that of the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return std::string(text, sqlite3_column_bytes(statement, index));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    CreatePrivately(file);
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the code is checked: SQLite usually hands out a connection even when opening
    // fails, and it must be closed and can supply the error message.
    _connection.reset(connection, &sqlite3_close);
    try {
        Check(code);
        // Set before the script, so that the switch to WAL already waits for a busy database.
        sqlite3_busy_timeout(connection, BusyMilliseconds);
        RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = ON;");
    } catch (const DamagedDatabaseError& error) {
        throw DamagedDatabaseError(Format("Could not open {0}: {1}", file.string(), error.what()));
    } catch (const DatabaseError& error) {
        throw DatabaseError(Format("Could not open {0}: {1}", file.string(), error.what()));
    }
}

Json::Array Database::Rows(Sql sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): an Sql is only ever a literal, so it is terminated.
    Check(sqlite3_prepare_v2(_connection.get(), sql.Text.data(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);
    // SQLite numbers parameters from 1, hence the increment before use.
    for (int index = 0; const Json& parameter : parameters) Check(Bind(statement, ++index, parameter));

    Json::Array rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Json& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            row.Set(sqlite3_column_name(statement, i), Column(statement, i));
        }
    }
    // The loop ends on completion and on errors alike; an error throws here, and the rows read so
    // far are dropped.
    Check(code);
    return rows;
}

Json Database::Row(Sql sql, Parameters parameters) {
    // The statement runs to its end even though only the first row is kept.
    Json::Array rows = Rows(sql, parameters);
    return rows.empty() ? Json() : std::move(rows.front());
}

void Database::RunScript(Sql sql) {
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): an Sql is only ever a literal, so it is terminated.
    Check(sqlite3_exec(_connection.get(), sql.Text.data(), nullptr, nullptr, nullptr));
}

void Database::Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_DONE) return;
    // The low byte holds the primary code: 267, a kind of corruption, gives 267 - 256 = 11,
    // SQLITE_CORRUPT.
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
        throw DamagedDatabaseError(sqlite3_errmsg(_connection.get()));
    }
    throw DatabaseError(sqlite3_errmsg(_connection.get()));
}

void Database::RollBack() noexcept {
    // The result is ignored, so rolling back with no transaction open does no harm.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace Backend
