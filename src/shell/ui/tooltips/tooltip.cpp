/*
 * Pops a tooltip's node in and out by tweening its scale. Either effect first kills the tweens
 * still running on the node, so the latest call decides where the scale ends.
 */
#include "shell/ui/tooltips/tooltip.h"

#include "engine/tween/tween.h"
#include "shell/app/audio_manager.h"

namespace Purrlane {
namespace {

constexpr float PopSeconds = 0.3f;
constexpr float PoppedScale = 0.1f;

}  // namespace

REGISTER_COMPONENT(Tooltip);
REGISTER_COMPONENT(CloseAllTooltipsContainer);

void Tooltip::ShowTooltip(Vec2 position) {
    GetNode().SetPosition(position);
    DoShowTooltipEffect();
}

void Tooltip::DoShowTooltipEffect() {
    _isClosing = false;
    Tween::KillAll(GetNode());
    GetNode().SetScale(PoppedScale);
    _audioManager->PlaySFX(AudioEvent::SwooshIn);
    Tween::Scale(GetNode(), 1, PopSeconds).Ease(Ease::OutBack);
}

void Tooltip::DoHideTooltipEffect() {
    // Set only when there is something visible to close. IsOpen() turns false at once, though the
    // node stays active until the tween ends.
    _isClosing = GetNode().IsActive();
    Tween::KillAll(GetNode());
    _audioManager->PlaySFX(AudioEvent::SwooshOut);
    Tween::Scale(GetNode(), 0, PopSeconds).Ease(Ease::InBack).OnComplete(this, [this] {
        _isClosing = false;
        HideMenu();
    });
}

}  // namespace Purrlane
