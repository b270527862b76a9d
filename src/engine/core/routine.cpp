/*
 * Runs coroutines as fibers, each a chain of frames in which the last one is resumed. The
 * scheduler polls its fibers twice a frame, and a poll that finds the wait over makes a step.
 * During the step the awaiters call back into `Suspend`, `SuspendOn`, `Enter` or `Leave`, which
 * set the next wait or change the chain. `_isDone` and `_isStepping` keep a fiber from being
 * resumed twice or freed while its code is running.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Engine {
namespace {

// Thirty frames of 1/30 s must make a second, whatever the rounding.
constexpr double TimeTolerance = 1e-4;

// Owns the fibers until they are done; handles and waiters hold only weak pointers.
class RoutineScheduler : public Object {
public:
    RoutineScheduler() {
        Runtime::On(Phase::Routines).Subscribe(this, [this] { Poll(false); });
        Runtime::On(Phase::EndOfFrame).Subscribe(this, [this] { Poll(true); });
    }

    void Add(std::shared_ptr<Fiber> fiber) { _fibers.push_back(std::move(fiber)); }

private:
    void Poll(bool isEndOfFrame) {
        // The count is taken first, so a fiber added during the poll is not polled until the next
        // one. The index stays valid when the vector grows.
        for (std::size_t i = 0, count = _fibers.size(); i < count; ++i) _fibers[i]->Poll(isEndOfFrame);
        std::erase_if(_fibers, [](const auto& fiber) { return fiber->IsDone(); });
    }

    std::vector<std::shared_ptr<Fiber>> _fibers;
};

}  // namespace

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

// Throws the child's error inside the awaiting frame, which can catch it there. A child that was
// cut off has no error, and its parent simply goes on.
void Routine::Promise::ChildAwaiter::await_resume() const {
    if (const auto& error = Child._frame.promise()._error) std::rethrow_exception(error);
}

bool RoutineHandle::IsRunning() const {
    const auto fiber = _fiber.lock();
    return fiber && !fiber->IsDone();
}

void RoutineHandle::Stop() const {
    if (const auto fiber = _fiber.lock()) fiber->Stop();
}

std::shared_ptr<Fiber> Fiber::Create(ObjectId owner, Routine routine) {
    auto fiber = std::make_shared<Fiber>();
    fiber->_owner = owner;
    fiber->_root = std::make_unique<Routine>(std::move(routine));
    // Only records the frame; a routine starts suspended, so nothing runs before `Start`.
    fiber->Enter(*fiber->_root);
    Runtime::Get<RoutineScheduler>().Add(fiber);
    return fiber;
}

void Fiber::Start() {
    DropDeadFrames();
    if (!_isDone) Step();
}

// A running coroutine must not be destroyed, so during a step this only sets the flag, and `Step`
// calls again afterwards. Resetting the root frees the nested frames too, because each child lives
// in the awaiter of its parent's frame.
void Fiber::Stop() {
    _isDone = true;
    if (_isStepping) return;
    _chain.clear();
    _wait = {};
    _root.reset();
}

void Fiber::Poll(bool isEndOfFrame) {
    if (_isDone || _isStepping) return;
    // The wait belonged to a frame that was cut. The empty one lets the parent go on at a
    // `Routines` poll.
    if (DropDeadFrames()) _wait = {};
    if (_isDone || IsPaused) return;
    bool isOver = false;
    // A condition that throws ends the routine.
    if (!Guard([&] { isOver = IsWaitOver(isEndOfFrame); })) Stop();
    if (isOver && !_isDone) Step();
}

// Cuts the chain at the first method of a destroyed object. The frame before it goes on as if that had returned.
bool Fiber::DropDeadFrames() {
    const auto dead = std::ranges::find_if(_chain, [](Routine::Frame frame) {
        const ObjectId self = frame.promise()._self;
        return self.IsSet() && !self.IsAlive();
    });
    const bool found = dead != _chain.end();
    _chain.erase(dead, _chain.end());
    if (_chain.empty() || !_owner.IsAlive()) Stop();
    return found;
}

// An end-of-frame wait can end in the frame in which it began; the others need a later frame.
// `Seconds` holds a deadline by now: one second begun at 2.0 is over at 3.0, and 2.99995 is near
// enough.
bool Fiber::IsWaitOver(bool isEndOfFrame) const {
    if (_wait.For == Wait::Kind::EndOfFrame) return isEndOfFrame;
    if (isEndOfFrame || Time::Frame() == _waitFrame) return false;
    switch (_wait.For) {
        case Wait::Kind::GameSeconds: return Time::Now() + TimeTolerance >= _wait.Seconds;
        case Wait::Kind::RealSeconds: return Time::RealSinceStartup() + TimeTolerance >= _wait.Seconds;
        case Wait::Kind::Condition: return _wait.Condition();
        default: return true;
    }
}

void Fiber::Step() {
    const auto self = shared_from_this();
    _wait = {};
    _isStepping = true;
    // Returns when a frame suspends without passing control on, so one step may run several frames
    // of the chain.
    _chain.back().resume();
    _isStepping = false;

    const bool wasStopped = _isDone;
    if (!wasStopped && !_chain.empty()) return;
    // Errors are collected before `Stop` destroys the frames that hold them. After a stop in
    // mid-step, a child's error is still in the chain, since its parent was not resumed to receive
    // it.
    std::exception_ptr error = _root->_frame.promise()._error;
    for (const Routine::Frame frame : _chain) {
        if (!error) error = frame.promise()._error;
    }
    Stop();
    if (error) Guard([&] { std::rethrow_exception(error); });
    // A stopped routine does not call `OnFinished`. Its waiters notice at their own next poll.
    if (wasStopped) return;

    if (OnFinished) Guard(std::exchange(OnFinished, {}));
    // Whoever awaits this routine's handle goes on in the same frame.
    for (const auto& weak : std::exchange(_waiters, {})) {
        // The waiter may have moved on to another kind of wait since it signed up.
        if (const auto waiter = weak.lock(); waiter && waiter->_wait.For == Wait::Kind::Condition) {
            // Matches no real frame number, so the rule of waiting at least one frame does not
            // hold the waiter back.
            waiter->_waitFrame = -1;
            waiter->Poll(false);
        }
    }
}

// The result goes to `await_suspend`: true stays suspended, false carries straight on. A stopped
// routine stays suspended so that `Step` can free it. Durations become deadlines here.
bool Fiber::Suspend(Wait wait) {
    if (_isDone) return true;
    if (wait.For == Wait::Kind::Condition && wait.Condition()) return false;
    if (wait.For == Wait::Kind::GameSeconds) wait.Seconds += Time::Now();
    if (wait.For == Wait::Kind::RealSeconds) wait.Seconds += Time::RealSinceStartup();
    _wait = std::move(wait);
    _waitFrame = Time::Frame();
    return true;
}

bool Fiber::SuspendOn(const RoutineHandle& other) {
    // Signing up only makes the wake-up prompt; the condition below would end the wait at a later
    // poll anyway.
    if (other.IsRunning()) other._fiber.lock()->_waiters.push_back(weak_from_this());
    return Suspend(Until([other] { return !other.IsRunning(); }));
}

// The handle returned is resumed next, and the no-op one gives control back to `Step`. A child
// whose object is already destroyed is skipped by resuming its parent at once. The root has no
// parent, so it is entered regardless.
std::coroutine_handle<> Fiber::Enter(Routine& child) {
    if (_isDone) return std::noop_coroutine();
    Routine::Promise& promise = child._frame.promise();
    if (!_chain.empty() && promise._self.IsSet() && !promise._self.IsAlive()) return _chain.back();
    promise._fiber = this;
    _chain.push_back(child._frame);
    return child._frame;
}

std::coroutine_handle<> Fiber::Leave() {
    // The frame stays in the chain, where `Step` looks for its error.
    if (_isDone) return std::noop_coroutine();
    _chain.pop_back();
    if (_chain.empty()) return std::noop_coroutine();
    return _chain.back();
}

}  // namespace Engine
