#include "playtest.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <numeric>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "minigames/snapshots/snapshot_ui_behaviour.h"
#include "platform/accounts/player_account_manager.h"
#include "server/post_office.h"
#include "server/schema.h"
#include "server/settings.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "targets.h"

namespace Purrlane {
namespace {

constexpr std::size_t Many = 1000;
constexpr std::size_t LogLinesKept = 20;
constexpr double DefaultPatience = 30;
constexpr double DefaultDragSeconds = 0.4;
constexpr double TapSeconds = 0.07;
constexpr double HomePatience = 120;
constexpr double SwipeSeconds = 0.3;

double SecondsIn(const std::vector<std::string>& words, std::size_t index, double fallback = 0) {
    const auto seconds = index < words.size() ? Strings::ParseDouble(words[index]) : fallback;
    if (!seconds || !(*seconds >= 0)) throw std::runtime_error("\"" + words[index] + "\" is not a number from 0 up");
    return *seconds;
}

Json WorldJson() {
    return ToJson(*Scenes::ProjectContainer().Resolve<WorldManager>()->WorldInstance);
}

Json ValueAt(Json json, const std::string& pointer) {
    for (const std::string& step : Strings::Split(pointer, '/')) {
        if (step.empty()) continue;
        const Json* next = json.Find(step);
        const int index = Strings::ParseInt(step).value_or(-1);
        if (json.IsArray() && index >= 0 && index < std::ssize(json.AsArray())) next = &json.AsArray()[index];
        if (!next) throw std::runtime_error("the world has no " + step + " there");
        json = Json(*next);
    }
    return json;
}

bool Holds(const Json& actual, const std::string& comparison, const Json& wanted) {
    if (comparison == "==" || comparison == "!=") return (actual == wanted) == (comparison == "==");
    const std::partial_ordering order = actual.IsInteger() && wanted.IsInteger()
                                            ? actual.AsInt64() <=> wanted.AsInt64()
                                            : actual.AsDouble() <=> wanted.AsDouble();
    if (comparison == "<") return order < 0;
    if (comparison == "<=") return order <= 0;
    if (comparison == ">") return order > 0;
    if (comparison == ">=") return order >= 0;
    throw std::runtime_error("there is no comparison " + comparison);
}

// The process's age, from the kernel's record of when it began: the dynamic linking and all before `main` included.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    std::getline(stat, field, ')');
    constexpr int StartTimeField = 20;  // Counted from the state, which follows the name.
    for (int index = 0; index < StartTimeField && stat >> field;) ++index;
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// "holds" looks for the rest of the line in a text; the other comparisons take a JSON value.
void Check(const Json& actual, const std::vector<std::string>& words) {
    const std::string rest = Strings::Join({words.begin() + 2, words.end()}, " ");
    if (words[1] == "holds") {
        if (!actual.IsString() || !Strings::Contains(actual.AsString(), rest)) {
            throw std::runtime_error("it is " + actual.ToString());
        }
        return;
    }
    if (!Holds(actual, words[1], Json::Parse(rest))) throw std::runtime_error("it is " + actual.ToString());
}

int ResidentMegabytes() {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE) >> 20);
}

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The most the process has held at once, from the kernel's record.
int PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return static_cast<int>(std::stol(line.substr(6)) >> 10);
    }
    return 0;
}

}  // namespace

