/*
 * Gives the event screen its scene name and back button, and fills that scene with one of two
 * panels. SetPanelForEventType chooses by the type of the running event, and _showsDoubleReward
 * then sends animation, clean-up and the end of the event to the chosen panel. Close requests from
 * that panel come back through TriggerOnRequestCloseUI.
 */
#include "progression/events/screen/event_ui_controller.h"

#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "progression/events/screen/event_panels.h"
#include "progression/events/screen/regular_event_ui.h"
#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(EventUISceneBehaviour);

void EventUIController::OnInjected() {
    SceneName = SceneNameOfEventScreen;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

void EventUISceneBehaviour::OnInjected() {
    _igEventManager->OnEventFinished.Subscribe(this, &EventUISceneBehaviour::HandleEventFinished);
}

// The close handler is taken off both panels, whichever of them had been chosen.
void EventUISceneBehaviour::OnDestroy() {
    _igEventManager->OnEventFinished.Unsubscribe(this);
    if (_regularEventPanel) _regularEventPanel->OnRequestClosePanel.Unsubscribe(this);
    if (_doubleRewardEventPanel) _doubleRewardEventPanel->OnRequestClosePanel.Unsubscribe(this);
}

void EventUISceneBehaviour::Awake() {
    // Inactive children are included in the search, since a panel may be switched off in the
    // scene.
    _regularEventPanel = GetNode().GetComponentInChildren<RegularEventUIBehaviour>(Include::Inactive);
    _doubleRewardEventPanel = GetNode().GetComponentInChildren<DoubleRewardEventPanel>(Include::Inactive);
    SetPanelForEventType();
}

void EventUISceneBehaviour::SetPanelForEventType() {
    // Both panels are switched off first, so the one not chosen can't stay visible.
    if (_regularEventPanel) _regularEventPanel->GetNode().SetActive(false);
    if (_doubleRewardEventPanel) _doubleRewardEventPanel->GetNode().SetActive(false);
    const auto& row = _igEventManager->ActiveIGEvent;
    const int kind = row ? static_cast<int>(row->EventType) : 0;
    // Types 1 to 3 count as double rewards, so this depends on the numeric values of IGEventType.
    // No running event counts as 0 and leads to the regular panel. The flag is true only if the
    // double panel exists, which is why later methods use that panel without testing it.
    _showsDoubleReward = kind >= 1 && kind <= 3 && _doubleRewardEventPanel;
    if (_showsDoubleReward) {
        _doubleRewardEventPanel->GetNode().SetActive(true);
        _doubleRewardEventPanel->OnRequestClosePanel.Subscribe(this, &EventUISceneBehaviour::TriggerOnRequestCloseUI);
    } else if (_regularEventPanel) {
        _regularEventPanel->GetNode().SetActive(true);
        _regularEventPanel->OnRequestClosePanel.Subscribe(this, &EventUISceneBehaviour::TriggerOnRequestCloseUI);
    }
}

// The regular panel receives the row and handles the end itself. In the other cases, including a
// scene with neither panel, the screen is asked to close directly.
void EventUISceneBehaviour::HandleEventFinished(std::shared_ptr<IGEventData> row) {
    if (!_showsDoubleReward && _regularEventPanel) {
        _regularEventPanel->HandleEventFinished(std::move(row));
        return;
    }
    TriggerOnRequestCloseUI();
}

// Waits for the chosen panel's animation; with no panel it finishes without waiting.
Routine EventUISceneBehaviour::AnimateIn(Ref<UIMenuController>) {
    if (_showsDoubleReward) {
        co_await _doubleRewardEventPanel->AnimateIn();
    } else if (_regularEventPanel) {
        co_await _regularEventPanel->AnimateIn();
    }
}

Routine EventUISceneBehaviour::AnimateOut(Ref<UIMenuController>) {
    if (_showsDoubleReward) {
        co_await _doubleRewardEventPanel->AnimateOut();
    } else if (_regularEventPanel) {
        co_await _regularEventPanel->AnimateOut();
    }
}

// Follows the same choice as the animations, so the clean-up reaches the panel that was shown.
void EventUISceneBehaviour::CleanUpBeforeHideUI() {
    if (_showsDoubleReward) {
        _doubleRewardEventPanel->CleanUpBeforeCloseUI();
    } else if (_regularEventPanel) {
        _regularEventPanel->CleanUpBeforeCloseUI();
    }
}

}  // namespace Purrlane
