/*
 * Slides a small card in with a goal's newest progress, fills its bar by one step, holds it for a
 * moment and slides it out. ShowGoalPopup leaves the goal in the controller and asks for the UI;
 * the popup reads it back only when AnimateIn starts, so the two share nothing but that pointer. A
 * goal that reaches its target is marked RewardShown, which a later run checks before sliding in
 * again.
 */
#include "progression/goals/board/goal_popup_ui_controller.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "foundation/resources/resource_manager.h"
#include "progression/goals/goal_instance.h"
#include "shell/app/audio_manager.h"
#include "shell/economy/item_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(GoalPopupUIBehaviour);

// The controller

void GoalPopupUIController::OnInjected() {
    SceneName = SceneNameOfPopup;
}

void GoalPopupUIController::ShowGoalPopup(std::shared_ptr<Purrlane::GoalInstance> goal) {
    // Stored before the filter below, so a null, solo or collected goal also replaces the
    // remembered one, and AnimateIn ends at once if it finds null.
    GoalInstance = goal;
    if (!goal || goal->SoloGoal || goal->RewardGiven) return;
    // Ignored while the popup shows: the popup takes the newest step when it starts.
    ShowUI();
}

Routine GoalPopupUIController::LoadSceneAsyncAndAnimateIn(Callback<> onFinishedLoadingCallback) {
    co_await UISceneController::LoadSceneAsyncAndAnimateIn(std::move(onFinishedLoadingCallback));
    HideUI();
}

// The popup

void GoalPopupUIBehaviour::Fields(Archive& archive) {
    archive("onScreenPosition", OnScreenPosition);
    archive("offScreenPosition", OffScreenPosition);
    archive("description", _description);
    archive("amount", _amount);
}

void GoalPopupUIBehaviour::Awake() {
    FindBar();
}

void GoalPopupUIBehaviour::FindBar() {
    const Ref<Node> bar = GetNode().FindInDepth("BarHolder");
    if (!bar) return;
    if (const Ref<Node> fill = bar->Find("Fill")) _fill = fill->GetComponent<Image>();
    if (const Ref<Node> full = bar->Find("Full")) _full = full->GetComponent<Image>();
}

// The bar starts one step behind the goal: at 3 of 5 it runs from 0.4 to 0.6. An Amount of zero or
// less returns before the divisions and leaves the earlier fills and texts as they were.
void GoalPopupUIBehaviour::TakeGoal() {
    _goalInstance = _goalPopupUIController->GoalInstance;
    if (!_goalInstance || _goalInstance->Amount <= 0) return;
    _startFillAmount = (_goalInstance->currentAmount - 1) / _goalInstance->Amount;
    _endFillAmount = _goalInstance->currentAmount / _goalInstance->Amount;
    if (_description) _description->SetText(_goalInstance->Description);
    if (_amount) {
        _amount->SetText(
            Format("{0}/{1}", std::min(_goalInstance->currentAmount, _goalInstance->Amount), _goalInstance->Amount));
    }
}

void GoalPopupUIBehaviour::ShowMenu() {
    UIBehaviour::ShowMenu();
    FindBar();
    // An earlier run is stopped first, so that two runs do not write the same fill.
    _animation.Stop();
    _animation = StartRoutine(AnimateIn({}));
}

Routine GoalPopupUIBehaviour::AnimateIn(Ref<UIMenuController>) {
    TakeGoal();
    if (!_goalInstance) co_return;
    // This copy keeps the run on one goal, and the goal alive, across the waits below.
    const std::shared_ptr<Purrlane::GoalInstance> goal = _goalInstance;
    // Past the target the bar starts empty: 6 of 5 runs from 0 to the capped 1, not from a full
    // bar.
    if (_fill) _fill->SetFillAmount(goal->currentAmount <= goal->Amount ? _startFillAmount : 0);
    if (_full) _full->SetFillAmount(0);
    if (!goal->RewardGiven && !goal->RewardShown) {
        _audioManager->PlaySFX(AudioEvent::SlideInLong);
        Tween::Scale(GetNode(), 1.0f, SlideSeconds).Ease(Ease::OutBack);
        Tween::AnchorMoveY(GetNode(), OnScreenPosition, SlideSeconds).Ease(Ease::OutBack);
        // The tweens above are not awaited, so they run together and this wait covers both.
        co_await Seconds(SlideSeconds);
    }
    if (_fill) {
        co_await Tween::To(
            _fill.Get(), [fill = _fill] { return fill->FillAmount(); },
            [fill = _fill](float amount) { fill->SetFillAmount(amount); }, std::min(_endFillAmount, 1.0f), FillSeconds);
    }
    if (_endFillAmount >= 1) {
        goal->RewardShown = true;
        if (_full) _full->SetFillAmount(1);
    } else if (_full) {
        _full->SetFillAmount(0);
    }
    co_await Seconds(HoldSeconds);
}

Routine GoalPopupUIBehaviour::AnimateOut(Ref<UIMenuController>) {
    _audioManager->PlaySFX(AudioEvent::SlideOutLong);
    Tween::Scale(GetNode(), 0.0f, SlideSeconds).Ease(Ease::InBack);
    Tween::AnchorMoveY(GetNode(), OffScreenPosition, SlideSeconds).Ease(Ease::InBack);
    co_await Seconds(SlideSeconds);
}

void GoalPopupUIBehaviour::OnInjected() {}

}  // namespace Purrlane
