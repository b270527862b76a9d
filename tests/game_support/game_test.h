#pragma once

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "shell/app/game_options.h"
#include "support/engine_test.h"

namespace Purrlane {

/// The engine with the game's real project services, in an empty scene. A test calls `StartProject` first.
class GameTest : public EngineTest {
protected:
    /// Starts the services and loads the tables. After `RestartEngine` it is a second launch.
    void StartProject(const GameOptions& options = {});

    template <class T>
    static T& Get() {
        return *Scenes::ProjectContainer().Resolve<T>();
    }
};

}  // namespace Purrlane