const std::vector<Playtest::Command> Playtest::Commands{
    {"launch", "[FLAGS]", 0, Many, &Playtest::Launch},
    {"load", "FILE [FLAGS]", 1, Many, &Playtest::LoadWorld},
    {"server", "SETTING on|off|N", 2, 2, &Playtest::SetServer},
    {"wait", "S", 1, 1, &Playtest::Wait},
    {"seed", "N", 1, 1, &Playtest::SetSeed},
    {"clock", "ISO-TIME", 1, 1, &Playtest::SetClock},
    {"size", "WxH", 1, 1, &Playtest::SetSize},
    {"until", "TARGET [S]", 1, 2, &Playtest::WaitUntil},
    {"until-playing", "TARGET ANIMATION [S] [left|right]", 2, 4, &Playtest::WaitUntilPlaying},
    {"gone", "TARGET [S]", 1, 2, &Playtest::WaitUntilGone},
    {"tap", "TARGET", 1, 1, &Playtest::Tap},
    {"tap-if", "TARGET", 1, 1, &Playtest::TapIfThere},
    {"dismiss", "TARGET", 1, 1, &Playtest::Dismiss},
    {"drag", "FROM TO [S]", 2, 3, &Playtest::Drag},
    {"hold", "FROM TO [S]", 2, 3, &Playtest::Hold},
    {"carry", "TO [S]", 1, 2, &Playtest::Carry},
    {"release", "", 0, 0, &Playtest::Release},
    {"back", "", 0, 0, &Playtest::Back},
    {"type", "TEXT", 1, Many, &Playtest::Type},
    {"away", "S", 1, 1, &Playtest::Away},
    {"restart", "[S]", 0, 1, &Playtest::Restart},
    {"network", "on|off", 1, 1, &Playtest::Network},
    {"shot", "FILE", 1, 1, &Playtest::Shot},
    {"photo", "FILE|- [WxH] [with|without NAME...]", 1, Many, &Playtest::Photo},
    {"tree", "", 0, 0, &Playtest::Tree},
    {"expect-text", "TARGET TEXT", 2, Many, &Playtest::ExpectText},
    {"until-text", "TARGET S TEXT", 3, Many, &Playtest::WaitUntilText},
    {"save", "", 0, 0, &Playtest::Save},
    {"expect", "JSON-POINTER OP VALUE", 3, Many, &Playtest::Expect},
    {"monkey", "N", 1, 1, &Playtest::Monkey},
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
    {"expect-clock", "OP S", 2, 2, &Playtest::ExpectClock},
    {"expect-files", "FOLDER/PATTERN OP N", 3, 3, &Playtest::ExpectFiles},
    // Mail for the player who is playing, as the server's keeper sends it.
    {"mail", "MESSAGE [ITEM AMOUNT] [coupon]", 1, 4, &Playtest::SendMail},
    // The player's choices as this machine keeps them.
    {"expect-preference", "KEY OP VALUE", 3, Many, &Playtest::ExpectPreference},
    // A target further down a long window, scrolled into view as a finger would.
    {"reveal", "TARGET", 1, 1, &Playtest::Reveal},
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
    const std::filesystem::path outer = std::exchange(_script, script);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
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
    for (std::size_t first = 0; first < words.size(); ++first) {
        const std::string& word = words[first];
        if (!word.starts_with('"') || (word.size() > 1 && word.ends_with('"'))) continue;
        const auto start = words.begin() + static_cast<std::ptrdiff_t>(first) + 1;
        const auto last = std::find_if(start, words.end(), [](const std::string& next) { return next.ends_with('"'); });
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
    words.erase(words.begin());
    if (words.size() < command->LeastWords || words.size() > command->MostWords) {
        throw std::runtime_error(Format("expected: {0} {1}", command->Name, command->Usage));
    }
    const bool needsGame = command->Name != "launch" && command->Name != "load" && command->Name != "include" &&
                           command->Name != "expect-included" && command->Name != "expect-error" &&
                           command->Name != "network" && command->Name != "seed" && command->Name != "clock" &&
                           command->Name != "size";
    if (needsGame && !_run) Launch({});
    (this->*command->Run)(words);
    ThrowOnErrors();
}

void Playtest::Quit() {
    if (_run) Application::SayGoodbye();
    _run.reset();
}

void Playtest::Finish() {
    _place = "at the end of the script";
    Quit();
    ThrowOnErrors();
    if (!_expectedErrors.empty()) throw std::runtime_error("this error never came: " + _expectedErrors.front());
}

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
        const std::lock_guard lock(_logMutex);
        for (const std::string& line : _lastLines) std::cerr << "  | " << line << '\n';
    }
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
        _frameMilliseconds.push_back(seconds * 1000);
        _frameCpuMilliseconds.push_back(ThreadCpuMilliseconds() - startOnCpu);
        const double idle = std::max(0.0, 1.0 / Runtime::FramesPerSecond - seconds);
        _idleSinceLaunch += idle;
        _idleInProcess += idle;
        ++_framesSinceLaunch;
        ++_framesPlayed;
        ThrowOnErrors();
        if (std::exchange(Application::Requests::Get().WantsBackground, false)) PauseFor(0);
        if (Application::Requests::Get().WantsQuit) Restart({});
    }
}

