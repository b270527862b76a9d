#include "progression/goals/board/goal_ui_controller.h"

#include "services/hub/hub_ui_behaviour.h"
#include "shell/ui/input/input_blocker_manager.h"

namespace Purrlane {

namespace {
constexpr float BlockerFadeSeconds = 0.5f;
}

void GoalUIController::SetReferences(Ref<HubPanelUIBehaviour> hubPanel) {
    _hubPanel = hubPanel;
    SetUIBehaviour(hubPanel);
}

void GoalUIController::ShowMenu() {
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::World, true, false, {}, true);
    UIMenuController::ShowMenu();
    // TODO(QuillmoorGameShelfController): ShowMenu on the shelf
}

void GoalUIController::HideMenu() {
    if (IsShowing) _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::World, BlockerFadeSeconds);
    UIMenuController::HideMenu();
    if (_hubPanel) _hubPanel->HideMenu();
    // TODO(QuillmoorGameShelfController): HideMenu on the shelf
}

void GoalUIController::SetGoalsVisible(bool visible) {
    if (_hubPanel) _hubPanel->GetNode().SetActive(visible);
}

}  // namespace Purrlane
