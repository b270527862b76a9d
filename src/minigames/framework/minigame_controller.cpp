#include "minigames/framework/minigame_controller.h"

#include <utility>

#include "minigames/framework/minigame_container.h"
#include "minigames/framework/minigame_initiator.h"
#include "minigames/framework/minigame_manager.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

void MinigameController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
    OnShown.Subscribe(this, [this](UISceneController&) { HandleShown(); });
    OnHidden.Subscribe(this, [this](UISceneController&) { StepTutorialCardAside(false); });
}

// The tutorial's card sits above the menu bar, where the window's own banner and button are: it slides away while the
// window is up, as it does for the menu bar's screens.
void MinigameController::StepTutorialCardAside(bool aside) {
    if (_tutorialUIController) _tutorialUIController->HideWhileMenuUp(!aside);
}

// The screen framework drops a hide while the window comes in, and a content that is still loading cannot play its
// win: either would leave the café behind the window's blocker. The end waits for the window to have arrived.
void MinigameController::HandleShown() {
    const EndWhenShown end = std::exchange(_endWhenShown, EndWhenShown::None);
    if (end == EndWhenShown::WithReward) GiveRewardAndKill();
    if (end == EndWhenShown::WithoutReward) KillNoReward();
}

void MinigameController::ShowCustomerMinigame(std::shared_ptr<CustomerInstance> customer, MinigameType type) {
    _currentCustomerInstance = std::move(customer);
    _currentCatInstance = nullptr;
    _currentMinigameInitiatorInstance = nullptr;
    _currentMinigameType = type;
    _minigameContainer = nullptr;
    StepTutorialCardAside(true);
    ShowUI({this, [this] {
                if (const Ref<MinigameContainer> content = GetMinigameContainer()) {
                    content->SetupCustomerMinigame(_currentCustomerInstance, _currentMinigameType);
                }
            }});
}

void MinigameController::ShowCatMinigame(std::shared_ptr<CatInstance> cat, MinigameType type) {
    _currentCatInstance = std::move(cat);
    _currentCustomerInstance = nullptr;
    _currentMinigameInitiatorInstance = nullptr;
    _currentMinigameType = type;
    _minigameContainer = nullptr;
    StepTutorialCardAside(true);
    ShowUI({this, [this] {
                if (const Ref<MinigameContainer> content = GetMinigameContainer()) {
                    content->SetupCatMinigame(_currentCatInstance, _currentMinigameType);
                }
            }});
}

void MinigameController::ShowMenu(std::shared_ptr<MinigameInitiatorInstance> initiator) {
    _currentMinigameInitiatorInstance = std::move(initiator);
    _currentCustomerInstance = nullptr;
    _currentCatInstance = nullptr;
    _currentMinigameType = _currentMinigameInitiatorInstance ? _currentMinigameInitiatorInstance->MinigameType
                                                             : MinigameType::OpenCompartments;
    _minigameContainer = nullptr;
    StepTutorialCardAside(true);
    ShowUI({this, [this] {
                const Ref<MinigameContainer> content = GetMinigameContainer();
                if (!content) return;
                content->SetupMinigameWithInitiator(_currentMinigameInitiatorInstance);
                if (_currentMinigameType == MinigameType::OpenCompartments) content->GiveMinigameAccessToContainer();
            }});
}

Ref<MinigameContainer> MinigameController::GetMinigameContainer() {
    if (!UIBehaviour) return {};
    if (!_minigameContainer) _minigameContainer = UIBehaviour.As<MinigameContainer>();
    return _minigameContainer;
}

void MinigameController::GiveRewardAndKill() {
    if (IsAnimatingIn || (IsShowing && !GetMinigameContainer())) {
        _endWhenShown = EndWhenShown::WithReward;
        return;
    }
    if (const Ref<MinigameContainer> content = GetMinigameContainer()) content->SuccessEffectAndGiveRewardAndHide();
}

void MinigameController::KillNoReward() {
    if (IsAnimatingIn) {
        _endWhenShown = EndWhenShown::WithoutReward;
        return;
    }
    HideUI();
}

void MinigameController::SetTitleTextActive(bool active) {
    if (const Ref<MinigameContainer> content = GetMinigameContainer()) content->SetTitleTextActive(active);
}

void MinigameController::UpdateSoftGuidanceText(const std::string& key) {
    if (const Ref<MinigameContainer> content = GetMinigameContainer()) content->UpdateSoftGuidanceText(key);
}

void MinigameController::HideVideoMGExtraUI() {
    if (const Ref<MinigameContainer> content = GetMinigameContainer()) content->HideVideoMGExtraUI();
}

void MinigameController::TriggerOnCloseButtonPressed() {
    if (const Ref<MinigameContainer> content = GetMinigameContainer()) content->OnCloseButtonPressed.Raise();
}

bool MinigameController::HandleOnBackButton() {
    if (!IsShowing && !IsAnimating()) return false;
    // A window on its way in closes as soon as it has arrived (the end waits for that); one playing its win or on its
    // way out finishes by itself.
    if (_minigameManager->IsMinigameActive && !IsAnimatingOut) _minigameManager->DestroyMinigame(false);
    return true;
}

}  // namespace Purrlane
