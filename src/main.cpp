/*
 * Reads the command line, runs the game until its window loop ends, and turns an exception into a
 * message and a failure code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/host.h"
#include "engine/os/window_loop.h"
#include "engine/render/display.h"
#include "launcher/game_run.h"

namespace {

void Play(const Purrlane::LaunchFlags& flags) {
    // Declared first and so destroyed last, after the run that is built on top of it.
    Engine::Host host({.DataFolder = flags.DataFolder});
    Engine::Display::OpenWindow("Purrlane", flags.Size).MeasureScreen();
    const Purrlane::GameRun run(flags);
    Engine::RunWindowLoop();
}

}  // namespace

int main(int count, char** arguments) {
    int code = EXIT_SUCCESS;
    try {
        CLI::App parser("Purrlane, a cosy cat café", "purrlane");
        Purrlane::LaunchFlags flags;
        flags.AddTo(parser);
        // A value here is the exit code to end with. Play has not opened the window yet, so
        // skipping Close is fine.
        if (const auto parsed = Purrlane::ParseCommandLine(parser, count, arguments)) return *parsed;
        Play(flags);
    } catch (const std::exception& error) {
        std::cerr << "purrlane: " << error.what() << '\n';
        code = EXIT_FAILURE;
    }
    Engine::Display::Close();
    return code;
}
