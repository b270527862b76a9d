/*
 * Runs a script line by line: RunLine looks up the first word in the table of commands, checks the
 * number of words and calls the member function given there. A launch builds a host, which holds
 * the virtual clock and the data folder, and Restart builds a game run on it, so the run must end
 * before its host is replaced. Frames plays the game forward, and the waits here count its frames
 * instead of real seconds. Logged errors are gathered by Hear and thrown by ThrowOnErrors after
 * each frame and each command. Seed, clock, size and language are kept aside until the next launch
 * reads them.
 */
#include "playtest.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "script_words.h"
#include "shell/app/persistence_manager.h"
#include "targets.h"

namespace Purrlane {
namespace {

using namespace PlaytestWords;

constexpr std::size_t LogLinesKept = 20;

}  // namespace

// The two numbers bound the words after the command's name. RunLine checks them before the call,
// so a function may index up to its least count unchecked: `drag` can read words[0] and words[1],
// but must treat the third as optional. Lowering a least count means checking the function too.
// The first entry with a name wins, so names must differ.
const std::vector<Playtest::Command> Playtest::Commands{
    {"launch", "[FLAGS]", 0, Many, &Playtest::Launch},
    {"load", "FILE [FLAGS]", 1, Many, &Playtest::LoadWorld},
    {"server", "SETTING on|off|N", 2, 2, &Playtest::SetServer},
    {"wait", "S", 1, 1, &Playtest::Wait},
    {"seed", "N", 1, 1, &Playtest::SetSeed},
    {"clock", "ISO-TIME", 1, 1, &Playtest::SetClock},
    {"size", "WxH", 1, 1, &Playtest::SetSize},
    {"language", "NAME", 1, 1, &Playtest::SetLanguage},
    {"until", "TARGET [S]", 1, 2, &Playtest::WaitUntil},
    {"until-playing", "TARGET ANIMATION [S] [left|right]", 2, 4, &Playtest::WaitUntilPlaying},
    {"gone", "TARGET [S]", 1, 2, &Playtest::WaitUntilGone},
    {"tap", "TARGET", 1, 1, &Playtest::Tap},
    {"tap-if", "TARGET", 1, 1, &Playtest::TapIfThere},
    {"tap-until", "TARGET UNTIL [S]", 2, 3, &Playtest::TapUntil},
    {"dismiss", "TARGET", 1, 1, &Playtest::Dismiss},
    {"drag", "FROM TO [S]", 2, 3, &Playtest::Drag},
    {"hold", "FROM TO [S]", 2, 3, &Playtest::Hold},
    {"carry", "TO [S]", 1, 2, &Playtest::Carry},
    {"release", "", 0, 0, &Playtest::Release},
    {"back", "", 0, 0, &Playtest::Back},
    {"type", "TEXT", 1, Many, &Playtest::Type},
    {"away", "S", 1, 1, &Playtest::Away},
    {"restart", "[S]", 0, 1, &Playtest::Restart},
    // A disk that fails while the game is shut.
    {"damage", "FILE truncate|garble", 2, 2, &Playtest::DamageFile},
    {"network", "on|off", 1, 1, &Playtest::Network},
    {"shot", "FILE", 1, 1, &Playtest::Shot},
    {"photo", "FILE|- [WxH] [with|without NAME...]", 1, Many, &Playtest::Photo},
    {"tree", "", 0, 0, &Playtest::Tree},
    {"expect-text", "TARGET TEXT", 2, Many, &Playtest::ExpectText},
    {"expect-apart", "TARGET TARGET [drawn]", 2, 3, &Playtest::ExpectApart},
    {"until-apart", "TARGET TARGET [drawn] [S]", 2, 4, &Playtest::WaitUntilApart},
    {"expect-on-screen", "TARGET", 1, 1, &Playtest::ExpectOnScreen},
    {"expect-fits", "TARGET", 1, 1, &Playtest::ExpectFits},
    {"until-text", "TARGET S TEXT", 3, Many, &Playtest::WaitUntilText},
    {"save", "", 0, 0, &Playtest::Save},
    {"expect", "JSON-POINTER OP VALUE", 3, Many, &Playtest::Expect},
    {"monkey", "N [sparing NAME...]", 1, Many, &Playtest::Monkey},
    {"home", "[S]", 0, 1, &Playtest::GoHome},
    {"stats", "[LABEL]", 0, Many, &Playtest::Stats},
    {"draw-lists", "on|off", 1, 1, &Playtest::SetDrawLists},
    {"include", "FILE", 1, 1, &Playtest::IncludeScript},
    {"include-if", "TARGET FILE", 2, 2, &Playtest::IncludeIfThere},
    {"expect-included", "FILE OP N", 3, 3, &Playtest::ExpectIncluded},
    {"until-any", "S TARGET...", 2, Many, &Playtest::WaitUntilAny},
    {"note", "JSON-POINTER", 1, 1, &Playtest::Note},
    {"expect-since", "JSON-POINTER OP N", 3, 3, &Playtest::ExpectSince},
    {"expect-error", "TEXT", 1, Many, &Playtest::ExpectError},
    {"expect-report", "JSON-POINTER OP VALUE", 3, Many, &Playtest::ExpectReport},
    {"expect-objects", "OP N|stats", 2, 2, &Playtest::ExpectObjects},
    {"expect-draw-calls", "OP N", 2, 2, &Playtest::ExpectDrawCalls},
    {"draw-calls", "", 0, 0, &Playtest::ListDrawCalls},
    {"expect-clock", "OP S", 2, 2, &Playtest::ExpectClock},
    {"expect-files", "FOLDER/PATTERN OP N", 3, 3, &Playtest::ExpectFiles},
    // Mail for the player who is playing, as the server's keeper sends it.
    {"mail", "MESSAGE [ITEM AMOUNT] [coupon]", 1, 4, &Playtest::SendMail},
    // The player's choices as this machine keeps them.
    {"expect-preference", "KEY OP VALUE", 3, Many, &Playtest::ExpectPreference},
    // A target further down a long window, scrolled into view as a finger would.
    {"reveal", "TARGET", 1, 1, &Playtest::Reveal},
    // Something of the café that wanders, brought within a finger's reach.
    {"reach", "TARGET [S]", 1, 2, &Playtest::Reach},
    {"bring", "CAT TARGET", 2, 2, &Playtest::Bring},
    // The device's scheduled notifications.
    {"notifications", "", 0, 0, &Playtest::ListNotifications},
    {"expect-notifications", "OP N [TEXT|KEY_PREFIX_]", 2, Many, &Playtest::ExpectNotifications},
    {"expect-notification", "S TEXT|KEY_PREFIX_", 2, Many, &Playtest::ExpectNotification},
    // Web addresses that the game has opened in the browser.
    {"expect-opened", "TEXT", 1, 1, &Playtest::ExpectOpened},
    // The simple player: a visit played by what the screen shows, and the café's figures at the end of a day.
    {"visit", "S", 1, 1, &Playtest::PlayVisit},
    {"day", "N", 1, 1, &Playtest::DayLine},
};

// The monkey's chance comes from the runner's seed, and SetSeed leaves it alone. The listener is
// declared after the mutex and the lists that Hear uses, so they are built before it and destroyed
// after it, whatever the order written here.
Playtest::Playtest(PlaytestOptions options)
    : _options(std::move(options)),
      _seed(_options.Seed),
      _now(_options.Now),
      _monkey(_options.Seed),
      _listener([this](const LogLine& line) { Hear(line); }) {}

void Playtest::RunScript(const std::filesystem::path& script) {
    std::ifstream file(script);
    if (script != "-" && !file) throw std::runtime_error("cannot read " + script.string());
    std::istream& lines = script == "-" ? std::cin : file;
    // Remembered so that `include` and `load` find their files beside the script that names them,
    // and put back at the end because an include runs this method inside itself. For "-" the
    // parent folder is empty, so names count from the working folder.
    const std::filesystem::path outer = std::exchange(_script, script);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Set before the line runs, so that ReportFailure can name the line that threw.
        _place = Format("{0}:{1}: {2}", script.string(), number, line);
        RunLine(Strings::Trim(line));
        std::cout.flush();
    }
    _script = outer;
}

