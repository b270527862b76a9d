#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Engine {

/// What a routine is waiting for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, GameSeconds, RealSeconds, Condition, EndOfFrame };

    Kind For = Kind::Frame;
    double Seconds = 0;
    std::function<bool()> Condition;
};

inline Wait NextFrame() {
    return {};
}
/// Game time, and at least one frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
/// Time that is neither scaled nor capped and that goes on while the game is paused.
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Tested once a frame. There is no wait when the condition already holds.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
inline Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}
/// After the frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A started routine. It may be kept, copied and awaited for as long as one likes.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : _fiber(std::move(fiber)) {}

    bool IsRunning() const;
    /// A routine that is in the middle of a step runs on to its next wait.
    void Stop() const;

private:
    friend class Fiber;
    friend class TaskRunner;
    std::weak_ptr<Fiber> _fiber;
};

/// A coroutine that runs a step a frame; inert until it is started (`Object::StartRoutine`, `TaskRunner`) or awaited.
/// It can await a `Wait`, a `RoutineHandle`, anything with `IsDone()` (a tween, a scene load) or another `Routine`,
/// which then stops and pauses with it.
///
/// A routine that is a method of an `Object` never outlives that object, whoever runs it: it ends, and the routine
/// that awaited it goes on.
class [[nodiscard]] Routine {
public:
    class Promise;
    using Frame = std::coroutine_handle<Promise>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine();

private:
    friend class Fiber;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A routine at work: the chain of coroutine frames from the started one to the one that waits. Only the engine uses
/// it.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    static std::shared_ptr<Fiber> Create(ObjectId owner, Routine routine);

    void Start();
    void Stop();
    /// Runs the next step if the wait is over.
    void Poll(bool isEndOfFrame);
    bool IsDone() const { return _isDone; }

    bool IsPaused = false;
    /// Called when the routine ends by itself.
    std::function<void()> OnFinished;

private:
    friend class Routine;

    bool Suspend(Wait wait);
    bool SuspendOn(const RoutineHandle& other);
    std::coroutine_handle<> Enter(Routine& child);
    std::coroutine_handle<> Leave();
    bool DropDeadFrames();
    bool IsWaitOver(bool isEndOfFrame) const;
    void Step();

    ObjectId _owner;
    std::unique_ptr<Routine> _root;
    std::vector<Routine::Frame> _chain;
    std::vector<std::weak_ptr<Fiber>> _waiters;
    Wait _wait;
    std::int64_t _waitFrame = 0;
    bool _isStepping = false;
    bool _isDone = false;
};

class Routine::Promise {
    struct WaitAwaiter : std::suspend_always {
        Wait What;
        bool await_suspend(Frame frame) { return frame.promise()._fiber->Suspend(std::move(What)); }
    };
    struct HandleAwaiter : std::suspend_always {
        RoutineHandle Other;
        bool await_suspend(Frame frame) { return frame.promise()._fiber->SuspendOn(Other); }
    };
    struct ChildAwaiter : std::suspend_always {
        Routine Child;
        std::coroutine_handle<> await_suspend(Frame frame) { return frame.promise()._fiber->Enter(Child); }
        void await_resume() const;
    };
    struct FinalAwaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise()._fiber->Leave(); }
    };

public:
    Promise() = default;
    template <class Self, class... Rest>
        requires std::is_convertible_v<Self*, const Object*>
    explicit Promise(Self& self, Rest&...) : _self(static_cast<const Object&>(self).Id()) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) { return {{}, std::move(wait)}; }
    HandleAwaiter await_transform(RoutineHandle handle) { return {{}, std::move(handle)}; }
    ChildAwaiter await_transform(Routine child) { return {{}, std::move(child)}; }
    template <class Operation>
        requires requires(const Operation& operation) { operation.IsDone(); }
    WaitAwaiter await_transform(Operation operation) {
        return {{}, Until([operation = std::move(operation)] { return operation.IsDone(); })};
    }

private:
    friend class Fiber;

    Fiber* _fiber = nullptr;
    ObjectId _self;
    std::exception_ptr _error;
};

namespace Detail {
template <class T>
constexpr bool IsBorrowed = std::is_reference_v<T> || std::is_same_v<T, std::string_view>;
}

}  // namespace Engine

template <>
struct std::coroutine_traits<Engine::Routine> {
    using promise_type = Engine::Routine::Promise;
};

template <class First, class... Rest>
struct std::coroutine_traits<Engine::Routine, First, Rest...> {
    static_assert(!(Engine::Detail::IsBorrowed<Rest> || ...), "A routine outlives its call: take arguments by value");
    using promise_type = Engine::Routine::Promise;
};
