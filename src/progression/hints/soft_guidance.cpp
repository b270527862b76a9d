/*
 * Keeps a list of targets and, each frame, stands at most one arrow on either side of the view for
 * those too far from the camera horizontally. Update places the arrows and switches their
 * pictures, while SetDisplayWidget switches the arrow nodes themselves. An arrow is therefore seen
 * only when both agree.
 */
#include "progression/hints/soft_guidance.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(SoftGuidance);

void SoftGuidance::Fields(Archive& archive) {
    HintBase::Fields(archive);
    archive("edgeInset", EdgeInset);
}

void SoftGuidance::OnInjected() {
    HintBase::OnInjected();
    _wallHintLeft = GetNode().Find(WallHintLeftName);
    _wallHintRight = GetNode().Find(WallHintRightName);
    ShowArrowPicture(_wallHintLeft, false);
    ShowArrowPicture(_wallHintRight, false);
}

void SoftGuidance::Start() {
    // Each arrow leans out toward its edge and back, the way a finger beckons.
    const auto nudge = [](const Ref<Node>& arrow, float toward) {
        if (!arrow || arrow->ChildCount() == 0) return;
        const Ref<Node> picture = arrow->Child(0);
        // The tween moves the child's local x, so it keeps running while Update repositions the
        // arrow node above it.
        Tween::LocalMoveX(picture, picture->LocalPosition().x + toward * NudgeDistance, NudgeSeconds)
            .Ease(Ease::InOutSine)
            .Loops(Tween::Forever, LoopType::Yoyo);
    };
    nudge(_wallHintLeft, -1);
    nudge(_wallHintRight, 1);
}

// Duplicates are kept, so a target added twice must be removed twice.
void SoftGuidance::SetTargetToGuideTowards(Ref<Node> target) {
    _targetTransforms.push_back(target);
}

void SoftGuidance::RemoveTargetToGuideTowards(Ref<Node> target) {
    const auto found = std::find(_targetTransforms.begin(), _targetTransforms.end(), target);
    if (found != _targetTransforms.end()) _targetTransforms.erase(found);
}

void SoftGuidance::Update() {
    const Rect view = _mainCamera->View();
    const float cameraX = view.Center().x;
    const MapID currentMap = _mapContextManager->CurrentMapContext();
    bool leftPlaced = false, rightPlaced = false;
    std::vector<std::size_t> gone;
    for (std::size_t i = 0; i < _targetTransforms.size(); ++i) {
        const Ref<Node>& target = _targetTransforms[i];
        // Emptied references are only noted here, since erasing now would shift the indices still
        // to be visited.
        if (!target) {
            gone.push_back(i);
            continue;
        }
        const Vec2 position = target->Position();
        if (std::abs(position.x - cameraX) <= DistanceToCancel) continue;
        if (MapContextManager::GetMapIDForPosition(position) != currentMap) continue;
        // The first qualifying target in list order claims a side, not the nearest one; later ones
        // on that side are passed over.
        if (!leftPlaced && position.x < cameraX) {
            // The arrow stays at the inset edge until the target comes into view, then stands
            // beside it. With a left edge of -5 and both offsets 1, a target at -10 gives max(-4,
            // -9) = -4, and one at -3 gives max(-4, -2) = -2.
            PlaceArrow(_wallHintLeft, target, std::max(view.Min.x + EdgeInset, position.x + BesideTarget));
            leftPlaced = true;
        } else if (!rightPlaced && position.x > cameraX) {
            PlaceArrow(_wallHintRight, target, std::min(view.Max.x - EdgeInset, position.x - BesideTarget));
            rightPlaced = true;
        }
    }
    // Erasing from the back keeps the remaining indices valid: for 1 and 3, removing 1 first would
    // move the other to 2.
    for (auto index = gone.rbegin(); index != gone.rend(); ++index) {
        _targetTransforms.erase(_targetTransforms.begin() + static_cast<std::ptrdiff_t>(*index));
    }
    ShowArrowPicture(_wallHintLeft, leftPlaced);
    ShowArrowPicture(_wallHintRight, rightPlaced);
}

void SoftGuidance::PlaceArrow(const Ref<Node>& arrow, const Ref<Node>& target, float edgeX) const {
    if (arrow) arrow->SetPosition({edgeX, target->Position().y});
}

void SoftGuidance::ShowArrowPicture(const Ref<Node>& arrow, bool show) {
    if (!arrow) return;
    // Inactive children are included so that pictures stay up to date while the arrow nodes are
    // switched off.
    for (const auto& picture : arrow->GetComponentsInChildren<Renderer>(Include::Inactive)) picture->SetEnabled(show);
}

bool SoftGuidance::IsArrowShowing(const Ref<Node>& arrow) {
    if (!arrow || !arrow->IsActiveInHierarchy()) return false;
    const Ref<Renderer> picture = arrow->GetComponentInChildren<Renderer>();
    return picture && picture->IsEnabled();
}

void SoftGuidance::SetDisplayWidget(bool active) {
    // The guidance's own object stays on, so that it keeps following its targets.
    if (_wallHintLeft) _wallHintLeft->SetActive(active);
    if (_wallHintRight) _wallHintRight->SetActive(active);
}

void SoftGuidance::HandleFurnitureModeSet(bool set) {
    SetDisplayWidget(!set);
}

void SoftGuidance::HideWhileMenuUp(bool show) {
    if (_hudUIController) _hudUIController->SetCircleHintSortingLayer(show ? "UI" : "Default");
}

}  // namespace Purrlane
