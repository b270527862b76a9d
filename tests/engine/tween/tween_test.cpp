/*
 * Runs tweens and sequences on a node called Ball and checks where it lands and which callbacks
 * are heard. Callbacks append marks to a shared trace, so its text shows both their order and any
 * that should have stayed silent. Time moves only when a test steps frames or runs for some
 * seconds.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

struct TweenTest : EngineTest {
    Ref<Node> _node = Node::Create("Ball");
    std::string _trace;
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        float previous = Evaluate(ease, 0);
        EXPECT_EQ(previous, 0);
        for (int i = 1; i <= 2000; ++i) {
            const float value = Evaluate(ease, i / 2000.0f);
            // With steps of 1/2000, the bound allows a steep curve but catches a break between the
            // pieces of an ease.
            ASSERT_NEAR(value, previous, 0.04) << EnumName(ease) << " at " << i;
            previous = value;
        }
        EXPECT_EQ(previous, 1);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    // OutBack overshoots: 1 - 2.70158 * 0.42^3 + 1.70158 * 0.42^2 is about 1.1.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-3);
}

TEST_F(TweenTest, ReadsItsStartLateOutlivesDeactivationAndLandsExactly) {
    const Tween tween = Tween::MoveX(_node, 0.3f, 1).Delay(0.5f).OnComplete(&_owner, [this] { _trace += "done"; });
    RunFor(0.4f);
    // Still inside the delay, so the tween must start from -0.1 and not from the place the node
    // had when the tween was made.
    _node->SetPosition({-0.1f, 7});
    _node->SetActive(false);
    RunFor(0.6f);
    // Half of the move has passed and the ease is at 0.75 there: -0.1 + 0.4 * 0.75 = 0.2.
    EXPECT_NEAR(_node->Position().x, 0.2f, 1e-4);
    RunFor(0.5f);
    EXPECT_TRUE(tween.IsDone());
    EXPECT_EQ(_node->Position(), Vec2(0.3f, 7));
    EXPECT_EQ(_trace, "done");

    std::int64_t count = 0;
    // The target is 2^53 + 1, which a double cannot hold, so the last value must be given as the
    // integer itself. Even with no duration, the setter waits for the next frame.
    Tween::Between<std::int64_t>(&_owner, 0, 9007199254740993, 0, [&](std::int64_t value) { count = value; });
    EXPECT_EQ(count, 0);
    Frames();
    EXPECT_EQ(count, 9007199254740993);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOnKillButCompletesOnRequest) {
    const auto start = [this](const char* mark) {
        return Tween::Scale(_node, 2, 1).OnComplete(&_owner, [this, mark] { _trace += mark; });
    };
    start("killed");
    Tween::KillAll(_node);
    start("completed").Complete();
    EXPECT_EQ(_node->Scale(), Vec2(2));
    const Tween orphan = start("orphan");
    Destroy(_node);
    RunFor(2);
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_EQ(_trace, "completed");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderThroughLoopsAndLostMembers) {
    const Ref<Node> doomed = Node::Create("Doomed");
    const auto note = [this](const char* mark) {
        // The position is read when the callback runs, not when it is made.
        return [this, mark] { _trace += Format("{0}{1:0.#} ", mark, _node->Position().x); };
    };
    const Tween sequence = Sequence(&_owner)
                               .AppendCallback(note("a"))
                               .Append(Tween::MoveX(_node, 1, 0.25f))
                               .Join(Tween::MoveY(doomed, 1, 0.5f))
                               .AppendCallback(note("b"))
                               .AppendInterval(0.25f)
                               .Append(Tween::MoveX(_node, 3, 0.25f).OnComplete(&_owner, note("c")))
                               .Loops(2)
                               .OnComplete(&_owner, note("end"));
    // The joined tween loses its target but keeps its half second. A loop is then 0.5 + 0.25 +
    // 0.25 = 1 second, and two loops take 60 frames; without it they would take 45.
    Destroy(doomed);
    Frames(59);
    EXPECT_FALSE(sequence.IsDone());
    Frames();
    EXPECT_EQ(_trace, "a0 b1 c3 a0 b1 c3 end3 ");
}

TEST_F(TweenTest, YoyosPunchesAndShakesComeHome) {
    _node->SetPosition({1, 1});
    for (const auto& start :
         std::vector<std::function<Tween()>>{[&] { return Tween::MoveX(_node, 5, 0.5f).Loops(2, LoopType::Yoyo); },
                                             [&] {
                                                 return Sequence(&_owner)
                                                     .Append(Tween::MoveX(_node, 2, 0.2f))
                                                     .Append(Tween::MoveX(_node, 4, 0.3f))
                                                     .Loops(2, LoopType::Yoyo);
                                             },
                                             [&] { return Tween::PunchPosition(_node, {2, 0}, 1); },
                                             [&] { return Tween::ShakePosition(_node, {2, 2}, 1); },
                                             [&] { return Tween::MoveX(_node, 9, 1).From(); }}) {
        float farthest = 0;
        // The callback refers to a variable of this pass, so the tween must be over before the
        // pass ends. The tweens in the list each last one second in all, loops included.
        start().OnUpdate(&_owner, [&] { farthest = std::max(farthest, glm::distance(_node->Position(), Vec2(1))); });
        RunFor(1);
        EXPECT_GT(farthest, 1.5f);
        EXPECT_EQ(_node->Position(), Vec2(1));
    }
}

}  // namespace
}  // namespace Engine
