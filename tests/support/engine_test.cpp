/*
 * Runs an engine for a test one frame at a time and turns what it logs into test failures. The
 * waits and the tap come down to Frames, which steps the runtime. Log lines gather in a list
 * behind a mutex; TakeErrors takes the errors out of it, and the destructor calls it a last time.
 * ScopedTimeZone stands apart and swaps the TZ variable of the process.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <ctime>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_files.h"

namespace Engine {

EngineTest::EngineTest()
    : _host({.DataFolder = _dataFolder.Path, .Seed = 1, .VirtualNow = DateTime(2027, 3, 10, 12)}),
      _runtime(std::in_place),
      _listener([this](const LogLine& line) {
          const std::lock_guard lock(_logMutex);
          _log.push_back(line);
      }) {}

EngineTest::~EngineTest() {
    // Shut down first, so that errors logged while quitting are still caught by the check below.
    _runtime.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::Frames(int count) {
    while (count-- > 0) _runtime->Frame();
}

void EngineTest::RunFor(float seconds) {
    Frames(Math::RoundToInt(seconds * Runtime::FramesPerSecond));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tried before the first frame and once more after the last, so one that
    // already holds costs no frame.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= maxSeconds * Runtime::FramesPerSecond) return false;
        Frames();
    }
    return true;
}

void EngineTest::RestartEngine() {
    _runtime.emplace();
}

Scene& EngineTest::LoadScene(std::string_view json, const std::string& name, LoadMode mode) {
    SceneFiles::Define(name, json);
    return Scenes::LoadNow(name, mode);
}

Node& EngineTest::NodeAt(std::string_view path) {
    // The slash on both sides makes a match start at a whole name: "Cat" finds "/World/Cat" but
    // not "/World/BigCat".
    const std::string tail = "/" + std::string(path);
    for (const Ref<Node>& root : Scenes::AllRoots()) {
        const auto matches = [&](Node& node) { return ("/" + node.Path()).ends_with(tail); };
        if (const Ref<Node> found = root->Search(Include::Inactive, matches)) return *found;
    }
    throw std::logic_error("There is no node " + tail);
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::lock_guard lock(_logMutex);
    std::vector<std::string> errors;
    for (const LogLine& line : _log) {
        if (line.IsError()) errors.push_back(line.Text);
    }
    std::erase_if(_log, [](const LogLine& line) { return line.IsError(); });
    return errors;
}

std::vector<std::string> EngineTest::Logged(LogType type) {
    const std::lock_guard lock(_logMutex);
    std::vector<std::string> texts;
    for (const LogLine& line : _log) {
        if (line.Type == type) texts.push_back(line.Text);
    }
    return texts;
}

void EngineTest::TapWorld(Vec2 point) {
    // Worked out once, so the finger lifts where it came down even if the camera moves in the
    // frame between.
    const Vec2 screen = Camera::Main()->WorldToScreen(point);
    Input::FeedMove(screen);
    Input::FeedPress(screen);
    Frames();
    Input::FeedRelease(screen);
    Frames();
}

std::string EngineTest::Fixture(std::string_view name) {
    return Files::Read(std::filesystem::path(TESTS_FOLDER) / "fixtures" / name).value();
}

ScopedTimeZone::ScopedTimeZone(const char* zone) {
    // Copied, since setenv may overwrite the text that getenv points to; no value means that TZ
    // was unset.
    if (const char* previous = std::getenv("TZ")) _previous = previous;
    setenv("TZ", zone, 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    _previous ? setenv("TZ", _previous->c_str(), 1) : unsetenv("TZ");
    tzset();
}

}  // namespace Engine
