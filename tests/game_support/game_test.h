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
    /// A service of the open scene: the café's, once `OpenCafe` has loaded it.
    template <class T>
    static T& Cafe() {
        return *Scenes::Active().GetContainer().Resolve<T>();
    }
    /// Signs a player in as the login scene does before it opens the café: a local account with no server game.
    void SignInLocally();
    /// Opens the café on the saved world, and waits until it has started and its loading cover has gone.
    [[nodiscard]] bool OpenCafe(float maxSeconds = 10);
};

}  // namespace Purrlane
