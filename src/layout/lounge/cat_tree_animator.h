#pragma once

#include <array>

#include "layout/lounge/cat_station_animator.h"

namespace Purrlane {

/// The cat tree: a cat naps at its foot, climbs into the den, walks out again or jumps up onto the roof. The tree
/// remembers where its last cat was, so the next cat's first move follows on from there.
class CatTreeAnimator : public CatStationAnimator {
public:
    enum Anchor : std::size_t { MainSpot = 0, InsideSpot = 1, RoofSpot = 2 };

    Routine RunCatInteraction(std::shared_ptr<CatInstance> cat) override;
    void StopCatInteraction() override;
    void StartIdleAnimation() override {}
    AudioEvent GetAudioEventForSelected() const override;

    bool OnRoof() const { return _onRoof; }
    bool Inside() const { return _inside; }

private:
    /// Up to the roof or down from it.
    Routine RunJumpAnimation(std::shared_ptr<CatInstance> cat, bool up);
    /// Into the den or out of it.
    Routine RunMoveOnFlatSurface(std::shared_ptr<CatInstance> cat, bool in);
    /// Moves the body along the line for `seconds`, arriving after `arrival` seconds.
    Routine Glide(std::shared_ptr<CatInstance> cat, Vec2 from, Vec2 to, float arrival, float seconds);
    void FallAsleep(const std::shared_ptr<CatInstance>& cat);

    const std::array<std::string, 3> _catSleepAnims{"Sleep_A", "Sleep_B", "Sleep_Back"};
    bool _onRoof = false;
    bool _inside = false;
};

}  // namespace Purrlane
