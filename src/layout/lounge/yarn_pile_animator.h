#pragma once

#include <array>

#include "layout/lounge/cat_station_animator.h"

namespace Purrlane {

/// The yarn basket: the cat dives in, pops up determined, sleepy, idle or meowing, dives under again and stays out
/// of sight a while, and the yarn stirs each time it moves.
class YarnPileAnimator : public CatStationAnimator {
public:
    /// Where the cat's body waits, out of sight, while it is under the yarn.
    static inline const Vec2 HiddenPosition{-100, 100};

    Routine RunCatInteraction(std::shared_ptr<CatInstance> cat) override;
    void StopCatInteraction() override;
    void StartIdleAnimation() override;
    AudioEvent GetAudioEventForSelected() const override;

    /// One pop-up of a group: into the yarn, the group's pose, back under.
    Routine PopUp(std::shared_ptr<CatInstance> cat, std::string group);

private:
    void Stir();

    const std::string _stationIdleAnimation = "Idle";
    const std::string _stationMovementAnimation = "Movement";
    const std::string _catAnimationFolder = "Yarn Basket/";
    const std::array<std::string, 4> _catAnimationGroups{"Determined", "Idle", "Meow", "Sleep"};
    const std::string _suffixEnter = "_Enter";
    const std::string _suffixExit = "_Exit";
};

}  // namespace Purrlane
