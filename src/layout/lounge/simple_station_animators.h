#pragma once

#include <array>

#include "layout/lounge/cat_station_animator.h"

namespace Purrlane {

/// The yoga mat: the cat runs through its stretches, holding each a few seconds.
class YogaStationAnimator : public CatStationAnimator {
public:
    Routine RunCatInteraction(std::shared_ptr<CatInstance> cat) override;
    void StopCatInteraction() override {}
    void StartIdleAnimation() override {}
    AudioEvent GetAudioEventForSelected() const override;

private:
    const std::array<std::string, 5> _yogaStationAnimations{"Yoga_Station/Stretch_1", "Yoga_Station/Stretch_2",
                                                            "Yoga_Station/Stretch_3", "Yoga_Station/Stretch_4",
                                                            "Yoga_Station/Stretch_5"};
};

/// A station that has no scene of its own yet: the cat sits on it for its turn.
class PlaceholderStationAnimator : public CatStationAnimator {
public:
    Routine RunCatInteraction(std::shared_ptr<CatInstance> cat) override;
    void StopCatInteraction() override {}
    void StartIdleAnimation() override {}
    AudioEvent GetAudioEventForSelected() const override;
};

}  // namespace Purrlane
