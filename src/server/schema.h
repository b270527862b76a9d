#pragma once

#include "server/database.h"

namespace Backend {

/// The database's file in its folder.
constexpr const char* DatabaseFileName = "server.sqlite3";

/// Opens the server's database in that folder, making it if need be. Throws `DamagedDatabaseError` when the file
/// fails SQLite's check of its structure.
Database OpenDatabase(const std::filesystem::path& folder);

/// Moves the database of that folder, with its side files, out of the way under a name that nothing writes to, so
/// that a fresh one can be made; nothing is deleted. Returns the database's new path. Throws `DatabaseError`.
std::filesystem::path SetAsideDatabase(const std::filesystem::path& folder);

/// The time as the tables and the protocol hold it. It follows the host's clock, virtual or not.
std::int64_t UnixNow();

}  // namespace Backend
