#pragma once

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Purrlane {

/// The cat heart that floats over a station while hearts wait there, trembling to be tapped.
class StationCatHeartButtonBehaviour : public InteractableBehaviour {
public:
    using OnCatHeartButtonTappedHandler = Event<>;

    void OnTapEnd(PointerEvent& event) override;

    OnCatHeartButtonTappedHandler OnCatHeartButtonTapped;

private:
    static constexpr float ShakeSeconds = 5;
    static constexpr Vec2 ShakeStrength{0.05f, 0.05f};
    static constexpr int ShakeVibrato = 1;

    void OnEnable() override;
    void OnDisable() override;

    Tween _shake;
    Vec2 _restPosition{};
};

}  // namespace Purrlane
