#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/scene/scene.h"
#include "launcher/game_run.h"

namespace Purrlane {

/// The game on a steered host, started from a saved world and run until the café is open and the player has accepted
/// the terms, as a returning player sees it. It saves locally, to a data folder of its own.
class BenchCafe {
public:
    explicit BenchCafe(const std::string& world, int width = 720, int height = 1280);

    /// False when the café never opened; the benchmark should then skip.
    bool IsOpen() const { return _isOpen; }

    /// Runs frames, at most thirty game seconds, until the condition holds; false if it never did.
    static bool RunUntil(const std::function<bool()>& condition);

    template <class T>
    static T& Get() {
        return *Engine::Scenes::Active().GetContainer().Resolve<T>();
    }

    const std::filesystem::path& DataFolder() const { return _folder.Path; }

private:
    Engine::TemporaryFolder _folder;
    Engine::Host _host;
    std::optional<GameRun> _run;
    bool _isOpen = false;
};

/// The world the benchmarks of a late game play: `PURRLANE_BENCH_WORLD`, or the month-old world of the tests.
std::string LateWorld();

}  // namespace Purrlane
