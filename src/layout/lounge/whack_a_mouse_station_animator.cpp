/*
 * Plays an endless round of pops and whacks on the station and the cat, with random pauses between
 * them. The routine has no exit of its own and the stop method does nothing, so whoever runs it
 * has to end it.
 */
#include "layout/lounge/whack_a_mouse_station_animator.h"

#include "engine/core/random.h"
#include "shell/app/audio_event.h"

namespace Purrlane {

REGISTER_COMPONENT(WhackAMouseStationAnimator);

void WhackAMouseStationAnimator::StartIdleAnimation() {
    PlayStation(_stationIdleAnimation, true);
}

AudioEvent WhackAMouseStationAnimator::GetAudioEventForSelected() const {
    return AudioEvent::Station_002_Selected;
}

Routine WhackAMouseStationAnimator::RunCatInteraction(std::shared_ptr<CatInstance> cat) {
    PutCatAtAnchor(cat, 0);
    PlayCat(cat, _catIdleAnimation, true);
    FaceCat(cat, true);
    while (true) {
        co_await Seconds(Random::Range(0.1f, 5.0f));
        // One index serves both arrays, so their entries must keep the same order: 1 is "Middle"
        // for the station and for the cat.
        const auto mouse = static_cast<std::size_t>(Random::Range(0, static_cast<int>(_stationAnimations.size())));
        PlayStation(_stationAnimations[mouse], false);
        QueueStation(_stationIdleAnimation, true);
        // The cat needs a moment to see which hole it was.
        co_await Seconds(Random::Range(0.0f, 0.2f));
        PlayCat(cat, _catWhackAnimations[mouse], false);
        QueueCat(cat, _catIdleAnimation);
    }
}

}  // namespace Purrlane
