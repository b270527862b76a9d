#include "simulation/ai/ai_base.h"

#include "support/engine_test.h"

namespace Purrlane {
namespace {

/// Counts its steps, one a frame.
Routine Steps(std::shared_ptr<int> steps, int count) {
    for (int i = 0; i < count; ++i) {
        ++*steps;
        co_await NextFrame();
    }
}

Routine Blink(std::shared_ptr<int> steps) {
    ++*steps;
    co_return;
}

class AIBaseTest : public EngineTest {
protected:
    AIBase _ai;
    std::shared_ptr<int> _steps = std::make_shared<int>(0);
};

TEST_F(AIBaseTest, ATaskRunsItsFirstStepAtOnceAndLeavesTheListWhenItEnds) {
    const auto blink = _ai.RunTask(Blink(_steps));
    ASSERT_TRUE(blink);
    EXPECT_EQ(*_steps, 1);
    EXPECT_FALSE(blink->Task.IsRunning());
    EXPECT_EQ(_ai.TaskCount(), 0);

    _ai.RunTask(Steps(_steps, 3));
    EXPECT_EQ(_ai.TaskCount(), 1);
    Frames(3);
    EXPECT_EQ(*_steps, 4);
    EXPECT_EQ(_ai.TaskCount(), 0);
}

TEST_F(AIBaseTest, AStoppedTaskLeavesTheListOnlyWhenItIsToldSo) {
    int finished = 0;
    const auto quiet = _ai.RunTask(Steps(_steps, 10));
    const auto told = _ai.RunTask(Steps(_steps, 10));
    told->HandleTaskFinished.Subscribe(&_owner, [&finished] { ++finished; });
    quiet->StopTask(false);
    told->StopTask(true);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(_ai.TaskCount(), 1) << "the quiet one stays listed";
    // Pausing and resuming a stopped task does nothing to it.
    _ai.PauseAllTasks();
    _ai.ResumeAllTasks();
    Frames(2);
    EXPECT_EQ(*_steps, 2);
    _ai.StopAllTasks();
    EXPECT_EQ(_ai.TaskCount(), 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(AIBaseTest, PausedTasksGoOnFromWhereTheyStopped) {
    const auto walk = _ai.RunTask(Steps(_steps, 5));
    Frames(1);
    EXPECT_EQ(*_steps, 2);
    // The entity's body is gone, so a map switch pauses it whichever map is entered.
    _ai.OnMapContextSwitchLoadingScreenShown(MapID::Cafe);
    Frames(4);
    EXPECT_EQ(*_steps, 2);
    EXPECT_EQ(_ai.TaskCount(), 1);
    _ai.ResumeAllTasks();
    Frames(4);
    EXPECT_EQ(*_steps, 5);
    EXPECT_EQ(_ai.TaskCount(), 0);

    // When the body is destroyed every task ends without a word.
    int finished = 0;
    _ai.RunTask(Steps(_steps, 5))->HandleTaskFinished.Subscribe(&_owner, [&finished] { ++finished; });
    _ai.Unsubscribe();
    Frames(2);
    EXPECT_EQ(*_steps, 6);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(_ai.TaskCount(), 0);
    EXPECT_FALSE(_ai.PauseAI());
}

}  // namespace
}  // namespace Purrlane
