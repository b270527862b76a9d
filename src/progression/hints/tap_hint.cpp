#include "progression/hints/tap_hint.h"

#include "engine/render/camera.h"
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
    _textRenderers = GetNode().GetComponentsInChildren<TextMesh>(Include::Inactive);
    if (!_textRenderers.empty()) _captionRestX = _textRenderers.front()->GetNode().LocalPosition().x;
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
    if (!IsArrowShowing() || std::exchange(_arrowIsAnimating, true)) return;
    Tween::LocalMoveX(_spriteRenderer->GetNode(), arrowAnimationEndPoint, arrowAnimationLoopTime)
        .Ease(Ease::InSine)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

void TapHint::ResetParent() {
    if (_hintsRootTransform) GetNode().SetParent(_hintsRootTransform->GetNode(), Keep::World);
}

// A customer may wait at the screen's edge: the caption slides along under them so that it reads whole, as long as
// they are on the screen.
void TapHint::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || _textRenderers.empty() || !_textRenderers.front()) return;
    const Ref<Node> caption = _textRenderers.front()->GetNode();
    caption->SetLocalPosition({_captionRestX, caption->LocalPosition().y});
    const Rect bounds = _textRenderers.front()->Bounds();
    const Rect view = camera->View();
    // Off the screen with its customer, it stays with them.
    const float x = GetNode().Position().x;
    if (x < view.Min.x || x > view.Max.x) return;
    float shift = 0;
    if (bounds.Min.x < view.Min.x + CaptionEdgeMargin) shift = view.Min.x + CaptionEdgeMargin - bounds.Min.x;
    if (bounds.Max.x > view.Max.x - CaptionEdgeMargin) shift = view.Max.x - CaptionEdgeMargin - bounds.Max.x;
    if (shift != 0) caption->SetPosition(caption->Position() + Vec2(shift, 0));
}

bool TapHint::IsArrowShowing() const {
    return _spriteRenderer && _spriteRenderer->IsEnabled();
}

}  // namespace Purrlane