/// The line's words, split at spaces; a word in double quotes may hold spaces, and keeps its quotes.
Playtest::Words Playtest::SplitWords(std::string_view line) {
    Words words = Strings::Split(line, ' ');
    std::erase(words, "");
    // The split has cut quoted text apart: `"Good morning"` arrives as `"Good` and `morning"`, and
    // is joined again here. Empty words are gone by now, so several spaces inside quotes become
    // one.
    for (std::size_t first = 0; first < words.size(); ++first) {
        const std::string& word = words[first];
        // The size check makes a quote mark standing alone an opening one, not a finished word.
        if (!word.starts_with('"') || (word.size() > 1 && word.ends_with('"'))) continue;
        const auto start = words.begin() + static_cast<std::ptrdiff_t>(first) + 1;
        const auto last = std::find_if(start, words.end(), [](const std::string& next) { return next.ends_with('"'); });
        // A quote that is not closed on the line leaves its words as they were split.
        if (last == words.end()) continue;
        std::string joined = word;
        for (auto next = start; next <= last; ++next) joined += " " + *next;
        words.erase(start, last + 1);
        words[first] = joined;
    }
    return words;
}

void Playtest::RunLine(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    Words words = SplitWords(line);
    const auto command = std::ranges::find(Commands, words.front(), &Command::Name);
    if (command == Commands.end()) throw std::runtime_error("there is no such command");
    // From here on the functions see their arguments from words[0].
    words.erase(words.begin());
    if (words.size() < command->LeastWords || words.size() > command->MostWords) {
        throw std::runtime_error(Format("expected: {0} {1}", command->Name, command->Usage));
    }
    // These either set something that a launch reads, launch by themselves, or need no game. Any
    // other command starts the game with the default flags when none runs. A new command that sets
    // up a launch belongs in this list: otherwise, as the first line of a script, it would launch
    // the game before its own setting was made.
    const bool needsGame = command->Name != "launch" && command->Name != "load" && command->Name != "include" &&
                           command->Name != "expect-included" && command->Name != "expect-error" &&
                           command->Name != "network" && command->Name != "seed" && command->Name != "clock" &&
                           command->Name != "size" && command->Name != "language";
    if (needsGame && !_run) Launch({});
    (this->*command->Run)(words);
    // Catches what was logged by a command that played no frame, or after its last one.
    ThrowOnErrors();
}

