#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "foundation/lib/prelude.h"
#include "frame_times.h"
#include "launcher/game_run.h"
#include "simple_player.h"

namespace Purrlane {

struct PlaytestOptions {
    LaunchFlags Flags;
    std::uint64_t Seed = 1;
    DateTime Now{2027, 3, 10, 12};
    /// Where a shot or photo named by a relative path goes; empty: "shots" in the build folder of the driver.
    std::filesystem::path ShotsFolder;
};

/// Plays the real game by a script's commands, on a virtual clock. A command that fails, or a logged error that was not
/// expected, throws.
class Playtest {
public:
    explicit Playtest(PlaytestOptions options);

    /// "-" is standard input.
    void RunScript(const std::filesystem::path& script);
    /// Quits the game as a player would.
    void Finish();
    /// Prints the script's line and the last of the log, and takes a screenshot.
    void ReportFailure(const std::string& problem);

private:
    using Words = std::vector<std::string>;
    struct Command {
        std::string_view Name;
        std::string_view Usage;
        std::size_t LeastWords, MostWords;
        void (Playtest::*Run)(const Words&);
    };
    static const std::vector<Command> Commands;

    void RunLine(std::string_view line);
    static Words SplitWords(std::string_view line);

    // The game's life, the clock and the waits (playtest.cpp).
    void Launch(const Words& words);
    void LoadWorld(const Words& words);
    void Restart(const Words& words);
    void SetSeed(const Words& words);
    void SetClock(const Words& words);
    void SetSize(const Words& words);
    void SetLanguage(const Words& words);
    void Network(const Words& words);
    void Wait(const Words& words);
    void Away(const Words& words);
    void WaitUntil(const Words& words);
    void WaitUntilGone(const Words& words);
    void WaitUntilAny(const Words& words);
    void WaitUntilText(const Words& words);
    void WaitUntilPlaying(const Words& words);
    void IncludeScript(const Words& words);
    void IncludeIfThere(const Words& words);
    void ExpectIncluded(const Words& words);
    void ExpectError(const Words& words);

    // A finger and the keys (fingers.cpp).
    void Tap(const Words& words);
    void TapIfThere(const Words& words);
    void TapUntil(const Words& words);
    void Dismiss(const Words& words);
    void Drag(const Words& words);
    void Hold(const Words& words);
    void Carry(const Words& words);
    void Release(const Words& words);
    void Reveal(const Words& words);
    void Reach(const Words& words);
    void Bring(const Words& words);
    void WaitUntilReachable(const std::string& target, double patience, bool pans);
    bool PanTowards(Node& node);
    void Back(const Words& words);
    void Type(const Words& words);
    void Monkey(const Words& words);
    void GoHome(const Words& words);
    void TapAWayOut(int attempt);

    // Looks at the screen, the world and what the game writes (checks.cpp).
    void Shot(const Words& words);
    void Photo(const Words& words);
    void Tree(const Words& words);
    void ExpectText(const Words& words);
    void ExpectApart(const Words& words);
    void WaitUntilApart(const Words& words);
    void ExpectOnScreen(const Words& words);
    void ExpectFits(const Words& words);
    void Save(const Words& words);
    void Expect(const Words& words);
    void Note(const Words& words);
    void ExpectSince(const Words& words);
    void ExpectFiles(const Words& words);
    void ExpectPreference(const Words& words);
    void ExpectOpened(const Words& words);
    void WatchOpenedAddresses();
    /// A relative path lies in the shots folder, never in the working folder.
    std::filesystem::path ShotPath(const std::string& word) const;

    // The game's own server (server.cpp).
    void SetServer(const Words& words);
    void DamageFile(const Words& words);
    void SendMail(const Words& words);
    void ExpectReport(const Words& words);

    // Measures (measures.cpp).
    void Stats(const Words& words);
    void SetDrawLists(const Words& words);
    void ExpectObjects(const Words& words);
    void ExpectDrawCalls(const Words& words);
    void ListDrawCalls(const Words& words);
    void ExpectClock(const Words& words);

    // The device's scheduled notifications (notifications.cpp).
    void ListNotifications(const Words& words);
    void ExpectNotifications(const Words& words);
    void ExpectNotification(const Words& words);

    // The simple player.
    friend class SimplePlayer;
    void PlayVisit(const Words& words);
    void DayLine(const Words& words);

    void Quit();
    void Frames(int count);
    void RunFor(double seconds);
    void Await(const Words& words, bool isWanted);
    void Stroke(Vec2 from, Vec2 to, double seconds);
    void MoveFinger(Vec2 from, Vec2 to, double seconds);
    void PauseFor(double seconds);
    void Hear(const LogLine& line);
    void ThrowOnErrors();
    /// The host of the last launch; a command that needs one before the first launch fails.
    Host& LaunchedHost();

    const PlaytestOptions _options;
    /// The seed of the next launch: the runner's, until a script's `seed` names another.
    std::uint64_t _seed;
    DateTime _now;
    std::optional<glm::ivec2> _size;
    std::optional<SystemLanguage> _language;
    LaunchFlags _flags;
    std::filesystem::path _script;
    std::string _place;
    RandomGenerator _monkey;
    FrameTimes _frameMilliseconds;
    FrameTimes _frameCpuMilliseconds;
    /// Each frame builds its draw list too, as a window's would, and the frame times count it.
    bool _buildsDrawLists = false;
    /// The live objects at the last `stats`.
    std::optional<std::size_t> _objectsAtStats;
    /// How many times `include-if` has run each script, by the name the script gave it.
    std::map<std::string, int> _includedRuns;
    /// The values that `note` kept, by their JSON pointer.
    std::map<std::string, Json> _notes;
    /// Where a finger that `hold` put down stands now.
    std::optional<Vec2> _heldAt;
    /// For the time a launch takes as played: frames faster than the game's pace would have waited for the next.
    std::chrono::steady_clock::time_point _launchedAt;
    int _framesSinceLaunch = 0;
    /// Every frame that the script has played, over restarts too.
    std::int64_t _framesPlayed = 0;
    double _idleSinceLaunch = 0, _idleInProcess = 0;

    std::mutex _logMutex;
    std::deque<std::string> _lastLines;
    std::vector<std::string> _errors, _expectedErrors;
    LogListener _listener;

    /// Before a launch too, so that a game can start without the cable.
    bool _isNetworkReachable = true;
    std::optional<TemporaryFolder> _freshFolder;
    std::optional<Host> _host;
    std::optional<GameRun> _run;
    /// What the game has asked the browser to open, since the script began.
    std::vector<std::string> _openedAddresses;
    /// Who plays `visit`, with what they remember from one visit to the next.
    SimplePlayer _player{*this};
};

}  // namespace Purrlane
