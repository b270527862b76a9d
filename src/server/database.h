#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/json.h"

struct sqlite3;

/// The platform server that the game talks to. It shares no code with the client but the engine's core.
namespace Backend {

using namespace Engine;

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is not a sound database: cut short, partly overwritten, or never one at all.
class DamagedDatabaseError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// SQL text. It must be a literal, so values can only reach a statement as parameters.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}
    std::string_view Text;
};

/// One connection to an SQLite file that only its owner can read, for one thread at a time. Parameters are integers,
/// flags, texts or null; a row is an object with a member for each column. Failures throw `DatabaseError`, and
/// `DamagedDatabaseError` when SQLite finds the file damaged.
class Database {
public:
    using Parameters = std::initializer_list<Json>;

    explicit Database(const std::filesystem::path& file);

    Json::Array Rows(Sql sql, Parameters parameters = {});
    /// The first row, or null.
    Json Row(Sql sql, Parameters parameters = {});
    void Run(Sql sql, Parameters parameters = {}) { Rows(sql, parameters); }
    /// Several statements, without parameters.
    void RunScript(Sql sql);

    /// Empties the write-ahead log, in which deleted rows would linger.
    void ForgetHistory() { Run("PRAGMA wal_checkpoint(TRUNCATE)"); }

    /// All of the work's changes or, when it throws, none. On return they are on the disk.
    template <class Work>
    auto Transaction(Work work) {
        Run("BEGIN IMMEDIATE");
        try {
            auto result = work();
            Run("COMMIT");
            return result;
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    void Check(int code) const;
    void RollBack() noexcept;

    std::shared_ptr<sqlite3> _connection;
};

}  // namespace Backend