void Playtest::Quit() {
    // The goodbye comes while the run still exists. Without a run nothing happens, so Launch and
    // Restart may both call this in a row.
    if (_run) Application::SayGoodbye();
    _run.reset();
}

void Playtest::Finish() {
    _place = "at the end of the script";
    // Quitting comes before both checks, so an error logged on the way out still counts, as a
    // failure or as one that was expected.
    Quit();
    ThrowOnErrors();
    if (!_expectedErrors.empty()) throw std::runtime_error("this error never came: " + _expectedErrors.front());
}

// Stores errors instead of throwing from inside the logging call; ThrowOnErrors raises them later.
// An expected text is used up by the first error that contains it, so two such errors need two
// `expect-error` lines.
void Playtest::Hear(const LogLine& line) {
    const std::lock_guard lock(_logMutex);
    _lastLines.push_back(EnumName(line.Type) + ": " + line.Text);
    if (_lastLines.size() > LogLinesKept) _lastLines.pop_front();
    if (!line.IsError()) return;
    const auto expected =
        std::ranges::find_if(_expectedErrors, [&](auto& text) { return Strings::Contains(line.Text, text); });
    if (expected == _expectedErrors.end()) return _errors.push_back(line.Text);
    _expectedErrors.erase(expected);
}

void Playtest::ThrowOnErrors() {
    const std::lock_guard lock(_logMutex);
    if (!_errors.empty()) throw std::runtime_error("the game logged an error: " + _errors.front());
}

void Playtest::ReportFailure(const std::string& problem) {
    std::cerr << "FAILED " << _place << "\n  " << problem << '\n';
    {
        // The lock ends with this block, before the screenshot: a line logged while taking it
        // would reach Hear, which locks the same mutex and would wait for ever.
        const std::lock_guard lock(_logMutex);
        for (const std::string& line : _lastLines) std::cerr << "  | " << line << '\n';
    }
    // The process id keeps runners working side by side from overwriting each other's picture.
    const auto file = std::filesystem::temp_directory_path() / Format("purrlane-failure-{0}.png", getpid());
    if (_run && Guard([&] { Shot({file}); })) std::cerr << "  The screen: " << file.string() << '\n';
}

