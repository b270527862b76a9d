/*
 * Turns the command line into LaunchFlags and rejects bad values while parsing, so that a wrong
 * flag ends the program with one line of explanation. AddTo registers options that write straight
 * into the struct, and ParseCommandLine then runs the parser. AddTo therefore has to come first,
 * and the struct must stay where it is until parsing is over.
 */
#include "launcher/launch_flags.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "device/desktop/test_store_service.h"
#include "engine/core/host.h"
#include "engine/core/strings.h"

namespace Purrlane {
namespace {

constexpr int ShortestSide = 180;
constexpr int LongestSide = 8192;

// "720x1280" gives {720, 1280}. "720" has one part and "720xabc" a part that is no number; both
// count as 0, which fails the range check below like any side outside 180 to 8192.
glm::ivec2 ParseSize(const std::string& text) {
    const auto sides = Engine::Strings::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? Engine::Strings::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= ShortestSide && pixels <= LongestSide) return pixels;
        throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 720x1280");
    };
    return {side(0), side(1)};
}

}  // namespace

void LaunchFlags::AddTo(CLI::App& parser) {
    parser.add_option("--data-dir", DataFolder, "Keep saves and preferences in this folder")->type_name("DIR");
    const auto setSize = [this](const std::string& text) { Size = ParseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    parser.add_option("--scene", Scene, "Start in this scene")->type_name("NAME");
    const auto setLanguage = [this](const std::string& name) {
        Game.Language = Engine::ParseEnum<SystemLanguage>(name);
        // An unknown name leaves the optional empty, which is how it is told from a real language.
        if (!Game.Language) throw CLI::ValidationError("--language", "expected a language's name, such as English");
    };
    parser.add_option_function<std::string>("--language", setLanguage, "Play in this language")->type_name("NAME");
    parser.add_flag("--dev", Game.Developer, "Switch the developer's tools on");
    parser.add_option("--server", Game.ServerUrl, "Use this platform server, and start none")->type_name("URL");
    parser.add_flag("--save-locally", Game.SaveLocally, "Save to a plain file, not to the server");
    const auto setStoreFail = [this](const std::string& reason) {
        // The word is only tested here. Game.StoreFail keeps the text itself, and only once it has
        // passed.
        if (!TestStoreBehaviour::FromFlag(reason))
            throw CLI::ValidationError("--store-fail", "expected NotReady, StartFailed or a store failure's name");
        Game.StoreFail = reason;
    };
    parser.add_option_function<std::string>("--store-fail", setStoreFail, "Make the test store fail in this way")
        ->type_name("REASON");
}

// An empty result means that the program should go on.
std::optional<int> ParseCommandLine(CLI::App& parser, int count, char** arguments) {
    parser.set_version_flag("--version", "Purrlane " + Engine::Host::ApplicationVersion());
    try {
        parser.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::Error& error) {
        std::cerr << parser.get_name() << ": " << error.what() << " (try --help)\n";
        return EXIT_FAILURE;
    }
}

}  // namespace Purrlane
