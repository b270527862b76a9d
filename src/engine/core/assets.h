#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

/// The files that the bake wrote, by their path below the assets folder.
namespace Engine::Assets {

std::filesystem::path PathOf(std::string_view asset);
std::optional<std::string> Read(std::string_view asset);
/// Throws a `JsonError` that names the file, also when it is missing.
Json ReadJson(std::string_view asset);
/// The paths below a folder of all its JSON files, sorted, without the ending.
std::vector<std::string> ListJson(std::string_view folder);
/// "theme.json": the named "colors" and the component "styles" that scene files share.
const Json& Theme();

}  // namespace Engine::Assets