void Playtest::Frames(int count) {
    while (count-- > 0) {
        const auto start = std::chrono::steady_clock::now();
        const double startOnCpu = ThreadCpuMilliseconds();
        Runtime::Current().Frame();
        if (_buildsDrawLists) Screen::BuildDrawList();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        _frameMilliseconds.Add(seconds * 1000);
        _frameCpuMilliseconds.Add(ThreadCpuMilliseconds() - startOnCpu);
        // What a game at its normal pace would have waited after this frame. At 50 frames per
        // second a frame of 5 ms adds 15 ms, and one of 30 ms adds nothing.
        const double idle = std::max(0.0, 1.0 / Runtime::FramesPerSecond - seconds);
        _idleSinceLaunch += idle;
        _idleInProcess += idle;
        ++_framesSinceLaunch;
        ++_framesPlayed;
        ThrowOnErrors();
        // The exchange clears the request, so the game goes to the background once for each time
        // it asks. No virtual time passes meanwhile.
        if (std::exchange(Application::Requests::Get().WantsBackground, false)) PauseFor(0);
        // The loop goes on after the restart, so the rest of the count is played in the new run.
        if (Application::Requests::Get().WantsQuit) Restart({});
    }
}

void Playtest::RunFor(double seconds) {
    // Rounded to whole frames: at 30 frames per second 0.01 s is 0.3 of a frame and plays none.
    Frames(Math::RoundToInt(seconds * Runtime::FramesPerSecond));
}

Host& Playtest::LaunchedHost() {
    if (!_host) throw std::runtime_error("the game has not been launched");
    return *_host;
}

void Playtest::PauseFor(double seconds) {
    // The clock moves while the game is paused and no frame is played, so on return the game finds
    // the whole time gone at once.
    Runtime::Current().SetPaused(true);
    LaunchedHost().Advance(seconds);
    Runtime::Current().SetPaused(false);
}

void Playtest::Stroke(Vec2 from, Vec2 to, double seconds) {
    Input::FeedPress(from);
    // Gives the press a frame of its own before the finger moves; the release gets one too. A
    // stroke therefore lasts two frames longer than its movement.
    Frames(1);
    MoveFinger(from, to, seconds);
    Input::FeedRelease(to);
    Frames(1);
}

void Playtest::MoveFinger(Vec2 from, Vec2 to, double seconds) {
    // At least one step, so that a stroke of no duration still arrives.
    const int steps = std::max(1, Math::RoundToInt(seconds * Runtime::FramesPerSecond));
    // Starts at 1 because the finger already stands at the beginning, and ends exactly on the
    // goal. Three steps go to 1/3, 2/3 and 1 of the way.
    for (int step = 1; step <= steps; ++step) {
        Input::FeedMove(Math::Lerp(from, to, static_cast<float>(step) / steps));
        Frames(1);
    }
}

void Playtest::Launch(const Words& words) {
    Quit();
    _host.reset();
    // Begins again from the runner's flags, so nothing lingers from an earlier launch. The
    // script's size and language go over them, and the words of this launch are parsed last and
    // win.
    _flags = _options.Flags;
    if (_size) _flags.Size = _size;
    if (_language) _flags.Game.Language = _language;
    CLI::App parser;
    _flags.AddTo(parser);
    // CLI11 takes a vector of arguments with the last one first, hence the reversed copy.
    parser.parse(Words(words.rbegin(), words.rend()));
    // Without a named folder each launch gets a new one, so no save carries over from the launch
    // before. Restart does not come through here and keeps the folder.
    const auto folder = _flags.DataFolder.empty() ? _freshFolder.emplace().Path : _flags.DataFolder;
    Host& host = _host.emplace(HostOptions{.DataFolder = folder, .Seed = _seed, .VirtualNow = _now});
    host.IsNetworkReachable = _isNetworkReachable;
    if (_flags.Size) std::tie(host.ScreenWidth, host.ScreenHeight) = std::pair(_flags.Size->x, _flags.Size->y);
    Restart({});
}

// The save goes into a fresh folder before the game starts, which then plays it from this machine.
void Playtest::LoadWorld(const Words& words) {
    // Read before anything is shut down, so a missing file leaves the running game as it was.
    const auto text = Files::Read(_script.parent_path() / words[0]);
    if (!text) throw std::runtime_error("cannot read " + words[0]);
    // The running game may be using the present fresh folder, so it has to end before the folder
    // is replaced.
    Quit();
    _freshFolder.emplace();
    Files::Write(_freshFolder->Path / PersistenceManager::SAVE_FILE_NAME, *text);
    Words flags(words.begin() + 1, words.end());
    // Naming the folder keeps Launch from making another fresh one, which would leave the save
    // behind.
    flags.insert(flags.end(), {"--save-locally", "--data-dir", _freshFolder->Path.string()});
    Launch(flags);
}

