#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest.h"

namespace {

int Run(int count, char** arguments) {
    CLI::App parser("Plays Purrlane from a script, with no display. See docs/playtesting.md.", "purrlane-playtest");
    Purrlane::PlaytestOptions options;
    std::string script, now;
    const auto checkTime = [](const std::string& text) {
        return Engine::DateTime::ParseIso(text) ? "" : "not an ISO time";
    };
    options.Flags.AddTo(parser);
    parser.add_option("--seed", options.Seed, "The seed of all chance");
    parser.add_option("--now", now, "When the virtual clock starts, in UTC")->type_name("ISO-TIME")->check(checkTime);
    parser.add_option("script", script, "The script, or - for standard input")->required();
    if (const auto code = Purrlane::ParseCommandLine(parser, count, arguments)) return *code;
    if (const auto start = Engine::DateTime::ParseIso(now)) options.Now = *start;

    Purrlane::Playtest playtest(options);
    try {
        playtest.RunScript(script);
        playtest.Finish();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        playtest.ReportFailure(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

// A failure before the script runs, or while one is reported, has no playtest to tell it.
int main(int count, char** arguments) {
    try {
        return Run(count, arguments);
    } catch (const std::exception& error) {
        std::cerr << "purrlane-playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
