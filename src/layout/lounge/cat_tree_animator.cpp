/*
 * Moves a cat around a cat tree between a main spot, a roof and an inside spot, letting it sleep
 * between moves. `RunCatInteraction` loops without end and picks each move from `_onRoof` and
 * `_inside`; the jump and walk routines set those flags and share `Glide` for the movement. The
 * loop ends only when its routine is stopped from outside, as `StopCatInteraction` does.
 */
#include "layout/lounge/cat_tree_animator.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "shell/app/audio_event.h"

namespace Purrlane {
namespace {

constexpr float WalkSeconds = 1.3f;
/// A jump holds a little past its landing, so that the squash is seen.
constexpr float JumpHold = 1.1f;

}  // namespace

REGISTER_COMPONENT(CatTreeAnimator);

void CatTreeAnimator::StopCatInteraction() {
    // Stopping comes first, so that it cannot cut off a routine that the idle animation may start.
    StopAllRoutines();
    StartIdleAnimation();
}

AudioEvent CatTreeAnimator::GetAudioEventForSelected() const {
    return AudioEvent::Station_006_Selected;
}

// The cat is taken by value here and in the other routines, so that each suspended coroutine owns
// its pointer; a reference could dangle across a `co_await`.
Routine CatTreeAnimator::RunCatInteraction(std::shared_ptr<CatInstance> cat) {
    PutCatAtAnchor(cat, MainSpot);
    co_await Seconds(PlayCatOnce(cat, "Pair_Succes"));
    PlayCat(cat, "Sleep_Back", true);
    while (true) {
        co_await Seconds(Random::Range(5.0f, 10.0f));
        // The flags are the last cat's as well, so a newcomer at the foot may first jump down from the roof.
        if (_onRoof) {
            co_await RunJumpAnimation(cat, false);
        } else if (_inside) {
            co_await RunMoveOnFlatSurface(cat, false);
        } else if (Random::Value() < 0.5f) {
            co_await RunMoveOnFlatSurface(cat, true);
        } else {
            co_await RunJumpAnimation(cat, true);
        }
    }
}

Routine CatTreeAnimator::RunJumpAnimation(std::shared_ptr<CatInstance> cat, bool up) {
    // Set before the first wait, so a jump stopped halfway already counts as done.
    _onRoof = up;
    co_await Seconds(PlayCatOnce(cat, "Idle"));
    const float jump = PlayCatOnce(cat, up ? "Jump_Up" : "Jump_Down");
    QueueCat(cat, "Idle");
    const Vec2 start = CatPosition(cat);
    const Vec2 destination = AnchorPosition(up ? RoofSpot : MainSpot);
    FaceCat(cat, start.x > destination.x);
    // A jump of 1 second arrives at 1 second and holds its place until 1.1.
    co_await Glide(cat, start, destination, jump, JumpHold * jump);
    co_await Seconds(Random::Range(0.5f, 1.5f));
    FallAsleep(cat);
}

Routine CatTreeAnimator::RunMoveOnFlatSurface(std::shared_ptr<CatInstance> cat, bool in) {
    _inside = in;
    const Vec2 start = CatPosition(cat);
    const Vec2 destination = AnchorPosition(in ? InsideSpot : MainSpot);
    FaceCat(cat, start.x > destination.x);
    PlayCat(cat, "Walk", true);
    co_await Glide(cat, start, destination, WalkSeconds, WalkSeconds);
    FallAsleep(cat);
    co_await Seconds(Random::Range(0.5f, 1.5f));
}

Routine CatTreeAnimator::Glide(std::shared_ptr<CatInstance> cat, Vec2 from, Vec2 to, float arrival, float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The clamp keeps the cat at `to` during the hold, and the test avoids dividing by a zero
        // `arrival`.
        const float along = arrival > 0 ? std::clamp(elapsed / arrival, 0.0f, 1.0f) : 1.0f;
        PutCatAt(cat, from + (to - from) * along);
    }
    // Places the cat even when `seconds` is 0 and the loop never runs.
    PutCatAt(cat, to);
}

void CatTreeAnimator::FallAsleep(const std::shared_ptr<CatInstance>& cat) {
    PlayCat(cat, _catSleepAnims[static_cast<std::size_t>(Random::Range(0, 3))], true);
}

}  // namespace Purrlane
