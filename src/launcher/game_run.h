#pragma once

#include "engine/core/folder_lock.h"
#include "engine/core/runtime.h"
#include "launcher/launch_flags.h"
#include "server/local_server.h"

namespace Purrlane {

/// The game from launch to quit, under the current `Host`. Whoever makes it runs its frames.
class GameRun {
public:
    /// Throws when the data folder is in use, or the first scene cannot be loaded.
    explicit GameRun(const LaunchFlags& flags);

private:
    void StartServer(GameOptions& options);

    Engine::FolderLock _lock;
    // Outlives the runtime, whose last act is to save.
    std::optional<Backend::LocalServer> _server;
    Engine::Runtime _runtime;
};

}  // namespace Purrlane
