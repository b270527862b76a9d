/*
 * Decides when a widget is displayed, starts its timed effects and keeps it on a bone. The owner's
 * wish is kept in WantsToShow, apart from the actual display, so the mode handlers can hide the
 * widget and later restore it. Every change of display goes through the virtual SetDisplayWidget,
 * which lets a kind switch only some of its nodes. Fades and peeks are started and stopped here,
 * but their routines come from the kinds.
 */
#include "simulation/widgets/behaviour_widget.h"

#include "engine/rig/rig.h"
#include "layout/furniture/furniture_manager.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"

namespace Purrlane {

REGISTER_COMPONENT(BehaviourWidget);

void BehaviourWidget::Fields(Archive& archive) {
    archive("defaultTint", DefaultTint);
    // The tint in use follows the default just loaded; when writing, it is left alone.
    if (archive.IsReading()) _currentColor = DefaultTint;
}

void BehaviourWidget::OnInjected() {
    if (_furnitureManager)
        _furnitureManager->OnFurnitureModeSet.Subscribe(this, &BehaviourWidget::HandleFurnitureModeSet);
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Subscribe(this, &BehaviourWidget::HandleSnapshotModeEntered);
        _snapshotModeUIController->OnHidden.Subscribe(this, &BehaviourWidget::HandleSnapshotModeExited);
    }
}

void BehaviourWidget::OnDestroy() {
    if (_furnitureManager) _furnitureManager->OnFurnitureModeSet.Unsubscribe(this);
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Unsubscribe(this);
        _snapshotModeUIController->OnHidden.Unsubscribe(this);
    }
}

void BehaviourWidget::HandleFurnitureModeSet(bool furnitureModeSet) {
    SetDisplayWidget(!furnitureModeSet && WantsToShow);
}

void BehaviourWidget::HandleSnapshotModeEntered() {
    SetDisplayWidget(false);
}

void BehaviourWidget::HandleSnapshotModeExited() {
    SetDisplayWidget(WantsToShow);
}

void BehaviourWidget::Hide() {
    WantsToShow = false;
    SetDisplayWidget(false);
}

void BehaviourWidget::TryShow() {
    // Set before the early returns, so that the end of a mode can still bring the widget up.
    WantsToShow = true;
    if (_furnitureManager && _furnitureManager->IsFurnitureModeActiveOrUIStillShowing()) return;
    if (_snapshotModeUIController && _snapshotModeUIController->IsShowing) return;
    if (_widgetIsDisabled) return;
    SetDisplayWidget(true);
}

void BehaviourWidget::ForceShow() {
    WantsToShow = true;
    // Skips the checks of TryShow, but a mode that begins later still hides the widget through its
    // handler.
    SetDisplayWidget(true);
}

void BehaviourWidget::SetDisplayWidget(bool active) {
    GetNode().SetActive(active);
}

// Disabling hides the widget at once, while enabling only lifts the block and displays nothing by
// itself.
void BehaviourWidget::SetWidgetDisabled(bool disabled) {
    if (disabled) SetDisplayWidget(false);
    _widgetIsDisabled = disabled;
}

void BehaviourWidget::SetWidgetActive(bool active) {
    _widgetIsActive = active;
    _widgetFadeRoutine.Stop();
    _peekRoutine.Stop();
    SetDisplayWidget(active);
}

void BehaviourWidget::BeginFadeWidget(bool fadingIn) {
    _widgetFadeRoutine.Stop();
    _widgetFadeRoutine = StartRoutine(FadeWidget(fadingIn));
}

void BehaviourWidget::PeekAtWidget(float duration) {
    _peekRoutine.Stop();
    // A later fade stops the peek too.
    _peekRoutine = _widgetFadeRoutine = StartRoutine(PeekAtWidgetRoutine(duration));
}

Routine BehaviourWidget::FadeWidget(bool fadingIn) {
    // Throws at the call, before any routine starts, so a kind needs its own version before
    // BeginFadeWidget can be used on it.
    throw NotSupported("FadeWidget");
}

void BehaviourWidget::SetWidgetAlpha(float alpha) {
    throw NotSupported("SetWidgetAlpha");
}

Routine BehaviourWidget::PeekAtWidgetRoutine(float duration) {
    throw NotSupported("PeekAtWidgetRoutine");
}

void BehaviourWidget::StartFollowBehaviour(NodeRef entity, std::string bone, Vec2 offset) {
    // The old follower stops before the entity is checked, so a call with a null or inactive
    // entity leaves the widget standing where it was.
    _followBoneRoutine.Stop();
    if (!entity || !entity->IsActiveInHierarchy()) return;
    _followBoneRoutine = StartRoutine(FollowBone(entity, std::move(bone), offset));
}

Routine BehaviourWidget::FollowBone(Ref<Node> entity, std::string bone, Vec2 offset) {
    // The skeleton is looked up once for the whole follow; without one the loop does not run and
    // the widget is not moved.
    const Ref<Rig> skeleton = entity->GetComponentInChildren<Rig>(Include::Inactive);
    while (entity && skeleton) {
        GetNode().SetPosition(skeleton->BonePosition(bone) + offset);
        co_await NextFrame();
    }
}

}  // namespace Purrlane
