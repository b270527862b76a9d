/*
 * Ties a fiber to a finish callback and steers it through a weak handle, so calls on an ended task
 * do nothing.
 */
#include "engine/core/task_runner.h"

namespace Engine {

TaskRunner::TaskRunner(const Object* owner, Routine routine, Callback<bool> onFinished) : _onFinished(onFinished) {
    const auto fiber = Fiber::Create(owner->Id(), std::move(routine));
    _handle = RoutineHandle(fiber);
    // Set before `Start`, whose first step may already finish the routine.
    fiber->OnFinished = [onFinished] { onFinished(false); };
    fiber->Start();
}

void TaskRunner::Stop(bool callFinishedHandler) const {
    if (!IsRunning()) return;
    _handle.Stop();
    if (callFinishedHandler) _onFinished(true);
}

void TaskRunner::SetPaused(bool isPaused) const {
    if (const auto fiber = _handle._fiber.lock()) fiber->IsPaused = isPaused;
}

}  // namespace Engine
