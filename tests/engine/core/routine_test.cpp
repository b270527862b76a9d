/*
 * Steps coroutines frame by frame and compares the trace they leave. Actor's routines append
 * characters to one string shared with the fixture, so the string shows both how far a routine
 * came and in what order. Routines are started through StartRoutine or wrapped in a TaskRunner,
 * and Frames then carries them on. The cases cover waiting, stopping, lost objects, exceptions and
 * pausing.
 */
#include "engine/core/routine.h"

#include "engine/core/task_runner.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Actor : Object {
    explicit Actor(std::string* trace) : Trace(*trace) {}

    // Writes its first number without waiting, so n steps take n - 1 frames: Count(4) ends after
    // 3.
    Routine Count(int steps) {
        for (int i = 1; i <= steps; ++i) {
            if (i > 1) co_await NextFrame();
            Trace += std::to_string(i);
        }
    }
    // Brackets what it awaits: a missing closing bracket in the trace means that the outer routine
    // never went on.
    template <class Awaited>
    Routine Around(Awaited awaited) {
        Trace += "(";
        co_await std::move(awaited);
        Trace += ")";
    }
    // Stopping does not cut the routine off on the spot: it runs on to its next wait or its end.
    // The string is long enough to live on the heap as a rule, so reading it afterwards shows that
    // the locals are still there.
    Routine StopAfterAFrame(bool waitAgain) {
        const std::string local(40, 'x');
        co_await NextFrame();
        StopAllRoutines();
        Trace += local.front();
        if (!waitAgain) co_return;
        co_await NextFrame();
        Trace += "never";
    }
    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("hairball");
    }

    std::string& Trace;
};

struct RoutineTest : EngineTest {
    std::string _trace;
    Actor _actor{&_trace};
};

TEST_F(RoutineTest, IsInertUntilStartedAndTakesItsFirstStepInTheCall) {
    Routine routine = _actor.Count(2);
    Frames();
    EXPECT_EQ(_trace, "");
    const RoutineHandle handle = _actor.StartRoutine(std::move(routine));
    EXPECT_EQ(_trace, "1");
    EXPECT_TRUE(handle.IsRunning());
    Frames();
    EXPECT_EQ(_trace, "12");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(_actor.StartRoutine(_actor.Count(1)).IsRunning());
}

TEST_F(RoutineTest, OneStartedDuringAFrameWaitsForTheNext) {
    // The handler runs within a frame. The routine writes 1 in the call, and its 2 must not follow
    // in that same frame.
    Runtime::On(Phase::Update).Subscribe(&_owner, [this] {
        if (_trace.empty()) _actor.StartRoutine(_actor.Count(2));
    });
    Frames();
    EXPECT_EQ(_trace, "1");
}

TEST_F(RoutineTest, WaitsLastAsLongAsTheySay) {
    const auto framesTaken = [this](auto awaited) {
        const RoutineHandle handle = _actor.StartRoutine(_actor.Around(std::move(awaited)));
        int frames = 0;
        // The limit of 99 turns a wait that never ends into a failed comparison instead of a hang.
        for (; handle.IsRunning() && frames < 99; ++frames) Frames();
        return frames;
    };
    // A test frame is a thirtieth of a second. At half scale a game second therefore takes 60
    // frames, while a real one still takes 30. Seconds(0) waits one frame all the same, but a
    // condition that already holds waits for none.
    EXPECT_EQ(framesTaken(Seconds(1)), 30);
    EXPECT_EQ(framesTaken(Seconds(0)), 1);
    EXPECT_EQ(framesTaken(EndOfFrame()), 1);
    EXPECT_EQ(framesTaken(Until([] { return true; })), 0);
    EXPECT_EQ(framesTaken(Until([end = Time::Frame() + 5] { return Time::Frame() >= end; })), 5);
    EXPECT_EQ(framesTaken(RoutineHandle()), 0);
    EXPECT_EQ(framesTaken(_actor.Count(4)), 3);
    EXPECT_EQ(framesTaken(_actor.StartRoutine(_actor.Count(4))), 3);
    Time::SetScale(0.5f);
    EXPECT_EQ(framesTaken(Seconds(1)), 60);
    EXPECT_EQ(framesTaken(RealSeconds(1)), 30);
}

TEST_F(RoutineTest, OneThatStopsItselfOrItsParentRunsOnToItsNextWait) {
    for (const bool waitAgain : {true, false}) {
        _trace.clear();
        _actor.StartRoutine(_actor.Around(_actor.StopAfterAFrame(waitAgain)));
        Frames(3);
        // No closing bracket in either case: StopAllRoutines ends the outer routine too, even when
        // the inner one returns normally.
        EXPECT_EQ(_trace, "(x");
    }
}

TEST_F(RoutineTest, AMethodEndsWithItsObjectAndWhoeverAwaitedItGoesOn) {
    auto other = std::make_unique<Actor>(&_trace);
    _actor.StartRoutine(_actor.Around(other->Around(other->Count(9))));
    const TaskRunner task(&_actor, other->Count(9));
    Routine unstarted = other->Count(9);
    other.reset();
    // Starting a routine whose object has gone does nothing, so the trace gains no third 1.
    _actor.StartRoutine(std::move(unstarted));
    Frames(2);
    // Both brackets open and the two counts write 1 each. Then only the outer routine, which
    // belongs to the surviving actor, closes its bracket.
    EXPECT_EQ(_trace, "((11)");
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutineAndIsLoggedOnce) {
    _actor.StartRoutine(_actor.Around(_actor.Throw()));
    _actor.StartRoutine(_actor.Count(3));
    Frames(3);
    EXPECT_EQ(_trace, "(123");
    // The exception passes through two routines but gives one error, and the count started beside
    // them still reaches 3.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("hairball")));
}

TEST_F(RoutineTest, ATaskPausesResumesAndReportsItsEndOnce) {
    std::vector<bool> notices;
    const Callback<bool> onFinished(&_owner, [&](bool isManual) { notices.push_back(isManual); });
    const TaskRunner task(&_actor, _actor.Count(3), onFinished);
    task.Pause();
    // Does not reach the task, which still counts to 3 once it is unpaused.
    _actor.StopAllRoutines();
    Frames(5);
    EXPECT_EQ(_trace, "1");
    task.Unpause();
    Frames(2);
    // The task has already ended by itself, so this late stop adds no second notice.
    task.Stop(true);
    EXPECT_EQ(_trace, "123");
    EXPECT_THAT(notices, ElementsAre(false));

    TaskRunner(&_actor, _actor.Count(1), onFinished);  // NOLINT(bugprone-unused-raii): a dropped handle runs on.
    TaskRunner(&_actor, _actor.Count(5), onFinished).Stop(false);
    TaskRunner(&_actor, _actor.Count(5), onFinished).Stop(true);
    Frames(9);
    EXPECT_THAT(notices, ElementsAre(false, false, true));
}

}  // namespace
}  // namespace Engine
