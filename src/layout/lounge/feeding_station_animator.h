#pragma once

#include <array>

#include "layout/lounge/cat_station_animator.h"

namespace Purrlane {

/// The feeding bowls: a cat eats from the food bowl, drinks from the water bowl and now and then lolls about full.
/// A second skeleton shows the crumbs and splashes over the cat, and is parked far away while nobody eats or drinks.
class FeedingStationAnimator : public CatStationAnimator {
public:
    static constexpr float ChanceToChill = 0.2f;
    static constexpr float ChanceToDawdle = 0.3f;
    static constexpr float ChanceToEmptyHalf = 0.2f;
    static constexpr float ChanceToLookUp = 0.2f;
    /// The effect is drawn this far in front of the cat.
    static constexpr int EffectSortingOffset = 15;
    static inline const Vec2 OffPosition{1000, 1000};

    void Fields(Archive& archive) override;
    void SetupSkeleton() override;
    Routine RunCatInteraction(std::shared_ptr<CatInstance> cat) override;
    void StopCatInteraction() override;
    void StartIdleAnimation() override;
    AudioEvent GetAudioEventForSelected() const override;

    /// The food and water effect.
    Ref<Rig> EffectAnimation;

protected:
    /// The effect keeps over the cat whenever the station sorts again.
    void OnStationRenderOrderRefreshed() override;

private:
    Routine Eat(std::shared_ptr<CatInstance> cat);
    Routine Drink(std::shared_ptr<CatInstance> cat);
    Routine Chill(std::shared_ptr<CatInstance> cat);
    /// The cat turns to a bowl and sometimes dawdles before it bends down.
    Routine TurnToBowl(std::shared_ptr<CatInstance> cat, bool faceLeft);
    void ShowEffect(const std::string& animation);
    void ParkEffect();

    const std::array<std::string, 3> _stationFullnessAnimations{"Empty", "Half", "Full"};
    const std::array<std::string, 2> _catSuffixTicks{"_Tick", "_Tick_2"};
    Vec2 _onPosition{};
    Vec2 _offPosition = OffPosition;
    bool _onPositionRead = false;
};

}  // namespace Purrlane
