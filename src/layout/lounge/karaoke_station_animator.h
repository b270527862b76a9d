#pragma once

#include <array>

#include "engine/render/particle_system.h"
#include "layout/lounge/cat_station_animator.h"

namespace Purrlane {

/// The karaoke stage: while a cat sings, the speaker lights up and music notes drift off it.
class KaraokeStationAnimator : public CatStationAnimator {
public:
    void Fields(Archive& archive) override;
    Routine RunCatInteraction(std::shared_ptr<CatInstance> cat) override;
    void StopCatInteraction() override { StartIdleAnimation(); }
    void StartIdleAnimation() override;
    AudioEvent GetAudioEventForSelected() const override;

    Ref<ParticleSystem> _musicNoteParticles;

private:
    const std::string _stationIdleAnimation = "Off";
    const std::string _stationActiveAnimation = "On";
    const std::array<std::string, 3> _catSingingAnimations{"Karaoke/Karaoke_Sing_1", "Karaoke/Karaoke_Sing_2",
                                                           "Karaoke/Karaoke_Sing_3"};
};

}  // namespace Purrlane