void Playtest::RunFor(double seconds) {
    Frames(Math::RoundToInt(seconds * Runtime::FramesPerSecond));
}

void Playtest::PauseFor(double seconds) {
    Runtime::Current().SetPaused(true);
    _host->Advance(seconds);
    Runtime::Current().SetPaused(false);
}

void Playtest::Stroke(Vec2 from, Vec2 to, double seconds) {
    Input::FeedPress(from);
    Frames(1);
    MoveFinger(from, to, seconds);
    Input::FeedRelease(to);
    Frames(1);
}

void Playtest::MoveFinger(Vec2 from, Vec2 to, double seconds) {
    const int steps = std::max(1, Math::RoundToInt(seconds * Runtime::FramesPerSecond));
    for (int step = 1; step <= steps; ++step) {
        Input::FeedMove(Math::Lerp(from, to, static_cast<float>(step) / steps));
        Frames(1);
    }
}

void Playtest::Launch(const Words& words) {
    Quit();
    _host.reset();
    _flags = _options.Flags;
    if (_size) _flags.Size = _size;
    CLI::App parser;
    _flags.AddTo(parser);
    parser.parse(Words(words.rbegin(), words.rend()));
    const auto folder = _flags.DataFolder.empty() ? _freshFolder.emplace().Path : _flags.DataFolder;
    _host.emplace(HostOptions{.DataFolder = folder, .Seed = _seed, .VirtualNow = _now});
    _host->IsNetworkReachable = _isNetworkReachable;
    if (_flags.Size) std::tie(_host->ScreenWidth, _host->ScreenHeight) = std::pair(_flags.Size->x, _flags.Size->y);
    Restart({});
}

// The save goes into a fresh folder before the game starts, which then plays it from this machine.
void Playtest::LoadWorld(const Words& words) {
    const auto text = Files::Read(_script.parent_path() / words[0]);
    if (!text) throw std::runtime_error("cannot read " + words[0]);
    Quit();
    _freshFolder.emplace();
    Files::Write(_freshFolder->Path / PersistenceManager::SAVE_FILE_NAME, *text);
    Words flags(words.begin() + 1, words.end());
    flags.insert(flags.end(), {"--save-locally", "--data-dir", _freshFolder->Path.string()});
    Launch(flags);
}

// As the server's keeper would, in its database; the game sees the change at its next request.
void Playtest::SetServer(const Words& words) {
    const auto setting = ParseEnum<Backend::Setting>(words[0]);
    if (!setting) throw std::runtime_error("the server has no setting " + words[0]);
    const int value = words[1] == "on" ? 1 : words[1] == "off" ? 0 : Strings::ParseInt(words[1]).value_or(-1);
    if (value < 0) throw std::runtime_error("expected on, off or a number");
    Backend::Database db = Backend::OpenDatabase(_host->DataFolder);
    Backend::Settings::Set(db, *setting, value);
}

void Playtest::Restart(const Words& words) {
    Quit();
    _host->Advance(SecondsIn(words, 0));
    _launchedAt = std::chrono::steady_clock::now();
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
    LaunchFlags flags;
    CLI::App parser;
    flags.AddTo(parser);
    parser.parse(Words{words[0], "--size"});
    _size = flags.Size;
}

// Looks at the puppets on or below the target as they are drawn: it saves nothing and draws no chance, so the game
// plays on exactly as it would have without the look. A side asks the puppet to face it too.
void Playtest::WaitUntilPlaying(const Words& words) {
    Words rest(words.begin() + 2, words.end());
    std::optional<bool> facesLeft;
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
                if (rig->CurrentAnimation() == words[1] && sideHolds) return std::nullopt;
                names.push_back(rig->CurrentAnimation() + " facing " + side(*rig));
            }
        }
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

void Playtest::Tap(const Words& words) {
    const Vec2 point = Targets::TouchPointOf(words[0]);
    Stroke(point, point, TapSeconds);
}

// For what comes when it will, such as a note left on a table: a tap when it is there and on the screen, uncovered.
void Playtest::TapIfThere(const Words& words) {
    if (Targets::Matching(words[0]).empty()) return;
    std::optional<Vec2> point;
    try {
        point = Targets::TouchPointOf(words[0]);
    } catch (const std::runtime_error&) {
        return;
    }
    Stroke(*point, *point, TapSeconds);
}

