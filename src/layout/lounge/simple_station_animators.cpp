/*
 * Gives two stations their cat routines: one plays random stretches at an anchor, the other a
 * single sitting animation at the station's own position. Neither routine ends by itself and
 * StopCatInteraction is empty, so the runner has to stop them.
 */
#include "layout/lounge/simple_station_animators.h"

#include "engine/core/random.h"
#include "shell/app/audio_event.h"

namespace Purrlane {

REGISTER_COMPONENT(YogaStationAnimator);
REGISTER_COMPONENT(PlaceholderStationAnimator);

AudioEvent YogaStationAnimator::GetAudioEventForSelected() const {
    return AudioEvent::Station_005_Selected;
}

Routine YogaStationAnimator::RunCatInteraction(std::shared_ptr<CatInstance> cat) {
    PutCatAtAnchor(cat, 0);
    FaceCat(cat, Random::Value() < 0.5f);
    while (true) {
        // Must give an index from 0 to 4; the same stretch may come up twice running.
        const auto stretch =
            static_cast<std::size_t>(Random::Range(0, static_cast<int>(_yogaStationAnimations.size())));
        PlayCat(cat, _yogaStationAnimations[stretch], true);
        co_await Seconds(Random::Range(3.0f, 5.0f));
    }
}

AudioEvent PlaceholderStationAnimator::GetAudioEventForSelected() const {
    return AudioEvent::NONE;
}

Routine PlaceholderStationAnimator::RunCatInteraction(std::shared_ptr<CatInstance> cat) {
    PutCatAt(cat, GetNode().Position());
    PlayCat(cat, "Sit_Idle", true);
    while (true) co_await NextFrame();
}

}  // namespace Purrlane
