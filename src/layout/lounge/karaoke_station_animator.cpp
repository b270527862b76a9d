/*
 * Switches the stage on, starts the notes and has the cat sing one randomly drawn song after
 * another. The singing loop has no exit of its own, so it lasts until the routine is ended from
 * outside.
 */
#include "layout/lounge/karaoke_station_animator.h"

#include "engine/core/random.h"
#include "shell/app/audio_event.h"

namespace Purrlane {

REGISTER_COMPONENT(KaraokeStationAnimator);

void KaraokeStationAnimator::Fields(Archive& archive) {
    CatStationAnimator::Fields(archive);
    archive("notes", _musicNoteParticles);
}

void KaraokeStationAnimator::StartIdleAnimation() {
    if (_musicNoteParticles) _musicNoteParticles->Stop();
    PlayStation(_stationIdleAnimation, true);
}

AudioEvent KaraokeStationAnimator::GetAudioEventForSelected() const {
    return AudioEvent::Station_003_Selected;
}

Routine KaraokeStationAnimator::RunCatInteraction(std::shared_ptr<CatInstance> cat) {
    PutCatAtAnchor(cat, 0);
    FaceCat(cat, true);
    PlayStation(_stationActiveAnimation, true);
    if (_musicNoteParticles) _musicNoteParticles->Play();
    while (true) {
        const auto song = static_cast<std::size_t>(Random::Range(0, static_cast<int>(_catSingingAnimations.size())));
        // The wait lasts as long as PlayCatOnce returns, and only then is a new song drawn, which
        // may be the same one again.
        co_await Seconds(PlayCatOnce(cat, _catSingingAnimations[song]));
    }
}

}  // namespace Purrlane
