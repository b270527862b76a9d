#pragma once

#include <optional>
#include "shell/app/system_language.h"

namespace Purrlane {

/// What a launch changes about the shipped settings.
struct GameOptions {
    /// `--language NAME`; otherwise the device's language.
    std::optional<SystemLanguage> Language;
    /// `--dev`: the developer menu, its key shortcuts and detailed errors.
    bool Developer = false;
};

}  // namespace Purrlane
