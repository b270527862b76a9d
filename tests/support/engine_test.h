#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"

namespace Engine {

/// A running engine on a virtual clock, with a seed, a fresh data folder and the baked content. A logged error or
/// exception that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Frames(int count = 1);
    void RunFor(float seconds);
    /// Runs frames until the condition holds; false when it never did.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 30);
    /// Quits and launches the engine again, on the same clock and data folder.
    void RestartEngine();

    /// Defines a scene file and loads it.
    Scene& LoadScene(std::string_view json, const std::string& name = "Test", LoadMode mode = LoadMode::Single);
    /// The node of that name or path, active or not. Throws when there is none.
    static Node& NodeAt(std::string_view path);
    /// A finger comes down on that point of the world, as the main camera shows it, and lifts a frame later.
    void TapWorld(Vec2 point);

    /// Removes and gives the texts of the errors and exceptions logged so far.
    std::vector<std::string> TakeErrors();
    /// The texts of all lines of that type.
    std::vector<std::string> Logged(LogType type);
    /// A file below `tests/fixtures`.
    static std::string Fixture(std::string_view name);

    TemporaryFolder _dataFolder;
    Host _host;
    std::optional<Runtime> _runtime;
    /// For subscriptions, callbacks and routines of the test itself.
    Object _owner;

private:
    std::mutex _logMutex;
    std::vector<LogLine> _log;
    LogListener _listener;
};

/// Puts the process in a time zone ("Europe/Berlin") for as long as it exists.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone);
    ~ScopedTimeZone();

private:
    std::optional<std::string> _previous;
};

}  // namespace Engine