void Playtest::Restart(const Words& words) {
    Quit();
    // The time passes between the two runs, while the game is shut: `restart 3600` opens it an
    // hour later on the same host, with the same data folder.
    LaunchedHost().Advance(SecondsIn(words, 0));
    _launchedAt = std::chrono::steady_clock::now();
    // These measures count from this start. _framesPlayed and _idleInProcess are left alone, as
    // they run on over restarts.
    _framesSinceLaunch = 0;
    _idleSinceLaunch = 0;
    _run.emplace(_flags);
    WatchOpenedAddresses();
    Frames(1);
}

void Playtest::Wait(const Words& words) {
    RunFor(SecondsIn(words, 0));
}

void Playtest::Await(const Words& words, bool isWanted) {
    const double patience = SecondsIn(words, 1, DefaultPatience);
    // Goes on while the target is missing if it is wanted, and while it is there if it is not. The
    // first look comes before any frame, so a condition that already holds costs no time. With 2 s
    // at 30 frames per second the last look follows the 60th frame.
    for (int frame = 0; Targets::Matching(words[0]).empty() == isWanted; ++frame) {
        if (frame >= patience * Runtime::FramesPerSecond)
            throw std::runtime_error(isWanted ? "it never came" : "it stayed");
        Frames(1);
    }
}

void Playtest::WaitUntil(const Words& words) {
    Await(words, true);
}

void Playtest::WaitUntilGone(const Words& words) {
    Await(words, false);
}

// Chance is seeded when the game is launched, so the seed counts from the next `launch` or `load`.
void Playtest::SetSeed(const Words& words) {
    // Read as a signed number so that a minus sign is seen and refused before the value becomes
    // unsigned.
    const auto seed = Strings::ParseInt64(words[0]);
    if (!seed || *seed < 0) throw std::runtime_error("\"" + words[0] + "\" is not a whole number from 0 up");
    _seed = static_cast<std::uint64_t>(*seed);
}

// The virtual clock is set when the game is launched, so the time counts from the next `launch` or `load`.
void Playtest::SetClock(const Words& words) {
    const auto now = DateTime::ParseIso(words[0]);
    if (!now) throw std::runtime_error("\"" + words[0] + "\" is not a time such as 2027-03-11T09:00:00Z");
    _now = *now;
}

// The window's size is fixed when the game is launched, so it counts from the next `launch` or `load`; a `--size`
// given to one of them still wins.
void Playtest::SetSize(const Words& words) {
    // Parsed into flags of its own by the launch's own parser: the size is written the same way in
    // both places, and the flags of the running game stay untouched.
    LaunchFlags flags;
    CLI::App parser;
    flags.AddTo(parser);
    // Last argument first, as in Launch, so the value stands before its option.
    parser.parse(Words{words[0], "--size"});
    _size = flags.Size;
}

// The language is chosen when the game is launched, so it counts from the next `launch` or `load`; a `--language`
// given to one of them still wins.
void Playtest::SetLanguage(const Words& words) {
    LaunchFlags flags;
    CLI::App parser;
    flags.AddTo(parser);
    // The value comes before its option here too, for the same reason as in SetSize.
    parser.parse(Words{words[0], "--language"});
    _language = flags.Game.Language;
}

// Looks at the puppets on or below the target as they are drawn: it saves nothing and draws no chance, so the game
// plays on exactly as it would have without the look. A side asks the puppet to face it too.
void Playtest::WaitUntilPlaying(const Words& words) {
    Words rest(words.begin() + 2, words.end());
    std::optional<bool> facesLeft;
    // The side is taken off the end first, so that the seconds may be left out: "left", "2" and "2
    // left" all work. In "2 3" neither word is a side, two words remain and the check below
    // refuses them.
    if (!rest.empty() && (rest.back() == "left" || rest.back() == "right")) {
        facesLeft = rest.back() == "left";
        rest.pop_back();
    }
    if (rest.size() > 1) throw std::runtime_error("expected: until-playing TARGET ANIMATION [S] [left|right]");
    const double patience = SecondsIn(rest, 0, DefaultPatience);
    // Puppets face left unless turned.
    const auto side = [](const Rig& rig) { return rig.FlipX ? "right" : "left"; };
    // What the puppets play instead, or nothing once one of them plays the animation facing the side asked.
    const auto instead = [&]() -> std::optional<std::string> {
        std::vector<std::string> names;
        for (const Ref<Node>& node : Targets::Matching(words[0])) {
            for (const Ref<Rig>& rig : node->GetComponentsInChildren<Rig>()) {
                const bool sideHolds = !facesLeft || *facesLeft == !rig->FlipX;
                // One fitting puppet is enough, even if others below the target play something
                // else.
                if (rig->CurrentAnimation() == words[1] && sideHolds) return std::nullopt;
                names.push_back(rig->CurrentAnimation() + " facing " + side(*rig));
            }
        }
        // Tells a target that is missing or has no puppet from one whose puppets play something
        // else.
        return names.empty() ? "no puppet" : Strings::Join(names, ", ");
    };
    for (int frame = 0;; ++frame) {
        const std::optional<std::string> playing = instead();
        if (!playing) return;
        if (frame >= patience * Runtime::FramesPerSecond)
            throw std::runtime_error("it never came; playing: " + *playing);
        Frames(1);
    }
}

