#pragma once

#include <string>
#include <vector>
#include "engine/core/container.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/prelude.h"
#include "shell/app/system_language.h"

namespace Purrlane {

class DataManager;

/// Loads the built-in tables through a started project container and holds them, the English texts and the pictures
/// they name to what the game assumes. Each problem names its file and row.
std::vector<std::string> CheckTables(Container& container);

/// The rules alone, for tables that are loaded already.
std::vector<std::string> CheckLoadedTables(DataManager& data);

/// One language's texts against English: each key must be an English one, with the same placeholders and the same
/// references, and every English key must be there.
std::vector<std::string> CheckTranslation(DataManager& data, SystemLanguage language, const DataManager::Texts& texts);

}  // namespace Purrlane
