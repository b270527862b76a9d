#pragma once

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "shell/app/game_options.h"

namespace Purrlane {

/// Binds the services that live for the whole run, across scenes.
void InstallProjectBindings(Container& container, const GameOptions& options);

}  // namespace Purrlane
