#include "layout/lounge/station_cat_heart_button_behaviour.h"

namespace Purrlane {

REGISTER_COMPONENT(StationCatHeartButtonBehaviour);

void StationCatHeartButtonBehaviour::OnEnable() {
    // Each shake ends where it began, so the button never drifts off its spot.
    _shake = Tween::ShakePosition(GetNode(), ShakeStrength, ShakeSeconds, ShakeVibrato)
                 .Loops(Tween::Forever, LoopType::Yoyo);
}

void StationCatHeartButtonBehaviour::OnDisable() {
    _shake.Kill();
}

void StationCatHeartButtonBehaviour::OnTapEnd(PointerEvent& event) {
    OnCatHeartButtonTapped.Raise();
}

}  // namespace Purrlane
