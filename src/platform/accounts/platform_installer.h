#pragma once

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class GlobalSettings;

/// Binds the platform client and all that stands on it: accounts, sign-in, settings, data files and saving. An empty
/// `serverUrl` means the build's own server. The address chosen is bound as the text "ServerURL".
void InstallPlatformBindings(Container& container, const GlobalSettings& settings, std::string serverUrl);

}  // namespace Purrlane
