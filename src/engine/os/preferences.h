#pragma once

#include <string>

/// The player's choices on this device. They are written on `Save` and on a pause, on a thread of their own, and at
/// the end of the run; a write that failed is logged and tried again by the next. A value of another type than asked
/// for counts as absent.
namespace Engine::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

}  // namespace Engine::Preferences