// Taps the target until it has gone, for a dialogue that takes no answer while it comes in or a panel that is still
// sliding; nothing when it is not there. Fails when it stays.
void Playtest::Dismiss(const Words& words) {
    constexpr int Tries = 6;
    constexpr float Pause = 0.5f;
    for (int tries = 0; !Targets::Matching(words[0]).empty(); ++tries) {
        if (tries == Tries) throw std::runtime_error("it stayed");
        TapIfThere(words);
        Frames(static_cast<int>(Pause * Runtime::FramesPerSecond));
    }
}

void Playtest::Drag(const Words& words) {
    Stroke(Targets::TouchPointOf(words[0]), Targets::PointOf(words[1]), SecondsIn(words, 2, DefaultDragSeconds));
}

// A drag that stops short of its release, so that what it carries can be looked at on the way.
void Playtest::Hold(const Words& words) {
    const Vec2 from = Targets::TouchPointOf(words[0]);
    const Vec2 to = Targets::PointOf(words[1]);
    Input::FeedPress(from);
    Frames(1);
    MoveFinger(from, to, SecondsIn(words, 2, DefaultDragSeconds));
    _heldAt = to;
}

void Playtest::Carry(const Words& words) {
    if (!_heldAt) throw std::runtime_error("no finger is held down");
    const Vec2 to = Targets::PointOf(words[0]);
    MoveFinger(*_heldAt, to, SecondsIn(words, 1, DefaultDragSeconds));
    _heldAt = to;
}

void Playtest::Release(const Words&) {
    if (!_heldAt) throw std::runtime_error("no finger is held down");
    Input::FeedRelease(*std::exchange(_heldAt, std::nullopt));
    Frames(1);
}

void Playtest::Back(const Words&) {
    Input::FeedKey(Key::Back);
    Frames(1);
}

void Playtest::Type(const Words& words) {
    Input::FeedText(Strings::Join(words, " "));
    Frames(1);
}

void Playtest::Away(const Words& words) {
    PauseFor(SecondsIn(words, 0));
    Frames(1);
}

void Playtest::Network(const Words& words) {
    if (words[0] != "on" && words[0] != "off") throw std::runtime_error("expected on or off");
    _isNetworkReachable = words[0] == "on";
    if (_host) _host->IsNetworkReachable = _isNetworkReachable;
}

// "-" draws the screen and keeps nothing, for the time that drawing takes.
void Playtest::Shot(const Words& words) {
    const Bitmap screen = Screen::Capture();
    if (words[0] != "-") Files::Write(std::filesystem::absolute(words[0]), screen.ToPng());
}

namespace {

/// True when the node, or one of its ancestors, or its scene, has that name.
bool IsBelow(const Node& node, std::string_view name) {
    if (node.GetScene().Name == name) return true;
    for (const Node* at = &node; at; at = at->Parent() ? &*at->Parent() : nullptr) {
        if (at->Name == name) return true;
    }
    return false;
}

}  // namespace

