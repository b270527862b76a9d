#include "layout/lounge/station_cat_heart_button_behaviour.h"

namespace Purrlane {

REGISTER_COMPONENT(StationCatHeartButtonBehaviour);

void StationCatHeartButtonBehaviour::OnEnable() {
    _restPosition = GetNode().LocalPosition();
    // Played forth and back, each shake ends where it began.
    _shake = Tween::ShakePosition(GetNode(), ShakeStrength, ShakeSeconds, ShakeVibrato)
                 .Loops(Tween::Forever, LoopType::Yoyo);
}

void StationCatHeartButtonBehaviour::OnDisable() {
    // A shake stopped midway would leave the button off its spot for the next time it shows.
    _shake.Kill();
    GetNode().SetLocalPosition(_restPosition);
}

void StationCatHeartButtonBehaviour::OnTapEnd(PointerEvent& event) {
    OnCatHeartButtonTapped.Raise();
}

}  // namespace Purrlane
