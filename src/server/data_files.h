#pragma once

#include <optional>

#include "server/database.h"

/// The tables and texts that replace the game's built-in ones without a new build.
namespace Backend::DataFiles {

/// Adds or replaces the file "<name>.json". Throws unless the name is plain and the text is `{"Items": [...]}`.
void Publish(Database& db, const std::string& name, const std::string& text);
/// False when no such file is published.
bool Withdraw(Database& db, const std::string& name);
/// A published file or "_manifest", enciphered as the game stores it.
std::optional<std::string> Download(Database& db, const std::string& name, std::string_view key);

}  // namespace Backend::DataFiles