// Checks the picture that snapshot mode wrote last: an 8-bit RGB PNG, of that size, drawn with or without the nodes
// below the names; and keeps a copy of it.
void Playtest::Photo(const Words& words) {
    const Ref<SnapshotUIBehaviour> snapshots = Scenes::FindComponent<SnapshotUIBehaviour>();
    if (!snapshots || snapshots->LastSavePath().empty()) throw std::runtime_error("snapshot mode has taken no picture");
    const std::optional<std::string> bytes = Files::Read(snapshots->LastSavePath());
    if (!bytes) throw std::runtime_error(snapshots->LastSavePath() + " was not written");
    // The header's bit depth and colour type: 8 bits of red, green and blue.
    constexpr std::size_t BitDepth = 24, ColourType = 25;
    if (bytes->size() <= ColourType || (*bytes)[BitDepth] != 8 || (*bytes)[ColourType] != 2) {
        throw std::runtime_error("the picture is not an 8-bit RGB PNG");
    }
    const std::optional<Bitmap> picture = Bitmap::FromPng(*bytes);
    if (!picture) throw std::runtime_error("the picture cannot be read");
    bool wanted = true;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "with" || word == "without") {
            wanted = word == "with";
        } else if (word.find('x') != std::string::npos && std::isdigit(static_cast<unsigned char>(word[0]))) {
            const std::string size = Format("{0}x{1}", picture->Width(), picture->Height());
            if (size != word) throw std::runtime_error("the picture is " + size);
        } else {
            const std::string name = word.size() > 1 && word.front() == '"' ? word.substr(1, word.size() - 2) : word;
            const auto& drawn = snapshots->LastCaptureSources();
            const bool found = std::any_of(drawn.begin(), drawn.end(),
                                           [&](const Ref<Node>& node) { return node && IsBelow(*node, name); });
            if (found != wanted) {
                std::string all;
                for (const Ref<Node>& node : drawn) all += "\n  " + (node ? node->Path() : "");
                throw std::runtime_error(
                    Format("{0} is {1}in the picture, drawn by:{2}", name, found ? "" : "not ", all));
            }
        }
    }
    if (words[0] != "-") Files::Write(std::filesystem::absolute(words[0]), *bytes);
}

void Playtest::Tree(const Words&) {
    std::cout << Targets::DescribeScreen();
}

void Playtest::ExpectText(const Words& words) {
    const Ref<Text> label = Targets::Only(words[0]).GetComponentInChildren<Text>();
    if (!label) throw std::runtime_error(words[0] + " shows no text");
    if (!Strings::Contains(label->GetText(), Strings::Join({words.begin() + 1, words.end()}, " "))) {
        throw std::runtime_error(Format("it says \"{0}\"", label->GetText()));
    }
}

// Waits for the first text on or below the node to hold the text.
void Playtest::WaitUntilText(const Words& words) {
    const double patience = SecondsIn(words, 1, DefaultPatience);
    const std::string wanted = Strings::Join({words.begin() + 2, words.end()}, " ");
    const auto holds = [&] {
        const auto found = Targets::Matching(words[0]);
        const Ref<Text> label = found.size() == 1 ? found.front()->GetComponentInChildren<Text>() : Ref<Text>();
        return label && Strings::Contains(label->GetText(), wanted);
    };
    for (int frame = 0; !holds(); ++frame) {
        if (frame >= patience * Runtime::FramesPerSecond) throw std::runtime_error("it never said so");
        Frames(1);
    }
}

void Playtest::Save(const Words&) {
    std::cout << WorldJson().ToString() << '\n';
}

void Playtest::Expect(const Words& words) {
    Check(ValueAt(WorldJson(), words[0]), words);
}

// Read as the server's keeper would, from its database.
void Playtest::ExpectReport(const Words& words) {
    Backend::Database db = Backend::OpenDatabase(_host->DataFolder);
    const Json newest = db.Row("SELECT report FROM reports ORDER BY id DESC LIMIT 1");
    if (newest.IsNull()) throw std::runtime_error("the server has no crash report");
    Check(ValueAt(Json::Parse(newest["report"].AsString()), words[0]), words);
}

void Playtest::ExpectObjects(const Words& words) {
    const auto live = static_cast<std::int64_t>(Object::LiveCount());
    std::optional<std::int64_t> wanted = Strings::ParseInt64(words[1]);
    if (words[1] == "stats" && _objectsAtStats) wanted = static_cast<std::int64_t>(*_objectsAtStats);
    if (!wanted) throw std::runtime_error("expected a number, or stats after a stats");
    if (!Holds(Json(live), words[0], Json(*wanted))) throw std::runtime_error(Format("{0} are alive", live));
}

void Playtest::ExpectDrawCalls(const Words& words) {
    const int drawCalls = Screen::BuildDrawList().DrawCalls();
    if (!Holds(Json(drawCalls), words[0], Json::Parse(words[1])))
        throw std::runtime_error(Format("the screen takes {0} draw calls", drawCalls));
}

// The game's clock since the launch: the frames played, not the time skipped by `away`.
void Playtest::ExpectClock(const Words& words) {
    const double played = _framesSinceLaunch / static_cast<double>(Runtime::FramesPerSecond);
    const double wanted = SecondsIn(words, 1);
    if (!Holds(Json(played), words[0], Json(wanted)))
        throw std::runtime_error(Format("{0:0.00} s have passed on the game's clock since the launch", played));
}

