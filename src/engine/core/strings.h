#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What `std::string` lacks. All text is UTF-8, and nothing here depends on the player's language.
namespace Engine::Strings {

/// Keeps empty pieces: an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The whole text must be the number, apart from surrounding blanks.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Engine::Strings
