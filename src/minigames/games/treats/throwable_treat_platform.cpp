#include "minigames/games/treats/throwable_treat_platform.h"

#include "engine/tween/tween.h"
#include "minigames/games/treats/throwable_cat_treat.h"

namespace Purrlane {

REGISTER_COMPONENT(ThrowableTreatPlatform);

void ThrowableTreatPlatform::Fields(Archive& archive) {
    archive("treat", ThrowableTreat);
    archive("platformBG", PlatformBG);
    archive("exitPivot", _preExitAnimationPivot);
}

void ThrowableTreatPlatform::DestroyPlatform() {
    if (_isLeaving) return;
    _isLeaving = true;
    // A new pivot, with the place moved to match, so that it shrinks into the saucer without a jump.
    Node& node = GetNode();
    const Vec2 shrinksInto = node.ToWorld(node.LocalRect().PointAt(_preExitAnimationPivot));
    node.SetPivot(_preExitAnimationPivot);
    node.SetPosition(shrinksInto);
    Tween::Scale(node, 0, ExitSeconds).Ease(Ease::InOutBack).OnComplete(this, [this] { Destroy(GetNode()); });
}

}  // namespace Purrlane
