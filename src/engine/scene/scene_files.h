#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"

/// Scene and template files, read once and kept. The format is described in docs/scenes.md.
namespace Engine::SceneFiles {

/// The list of the file's top nodes, with templates, overrides and styles worked in. Throws `JsonError`.
std::shared_ptr<const Json> Get(const std::string& name);
std::vector<std::string> Names();
bool Exists(const std::string& name);
/// Adds a file that is not on disk, for tests and tools.
void Define(const std::string& name, std::string_view json);

}  // namespace Engine::SceneFiles
