/*
 * Reads the command line, holds a shared lock on the assets, and plays one script from start to
 * finish. The lock is taken after the options are parsed and before the playtest is built, so a
 * command line that ends the run early never waits for a bake. A failure while the script plays is
 * reported through the playtest itself; any other standard exception reaches the outermost
 * handler, which prints it to standard error. Both give a failing exit code.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/lateness.h"
#include "playtest.h"

namespace {

/// Keeps the bake from rewriting the assets while the script plays them (it waits for us, and we for a bake under way):
/// half old and half new content would send the script another way.
class AssetsHold {
public:
    AssetsHold() {
        // Two folders up from the executable: /x/build/purrlane-playtest looks for
        // /x/assets/.bake-lock, whatever the working directory.
        const auto lock =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets" / ".bake-lock";
        _handle = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
        // With no lock file to open, the run goes on without a hold. The first try does not block,
        // so that the message below appears only when there is a wait.
        if (_handle < 0 || flock(_handle, LOCK_SH | LOCK_NB) == 0) return;
        std::cerr << "purrlane-playtest: waiting for the bake of " << lock.parent_path().string() << " to end\n";
        flock(_handle, LOCK_SH);
    }
    // A copy would close the same descriptor twice.
    AssetsHold(const AssetsHold&) = delete;
    AssetsHold& operator=(const AssetsHold&) = delete;
    ~AssetsHold() {
        // Closing the only descriptor also drops the lock.
        if (_handle >= 0) close(_handle);
    }

private:
    int _handle = -1;
};

int Run(int count, char** arguments) {
    CLI::App parser("Plays Purrlane from a script, with no display. See docs/playtesting.md.", "purrlane-playtest");
    Purrlane::PlaytestOptions options;
    std::string script, now;
    // For the parser, an empty answer means that the text is accepted.
    const auto checkTime = [](const std::string& text) {
        return Engine::DateTime::ParseIso(text) ? "" : "not an ISO time";
    };
    int lateMilliseconds = 0;
    options.Flags.AddTo(parser);
    parser.add_option("--seed", options.Seed, "The seed of all chance");
    parser
        .add_option("--shots", options.ShotsFolder,
                    "Where shots named by a relative path go (default: shots/ in the build)")
        ->type_name("DIR");
    parser
        .add_option("--late-threads", lateMilliseconds,
                    "Start each job beside the main thread up to this late, by chance, to show that the course holds")
        ->type_name("MS")
        ->check(CLI::NonNegativeNumber);
    parser.add_option("--now", now, "When the virtual clock starts, in UTC")->type_name("ISO-TIME")->check(checkTime);
    parser.add_option("script", script, "The script, or - for standard input")->required();
    if (const auto code = Purrlane::ParseCommandLine(parser, count, arguments)) return *code;
    if (const auto start = Engine::DateTime::ParseIso(now)) options.Now = *start;
    Engine::Lateness::SwitchOn(lateMilliseconds);
    // Declared before the playtest, so it is destroyed after it and the lock outlasts all play.
    const AssetsHold assets;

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
