/*
 * Drives a run frame by frame: it advances the clock, runs posted actions, raises the phases in
 * order and then frees what was let go. `current` points to the one live runtime, through which
 * the static accessors work. Systems are owned in order of creation and looked up by index.
 * Released objects gather in `_deleted` until `FreeDeleted` takes them.
 */
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/host.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

}  // namespace

void DeleteAtEndOfFrame::operator()(Object* object) const {
    std::unique_ptr<Object> owned(object);
    // Without a runtime the object is freed right here, with no `OnDestroy`.
    if (current) current->_deleted.push_back(std::move(owned));
}

Runtime::Runtime() : _launchTime(Host::Current().MonotonicSeconds()), _lastFrameTime(_launchTime) {
    if (current) throw std::logic_error("There is a runtime already");
    current = this;
}

Runtime::~Runtime() {
    // Saying goodbye can wake a system that was not there yet, so the list is walked by index.
    for (std::size_t i = 0; i < _systems.size(); ++i) Guard([&] { _systems[i]->OnDestroy(); });
    // Freeing a system can release more objects or create another system, so both lists are
    // checked again on each pass. The system leaves the list and its slot before its destructor
    // runs at the end of the pass.
    do {
        FreeDeleted();
        if (_systems.empty()) break;
        const std::unique_ptr<Object> system = std::move(_systems.back());
        _systems.pop_back();
        *std::ranges::find(_systemsByIndex, system.get()) = nullptr;
    } while (true);
    // Comes last, since the steps above may still call `Current`.
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("The engine is not running");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

// Indexes belong to the process, not to a run, so a later runtime uses the same ones.
std::size_t Runtime::NextSystemIndex() {
    static std::size_t count = 0;
    if (count == MaxSystems) throw std::logic_error("Too many kinds of system");
    return count++;
}

void Runtime::Add(std::size_t index, std::unique_ptr<Object> system) {
    _systemsByIndex[index] = system.get();
    _systems.push_back(std::move(system));
}

void Runtime::Frame() {
    if (_isPaused) return;
    AdvanceTime();

    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(_postMutex);
        // The actions run after the lock is released, so one may call `Post` itself; that action
        // waits for the next frame.
        posted.swap(_posted);
    }
    for (const auto& action : posted) Guard(action);

    for (const Phase phase : {Phase::Network, Phase::SceneLoading, Phase::Start}) Run(phase);
    // `Time::Delta` reads as the fixed step while the loop runs.
    const float frameDelta = std::exchange(_delta, Time::FixedDelta);
    // Time left over is carried to the next frame. At 1/30 s a frame, the first frame makes one
    // step (to 0.02) and the second makes two (to 0.06).
    for (; _fixedTime + Time::FixedDelta <= _now; _fixedTime += Time::FixedDelta) {
        Run(Phase::FixedUpdate);
        Run(Phase::Physics);
    }
    _delta = frameDelta;
    // `Start` comes round again, so that nothing made during the frame is updated or drawn before it has started.
    for (const Phase phase : {Phase::Input, Phase::Start, Phase::Tick, Phase::Update, Phase::Routines, Phase::Tweens,
                              Phase::Start, Phase::Animation, Phase::LateUpdate, Phase::Start, Phase::Layout,
                              Phase::Draw, Phase::EndOfFrame, Phase::Destruction}) {
        Run(phase);
    }
    FreeDeleted();
}

void Runtime::AdvanceTime() {
    Host& host = Host::Current();
    constexpr double frameSeconds = 1.0 / FramesPerSecond;
    if (host.IsVirtual()) host.Advance(frameSeconds);
    const double now = host.MonotonicSeconds();
    const double elapsed = host.IsVirtual() ? frameSeconds : now - _lastFrameTime;
    _lastFrameTime = now;
    // The cap comes before the scale. After a two-second gap the frame counts as 1/3 s, or 2/3 s
    // of game time at scale 2. This also absorbs a pause, during which `_lastFrameTime` stands
    // still.
    _unscaledDelta = std::min(static_cast<float>(elapsed), Time::MaxDelta);
    _delta = _unscaledDelta * _scale;
    _now += _delta;
    ++_frame;
}

void Runtime::Run(Phase phase) {
    Guard([&] { _phases[static_cast<std::size_t>(phase)].Raise(); });
}

void Runtime::FreeDeleted() {
    // `OnDestroy` and destructors may release more objects, hence the loop. Each batch hears
    // `OnDestroy` in full before any of it is freed.
    while (!_deleted.empty()) {
        const auto objects = std::exchange(_deleted, {});
        for (const auto& object : objects) Guard([&] { object->OnDestroy(); });
    }
}

void Runtime::SetPaused(bool isPaused) {
    // Setting the same state again raises nothing.
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    Guard([&] { OnPause.Raise(isPaused); });
}

void Runtime::Post(std::function<void()> action) {
    const std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(action));
}

double Time::RealSinceStartup() {
    // Reads the host's clock at the call, not the time at which the frame began.
    return Host::Current().MonotonicSeconds() - Runtime::Current()._launchTime;
}

}  // namespace Engine
