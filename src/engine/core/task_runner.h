#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace Engine {

/// Runs a routine that can be paused and that goes on while its owner is inactive. It still ends, silently, with its
/// owner. The runner is a handle: dropping it leaves the routine running.
class TaskRunner {
public:
    TaskRunner() = default;
    /// Starts at once. `onFinished(false)` comes when the routine ends by itself, which may be inside this call.
    TaskRunner(const Object* owner, Routine routine, Callback<bool> onFinished = {});

    /// Starts a routine that nobody needs to steer.
    static TaskRunner Run(const Object* owner, Routine routine) { return {owner, std::move(routine)}; }

    /// A wait that has begun goes on counting, and so does a routine whose handle is awaited.
    void Pause() const { SetPaused(true); }
    void Unpause() const { SetPaused(false); }
    /// With `callFinishedHandler`, a running task calls `onFinished(true)` at once.
    void Stop(bool callFinishedHandler = false) const;
    bool IsRunning() const { return _handle.IsRunning(); }
    /// To await the task.
    RoutineHandle Handle() const { return _handle; }

private:
    void SetPaused(bool isPaused) const;

    RoutineHandle _handle;
    Callback<bool> _onFinished;
};

}  // namespace Engine
