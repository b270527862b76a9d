#pragma once

#include <array>

#include "layout/lounge/cat_station_animator.h"

namespace Purrlane {

/// Whack-a-mouse: toy mice pop out of three holes at random and the cat bops whichever comes up. Each pop has the
/// station's "Off" queued behind it, so the station falls back to rest by itself.
class WhackAMouseStationAnimator : public CatStationAnimator {
public:
    Routine RunCatInteraction(std::shared_ptr<CatInstance> cat) override;
    void StopCatInteraction() override {}
    void StartIdleAnimation() override;
    AudioEvent GetAudioEventForSelected() const override;

private:
    const std::string _stationIdleAnimation = "Off";
    const std::array<std::string, 3> _stationAnimations{"Left", "Middle", "Right"};
    const std::array<std::string, 3> _catWhackAnimations{
        "Whack A Mouse/Whack_A_Mouse_Left", "Whack A Mouse/Whack_A_Mouse_Middle", "Whack A Mouse/Whack_A_Mouse_Right"};
    const std::string _catIdleAnimation = "Whack A Mouse/Whack_A_Mouse_Idle";
};

}  // namespace Purrlane
