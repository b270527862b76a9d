/*
 * Switches the caption's texts and the arrow together with the base hint, but lets the arrow on
 * only while the first serving goal is active. The texts are gathered once at injection, and the
 * hint starts hidden.
 */
#include "progression/hints/tap_hint.h"

#include "engine/tween/tween.h"
#include "progression/goals/goal_manager.h"
#include "simulation/entities/entity_groups.h"

namespace Purrlane {

REGISTER_COMPONENT(TapHint);

void TapHint::Fields(Archive& archive) {
    HintBase::Fields(archive);
    archive("arrow", _spriteRenderer);
}

void TapHint::OnInjected() {
    HintBase::OnInjected();
    // Inactive children are included, so a caption that is off now is still switched later.
    _textRenderers = GetNode().GetComponentsInChildren<TextMesh>(Include::Inactive);
    SetDisplayWidget(false);
}

void TapHint::SetDisplayWidget(bool active) {
    HintBase::SetDisplayWidget(active);
    for (const auto& caption : _textRenderers) {
        if (caption) caption->SetEnabled(active);
    }
    if (!_spriteRenderer) return;
    const bool servingGoal = active && _goalManager && _goalManager->IsGoalActive(assignCatTutorialStepGoalID);
    _spriteRenderer->SetEnabled(servingGoal);
    if (servingGoal) StartArrowAnimation();
}

void TapHint::StartArrowAnimation() {
    // The flag is set only when the arrow shows. The swing loops forever, so a second start would
    // stack another tween on the same node.
    if (!IsArrowShowing() || std::exchange(_arrowIsAnimating, true)) return;
    Tween::LocalMoveX(_spriteRenderer->GetNode(), arrowAnimationEndPoint, arrowAnimationLoopTime)
        .Ease(Ease::InSine)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

void TapHint::ResetParent() {
    if (_hintsRootTransform) GetNode().SetParent(_hintsRootTransform->GetNode(), Keep::World);
}

bool TapHint::IsArrowShowing() const {
    return _spriteRenderer && _spriteRenderer->IsEnabled();
}

}  // namespace Purrlane