// Counts the PNG files below the game's data folder whose names match the pattern, where "*" stands for any text.
void Playtest::ExpectFiles(const Words& words) {
    const std::filesystem::path pattern = words[0];
    if (pattern.is_absolute() || pattern.string().find("..") != std::string::npos)
        throw std::runtime_error("the pattern names a folder below the data folder");
    const std::filesystem::path folder = _host->DataFolder / pattern.parent_path();
    const std::string name = pattern.filename().string();
    const auto matches = [&name](std::string_view file) {
        const std::size_t star = name.find('*');
        if (star == std::string::npos) return file == name;
        const std::string_view head = std::string_view(name).substr(0, star),
                               tail = std::string_view(name).substr(star + 1);
        return file.size() >= head.size() + tail.size() && file.starts_with(head) && file.ends_with(tail);
    };
    int count = 0;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.file_size() > 0 && matches(entry.path().filename().string())) ++count;
    }
    if (!Holds(Json(count), words[1], Json(std::stod(words[2]))))
        throw std::runtime_error(Format("{0} files in {1} match {2}", count, folder.string(), name));
}

void Playtest::Monkey(const Words& words) {
    const auto anywhere = [this] { return Screen::Size() * Vec2{_monkey.Value(), _monkey.Value()}; };
    for (int left = Math::TruncateToInt(SecondsIn(words, 0)); left > 0; --left) {
        const auto points = Targets::TouchPoints();
        const bool aims = !points.empty() && _monkey.Value() < 0.75f;
        const Vec2 point = aims ? points[_monkey.Range(0, static_cast<int>(points.size()))] : anywhere();
        const int percent = _monkey.Range(0, 100);
        if (percent < 65) {
            Stroke(point, point, TapSeconds);
        } else if (percent < 90) {
            const Vec2 to = anywhere();
            Stroke(point, to, _monkey.Range(0.05f, 0.6f));
        } else if (percent < 97) {
            Back({});
        } else {
            PauseFor(_monkey.Range(1, 600));
        }
        // A few frames, at times none, before the next input: most land while the last one's answer still moves.
        Frames(_monkey.Range(0, 4));
    }
}

