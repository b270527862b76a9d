#pragma once

#include "server/database.h"

namespace Backend {

/// Opens the server's database in that folder, making it if need be.
Database OpenDatabase(const std::filesystem::path& folder);

/// The time as the tables and the protocol hold it. It follows the host's clock, virtual or not.
std::int64_t UnixNow();

}  // namespace Backend
