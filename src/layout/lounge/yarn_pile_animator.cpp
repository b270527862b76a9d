/*
 * Alternates between a pop-up, in which the cat shows itself in a randomly chosen pose, and a
 * stretch in which it is hidden and only the yarn moves. The main routine awaits each pop-up to
 * its end, so the two phases never overlap. It loops until its runner ends it.
 */
#include "layout/lounge/yarn_pile_animator.h"

#include "engine/core/random.h"
#include "shell/app/audio_event.h"

namespace Purrlane {
namespace {

/// The cat is put in place just before its dive ends, so that the cut does not show.
constexpr float EnterLead = 0.05f;

}  // namespace

REGISTER_COMPONENT(YarnPileAnimator);

void YarnPileAnimator::StartIdleAnimation() {
    PlayStation(_stationIdleAnimation, true);
}

// Only the yarn is handled here: the cat's body stays wherever the routine last put it.
void YarnPileAnimator::StopCatInteraction() {
    Stir();
}

AudioEvent YarnPileAnimator::GetAudioEventForSelected() const {
    return AudioEvent::Station_004_Selected;
}

void YarnPileAnimator::Stir() {
    PlayStation(_stationMovementAnimation, false);
    QueueStation(_stationIdleAnimation, true);
}

Routine YarnPileAnimator::RunCatInteraction(std::shared_ptr<CatInstance> cat) {
    while (true) {
        const auto group = static_cast<std::size_t>(Random::Range(0, static_cast<int>(_catAnimationGroups.size())));
        co_await PopUp(cat, _catAnimationGroups[group]);
        co_await Seconds(Random::Range(1.0f, 9.0f));
        const int stirs = Random::Range(2, 5);
        for (int stir = 0; stir < stirs; ++stir) {
            Stir();
            co_await Seconds(Random::Range(1.5f, 3.0f));
        }
    }
}

// The group is taken by value because the routine keeps using it after its waits, when a caller's
// string could be gone.
Routine YarnPileAnimator::PopUp(std::shared_ptr<CatInstance> cat, std::string group) {
    FaceCat(cat, Random::Value() < 0.5f);
    Stir();
    const std::string pose = _catAnimationFolder + group;
    const float enter = PlayCatOnce(cat, pose + _suffixEnter);
    PutCatAtAnchor(cat, 0);
    co_await Seconds(enter - EnterLead);
    // "Meow" plays once and lasts as long as its clip; the other poses loop for a random 3 to 11
    // seconds.
    if (group == "Meow") {
        co_await Seconds(PlayCatOnce(cat, pose));
    } else {
        PlayCat(cat, pose, true);
        co_await Seconds(Random::Range(3.0f, 11.0f));
    }
    Stir();
    co_await Seconds(PlayCatOnce(cat, pose + _suffixExit));
    PutCatAt(cat, HiddenPosition);
}

}  // namespace Purrlane
