#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "shell/app/game_options.h"

namespace CLI {
class App;
}

namespace Purrlane {

/// What the command line can change about a run.
struct LaunchFlags {
    /// Teaches the parser the game's flags, which it then writes here.
    void AddTo(CLI::App& parser);

    std::filesystem::path DataFolder;
    std::optional<glm::ivec2> Size;
    GameOptions Game;
    std::string Scene = "LoginScene";
};

/// The exit code when parsing ends the program: after the help, the version, or one line on what is wrong.
std::optional<int> ParseCommandLine(CLI::App& parser, int count, char** arguments);

}  // namespace Purrlane
