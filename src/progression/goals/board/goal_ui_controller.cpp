/*
 * Opens and closes the hub panel together with the game shelf, keeping the world blocked in
 * between. SetReferences has to run before the first showing, as it hands the panel to the base
 * controller; a null shelf is simply passed over.
 */
#include "progression/goals/board/goal_ui_controller.h"

#include "services/hub/hub_ui_behaviour.h"
#include "services/hub/shelf/quillmoor_game_shelf_controller.h"
#include "shell/ui/input/input_blocker_manager.h"

namespace Purrlane {

namespace {
constexpr float BlockerFadeSeconds = 0.5f;
}

void GoalUIController::SetReferences(Ref<HubPanelUIBehaviour> hubPanel,
                                     Ref<QuillmoorGameShelfController> shelfController) {
    _hubPanel = hubPanel;
    _shelfController = shelfController;
    SetUIBehaviour(hubPanel);
}

void GoalUIController::ShowMenu() {
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::World, true, false, {}, true);
    UIMenuController::ShowMenu();
    if (_shelfController) _shelfController->ShowMenu();
}

void GoalUIController::HideMenu() {
    // Tested before the base call hides the menu, so that hiding a menu that is not showing
    // removes no layer.
    if (IsShowing) _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::World, BlockerFadeSeconds);
    UIMenuController::HideMenu();
    if (_hubPanel) _hubPanel->HideMenu();
    if (_shelfController) _shelfController->HideMenu();
}

void GoalUIController::SetGoalsVisible(bool visible) {
    if (_hubPanel) _hubPanel->GetNode().SetActive(visible);
}

}  // namespace Purrlane