void Playtest::Away(const Words& words) {
    PauseFor(SecondsIn(words, 0));
    // One frame lets the game act on the time that has passed before the script looks at it.
    Frames(1);
}

void Playtest::Network(const Words& words) {
    if (words[0] != "on" && words[0] != "off") throw std::runtime_error("expected on or off");
    _isNetworkReachable = words[0] == "on";
    if (_host) _host->IsNetworkReachable = _isNetworkReachable;
}

// Waits for the first text on or below the node to hold the text.
void Playtest::WaitUntilText(const Words& words) {
    const double patience = SecondsIn(words, 1, DefaultPatience);
    const std::string wanted = WantedText(words, 2);
    const auto holds = [&] {
        // No match, or more than one, counts as not there yet: the wait goes on until a single
        // node is left or patience runs out.
        const auto found = Targets::Matching(words[0]);
        const Ref<Text> label = found.size() == 1 ? found.front()->GetComponentInChildren<Text>() : Ref<Text>();
        return label && TextHolds(label->GetText(), wanted);
    };
    for (int frame = 0; !holds(); ++frame) {
        if (frame >= patience * Runtime::FramesPerSecond) throw std::runtime_error("it never said so");
        Frames(1);
    }
}

void Playtest::IncludeScript(const Words& words) {
    RunScript(_script.parent_path() / words[0]);
}

// For what the game's chance decides, such as which minigame it offers: the script runs only when the target is there.
void Playtest::IncludeIfThere(const Words& words) {
    if (Targets::Matching(words[0]).empty()) return;
    // Counted before the run, so the script itself can already see its own run in the count. A
    // plain `include` is not counted.
    ++_includedRuns[words[1]];
    IncludeScript({words[1]});
}

void Playtest::ExpectIncluded(const Words& words) {
    // Looking up a name that has not run adds it with 0, so `expect-included FILE == 0` works for
    // a script that was skipped.
    const int runs = _includedRuns[words[0]];
    if (!Holds(Json(runs), words[1], Json::Parse(words[2])))
        throw std::runtime_error(Format("include-if has run it {0} times", runs));
}

// Waits for the first of several targets: whichever comes first.
void Playtest::WaitUntilAny(const Words& words) {
    // The seconds come first and have no default here, because the list of targets after them is
    // open-ended.
    const double patience = SecondsIn(words, 0);
    const auto anyIsThere = [&] {
        return std::any_of(words.begin() + 1, words.end(),
                           [](const std::string& target) { return !Targets::Matching(target).empty(); });
    };
    for (int frame = 0; !anyIsThere(); ++frame) {
        if (frame >= patience * Runtime::FramesPerSecond) throw std::runtime_error("none of them came");
        Frames(1);
    }
}

// Has to come before the error: Hear compares at the moment of logging, and an error already
// stored stays a failure. RunLine starts no game for this command, so errors of the first launch
// can be expected too.
void Playtest::ExpectError(const Words& words) {
    const std::lock_guard lock(_logMutex);
    _expectedErrors.push_back(Strings::Join(words, " "));
}

// The simple player

void Playtest::PlayVisit(const Words& words) {
    // The player belongs to the playtest and not to a run, so a restart or launch between two
    // visits does not replace it.
    _player.Visit(SecondsIn(words, 0));
}

void Playtest::DayLine(const Words& words) {
    const auto day = Strings::ParseInt(words[0]);
    if (!day) throw std::runtime_error("\"" + words[0] + "\" is not a whole number");
    std::cout << _player.Day(static_cast<int>(*day)) << '\n';
}

}  // namespace Purrlane
