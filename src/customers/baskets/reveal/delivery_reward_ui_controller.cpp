#include "customers/baskets/reveal/delivery_reward_ui_controller.h"
#include "progression/tutorial/tutorial_ui_controller.h"

#include "customers/baskets/delivery_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

void DeliveryRewardUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
    _deliveryManager->OnEarnedDeliveryOpened.Subscribe(this, &DeliveryRewardUIController::HandleDeliveryOpened);
    _deliveryManager->OnFreeDeliveryOpened.Subscribe(this, &DeliveryRewardUIController::HandleDeliveryOpened);
}

void DeliveryRewardUIController::HandleDeliveryOpened(const DeliveryEventArgs& args) {
    SetDeliveryArgs(args);
    ShowUI();
}

void DeliveryRewardUIController::SetDeliveryArgs(const DeliveryEventArgs& args) {
    CurrentDeliveryReward = args.DeliveryInstance;
    CurrentDeliveryEventArgs = args;
}

bool DeliveryRewardUIController::HandleOnBackButton() {
    if (!IsShowing) return false;
    HideRewards();
    return true;
}

void DeliveryRewardUIController::HideRewards() {
    // The whole reveal plays as the screen's way in: a hide asked for before it ends would be dropped, and the
    // screen would stay up with nothing to close it.
    if (!IsShowing || IsAnimating()) return;
    _statisticsManager->TrySendMarkEvent(TutorialGoalID(_tutorialUIController),
                                         TrackedEvent::TapCloseBasketRewardPanel);
    HideUI();
    CurrentDeliveryReward = nullptr;
    CurrentDeliveryEventArgs = {};
    OnRewardPanelClosed.Raise();
}

}  // namespace Purrlane
