#pragma once

#include <memory>
#include <string>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"
#include "shell/app/game_options.h"
#include "support/engine_test.h"

namespace Purrlane {

struct CatInstance;
struct FurnitureInstance;
struct WorldInstance;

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

    /// The start of a test that plays a hand-written save: no network, local saving, and the game's clock at `now`.
    void StartOffline(const DateTime& now);
    /// A returning player's world at the given level: past the first start, so that no tutorial greets the test.
    static WorldInstance ReturningWorld(int playerLevel = 1);
    /// A cat of the roster at the given level, awake in the café.
    static std::shared_ptr<CatInstance> AddCat(WorldInstance& world, const std::string& id, int level = 1);
    /// A piece of furniture of the table, placed in the café at that spot.
    static std::shared_ptr<FurnitureInstance> PlaceFurniture(WorldInstance& world, const std::string& id, Vec2 position,
                                                             const std::string& instanceID = {});
    /// Saves the world as this player's, signs in and opens the café on it.
    [[nodiscard]] bool OpenCafeOn(WorldInstance& world, float maxSeconds = 10);
};

}  // namespace Purrlane
