#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Engine {

/// The parts of a frame, in order. `FixedUpdate` and `Physics` repeat once per fixed step that is due.
enum class Phase {
    Network,
    SceneLoading,
    Start,
    FixedUpdate,
    Physics,
    Input,
    Tick,
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
    Count
};

/// One run of the engine, from launch to quit: it steps the frames and owns the engine's systems. One exists at a
/// time, under a `Host`; destroying it leaves nothing behind.
class Runtime {
public:
    static constexpr int FramesPerSecond = 30;

    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    /// The one system of that type, an `Object` made on first use. At the end of the run every system gets `OnDestroy`,
    /// and then all are freed, the newest first.
    template <class System>
    static System& Get() {
        static const std::size_t index = NextSystemIndex();
        Runtime& runtime = Current();
        if (!runtime._systemsByIndex[index]) runtime.Add(index, std::make_unique<System>());
        return static_cast<System&>(*runtime._systemsByIndex[index]);
    }

    /// How a system takes part in the frame.
    static Event<>& On(Phase phase) { return Current()._phases[static_cast<std::size_t>(phase)]; }

    /// Runs one frame, unless paused. On a virtual clock the frame takes exactly 1/30 s.
    void Frame();
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }
    /// Runs the action at the start of the next frame. This is the one operation that other threads may call.
    void Post(std::function<void()> action);
    /// Frees what `Owned` handles have let go of. Only safe where no game code is running.
    void FreeDeleted();

    /// Raised with true on a pause and with false on the resume.
    Event<bool> OnPause;
    /// Raised once, after the last pause, when the player leaves.
    Event<> OnQuit;

private:
    friend class Time;
    friend struct DeleteAtEndOfFrame;
    static constexpr std::size_t MaxSystems = 64;

    static std::size_t NextSystemIndex();
    void Add(std::size_t index, std::unique_ptr<Object> system);
    void Run(Phase phase);
    void AdvanceTime();

    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> _phases;
    std::array<Object*, MaxSystems> _systemsByIndex{};
    std::vector<std::unique_ptr<Object>> _systems;
    std::vector<std::unique_ptr<Object>> _deleted;
    std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;
    bool _isPaused = false;

    double _launchTime;
    double _lastFrameTime;
    double _now = 0;
    double _fixedTime = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    std::int64_t _frame = 0;
};

/// The frame clock.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;
    static constexpr float MaxDelta = 1.0f / 3;

    /// Seconds since the last frame, capped and scaled; during a fixed step, `FixedDelta`.
    static float Delta() { return Runtime::Current()._delta; }
    static float UnscaledDelta() { return Runtime::Current()._unscaledDelta; }
    /// The sum of all frames' `Delta`.
    static double Now() { return Runtime::Current()._now; }
    static std::int64_t Frame() { return Runtime::Current()._frame; }
    /// Counts on while the game is paused.
    static double RealSinceStartup();
    static float Scale() { return Runtime::Current()._scale; }
    static void SetScale(float scale) { Runtime::Current()._scale = scale; }
};

}  // namespace Engine