namespace {

// The café, or the lounge, with nothing over it: its floor, somewhere on the screen, and the HUD's settings button can
// both be touched.
bool IsPlainCafe() {
    if (!Targets::IsTouchableSomewhere("MainCamera/CameraPanner")) return false;
    try {
        Targets::TouchPointOf("HUDUI/SettingsButton");
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

// Words in the names of buttons that close a screen, then of those that take it on to its end.
constexpr std::string_view WaysOut[] = {"Close",    "Back",    "Cancel", "Later", "Skip", "Exit", "Leave",
                                        "Continue", "Collect", "Claim",  "Done",  "Ok",   "OK",   "Confirm",
                                        "Accept",   "Submit",  "Finish", "Next",  "Start"};

// "Close", "CloseButton" and "FakeCloseButton" are named for closing; "Backdrop" is not named for going back.
bool IsNamedFor(std::string_view name, std::string_view word) {
    return name.ends_with(word) || Strings::Contains(name, std::string(word) + "Button");
}

}  // namespace

// Back to the plain café as a player would get there: the back key, then a tap on a way out, and otherwise a tap or a
// swipe in the middle of the screen, for a game or a reveal that ends by being played. Fails with the screen as it is
// when that takes longer than S.
void Playtest::GoHome(const Words& words) {
    const double patience = SecondsIn(words, 0, HomePatience);
    for (int attempt = 0; !IsPlainCafe(); ++attempt) {
        if (attempt >= patience) {
            throw std::runtime_error("the plain café cannot be reached; the screen:\n" + Targets::DescribeScreen());
        }
        if (attempt % 3 == 0) {
            Back({});
        } else {
            TapAWayOut(attempt);
        }
        RunFor(1);
    }
}

void Playtest::TapAWayOut(int attempt) {
    const std::vector<Targets::Visible> seen = Targets::VisibleNodes();
    for (const std::string_view word : WaysOut) {
        for (const Targets::Visible& visible : seen) {
            if (!visible.TakesTouches || !visible.Node || !IsNamedFor(visible.Node->Name, word)) continue;
            try {
                const Vec2 point = Targets::TouchPointOf(*visible.Node, visible.Path);
                return Stroke(point, point, TapSeconds);
            } catch (const std::runtime_error&) {
            }
        }
    }
    // A reveal opens to a swipe up from low on the screen.
    const Vec2 size = Screen::Size();
    const Vec2 middle = size * 0.5f, low = size * Vec2{0.5f, 0.22f};
    if (attempt % 2 == 0) return Stroke(middle, middle, TapSeconds);
    Stroke(low, middle, SwipeSeconds);
}

void Playtest::Stats(const Words& words) {
    if (!words.empty()) std::cout << Strings::Join(words, " ") << ": ";
    std::vector<double> times = std::exchange(_frameMilliseconds, {});
    std::vector<double> onCpu = std::exchange(_frameCpuMilliseconds, {});
    std::ranges::sort(times);
    std::ranges::sort(onCpu);
    if (!times.empty()) {
        const double total = std::accumulate(times.begin(), times.end(), 0.0);
        const auto count = static_cast<double>(times.size());
        const double realTime = count * 1000 / Runtime::FramesPerSecond;
        std::cout << Format(
            "{0} frames: mean {1:0.000} ms, median {2:0.000} ms, 99th percentile {3:0.000} ms, slowest {4:0.00} ms, "
            "{5:0} times real time; ",
            static_cast<int>(times.size()), total / count, times[times.size() / 2],
            times[std::min(times.size() - 1, times.size() * 99 / 100)], times.back(), realTime / std::max(total, 1e-9));
        // On a busy machine the thread waits for a core now and then: its own time is the steadier figure.
        std::cout << Format("on the CPU: mean {0:0.000} ms, 99th percentile {1:0.000} ms, slowest {2:0.00} ms; ",
                            std::accumulate(onCpu.begin(), onCpu.end(), 0.0) / count,
                            onCpu[std::min(onCpu.size() - 1, onCpu.size() * 99 / 100)], onCpu.back());
    }
    _objectsAtStats = Object::LiveCount();
    std::cout << Format("{0} draw calls; {1} objects; {2} MB (at most {3} MB), and {4} MB of atlases\n",
                        Screen::BuildDrawList().DrawCalls(), static_cast<int>(*_objectsAtStats), ResidentMegabytes(),
                        PeakResidentMegabytes(), static_cast<int>(SpriteAtlas::BytesInUse() >> 20));
    // As played: the time taken, and the waits of a game that keeps to 30 frames a second.
    const double sinceLaunch = std::chrono::duration<double>(std::chrono::steady_clock::now() - _launchedAt).count();
    std::cout << Format(
        "since the launch: {0:0.00} s on the game's clock, {1:0.00} s as played; "
        "{2:0.00} s as played since the process started\n",
        _framesSinceLaunch / static_cast<double>(Runtime::FramesPerSecond), sinceLaunch + _idleSinceLaunch,
        SecondsSinceProcessStart() + _idleInProcess);
}

void Playtest::SetDrawLists(const Words& words) {
    if (words[0] != "on" && words[0] != "off") throw std::runtime_error("draw-lists is on or off");
    _buildsDrawLists = words[0] == "on";
}

void Playtest::IncludeScript(const Words& words) {
    RunScript(_script.parent_path() / words[0]);
}

// For what the game's chance decides, such as which minigame it offers: the script runs only when the target is there.
void Playtest::IncludeIfThere(const Words& words) {
    if (Targets::Matching(words[0]).empty()) return;
    ++_includedRuns[words[1]];
    IncludeScript({words[1]});
}

void Playtest::ExpectIncluded(const Words& words) {
    const int runs = _includedRuns[words[0]];
    if (!Holds(Json(runs), words[1], Json::Parse(words[2])))
        throw std::runtime_error(Format("include-if has run it {0} times", runs));
}

// Waits for the first of several targets: whichever comes first.
void Playtest::WaitUntilAny(const Words& words) {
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

// Keeps a member of the world, for `expect-since` to measure how far it has moved.
void Playtest::Note(const Words& words) {
    _notes.insert_or_assign(words[0], ValueAt(WorldJson(), words[0]));
}

void Playtest::ExpectSince(const Words& words) {
    const auto noted = _notes.find(words[0]);
    if (noted == _notes.end()) throw std::runtime_error("note it first");
    const Json now = ValueAt(WorldJson(), words[0]);
    const Json change(now.AsDouble() - noted->second.AsDouble());
    if (!Holds(change, words[1], Json::Parse(words[2])))
        throw std::runtime_error(Format("it went from {0} to {1}", noted->second.ToString(), now.ToString()));
}

void Playtest::ExpectError(const Words& words) {
    const std::lock_guard lock(_logMutex);
    _expectedErrors.push_back(Strings::Join(words, " "));
}

// Mail

// Like the server's `mail` subcommand, into the database of the game's own server, addressed to the player of the
// account that is signed in. The game finds it at its next look at the mailbox.
void Playtest::SendMail(const Words& words) {
    std::string message = words[0];
    if (message.size() > 1 && message.starts_with('"') && message.ends_with('"'))
        message = message.substr(1, message.size() - 2);
    const bool isCoupon = words.back() == "coupon";
    const std::size_t giftWords = words.size() - 1 - (isCoupon ? 1 : 0);
    if (giftWords != 0 && giftWords != 2) throw std::runtime_error("expected a message, then an item with its amount");
    if (isCoupon && giftWords == 0) throw std::runtime_error("a coupon needs an item and an amount");
    const std::string item = giftWords ? words[1] : "N";
    const auto amount = giftWords ? Strings::ParseInt(words[2]) : std::optional(1);
    if (!amount || *amount < 1) throw std::runtime_error("\"" + words[2] + "\" is not a whole number from 1 up");
    const std::string account = Scenes::ProjectContainer().Resolve<PlayerAccountManager>()->AccountID();
    const auto player = Strings::ParseInt64(account);
    if (!player) throw std::runtime_error("the game has no player on its server: a loaded world saves locally");
    Backend::Database db = Backend::OpenDatabase(_host->DataFolder);
    db.Transaction([&] {
        if (isCoupon) {
            Backend::PostOffice::SendCoupon(db, *player, message, Format("{0}:{1}", item, *amount));
        } else {
            Backend::PostOffice::SendSupportMail(db, *player, message, item, *amount);
        }
        return true;
    });
}

// What the game has written of the player's choices, as its next start reads them. A key it has never written is null.
void Playtest::ExpectPreference(const Words& words) {
    const auto text = Files::Read(_host->PreferencesFolder / "preferences.json");
    const Json stored = text ? Json::Parse(*text) : Json::Object();
    const Json* value = stored.Find(words[0]);
    Check(value ? *value : Json(), words);
}

// Every scroll view around the target moves no further than is needed to show it, innermost first.
void Playtest::Reveal(const Words& words) {
    const Ref<Node> target = &Targets::Only(words[0]);
    Ref<Node> within = target;
    while (within) {
        const Ref<ScrollRect> view = within->GetComponentInParent<ScrollRect>(Include::Active);
        if (!view) break;
        view->Reveal(target);
        within = view->GetNode().Parent();
    }
    Frames(2);
}

// Opened addresses

// The browser is not started on the virtual clock; the game's requests to open an address are kept instead, for the
// whole script.
void Playtest::WatchOpenedAddresses() {
    Application::Requests& requests = Application::Requests::Get();
    requests.OnUrlOpened.Subscribe(&requests, [this](const std::string& url) { _openedAddresses.push_back(url); });
}

void Playtest::ExpectOpened(const Words& words) {
    if (std::ranges::any_of(_openedAddresses, [&](const std::string& url) { return Strings::Contains(url, words[0]); }))
        return;
    throw std::runtime_error(_openedAddresses.empty() ? "nothing was opened"
                                                      : "the last address opened was " + _openedAddresses.back());
}

// The simple player

void Playtest::PlayVisit(const Words& words) {
    _player.Visit(SecondsIn(words, 0));
}

void Playtest::DayLine(const Words& words) {
    const auto day = Strings::ParseInt(words[0]);
    if (!day) throw std::runtime_error("\"" + words[0] + "\" is not a whole number");
    std::cout << _player.Day(static_cast<int>(*day)) << '\n';
}

}  // namespace Purrlane
