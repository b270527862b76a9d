/*
 * Sits between the rest of the game and the furniture panel's scene. Opening prepares the HUD,
 * lets the base class bring up the scene, then raises the furniture mode event and hands the panel
 * its type; closing raises the event with false before the base takes the scene away. The
 * remaining calls are forwarded through Panel(), so they quietly do nothing while the panel is not
 * showing.
 */
#include "layout/furniture/furniture_mode_ui_controller.h"

#include "layout/furniture/furniture_manager.h"
#include "layout/furniture/furniture_mode_ui_behaviour.h"
#include "layout/furniture/recycle_area.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "shell/app/statistics_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"

namespace Purrlane {

void FurnitureModeUIController::InitialiseController() {
    SceneName = _sceneName;
    // The cards are built once a run, so the scene stays while the panel is away.
    ShouldKeepUILoadedWhenHiding = true;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

void FurnitureModeUIController::ShowScrollView(ItemType itemType, Ref<Object> selectedEntity,
                                               FurnitureType furnitureType) {
    // Both values are stored before ShowUI because OpenPanel reads the furniture type later, once
    // the scene has loaded.
    CurrentItemType = itemType;
    CurrentFurnitureType = furnitureType;
    ShowUI();
}

void FurnitureModeUIController::ShowUI(Callback<> onFinishedLoadingCallback) {
    // A call made while the panel shows or animates skips these steps, so one opening sends one
    // tutorial mark. The base ShowUI below is still reached, with the caller's callback.
    if (!IsShowing && !IsAnimating()) {
        _itemSelectionScrollViewManager->HideAllWindows();
        if (_hudUIController) _hudUIController->SetSideButtonsVisible(false);
        _statisticsManager->TrySendMarkEvent(TutorialGoalID(_tutorialUIController), TrackedEvent::OpenFuniturePanel);
    }
    // The panel is filled before the caller's callback runs, so that callback may already use it.
    // The callback is moved into the lambda to outlive this call while the scene loads.
    UISceneController::ShowUI({this, [this, then = std::move(onFinishedLoadingCallback)] {
                                   OpenPanel();
                                   then();
                               }});
    if (_hudUIController) _hudUIController->ShowFurnitureHint(false);
}

// Once the panel's scene is there: furniture mode goes on, and the panel fills its strip.
void FurnitureModeUIController::OpenPanel() {
    _furnitureManager->OnFurnitureModeSet.Raise(true);
    if (const auto panel = UIBehaviour.As<FurnitureModeUIBehaviour>()) panel->Show(CurrentFurnitureType);
}

void FurnitureModeUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    // The same guard as in ShowUI, mirrored: hiding a panel that is already away raises no second
    // event and leaves the HUD's side buttons alone.
    if (IsShowing && !IsAnimating()) {
        _furnitureManager->OnFurnitureModeSet.Raise(false);
        if (_hudUIController) _hudUIController->SetSideButtonsVisible(true);
        _statisticsManager->TrySendMarkEvent(TutorialGoalID(_tutorialUIController), TrackedEvent::CloseFurniturePanel);
    }
    UISceneController::HideUI(std::move(onFinishedUnloadingCallback));
}

Ref<FurnitureModeUIBehaviour> FurnitureModeUIController::Panel() const {
    // IsShowing has to be tested as well as the behaviour, since the scene is kept when hidden and
    // the behaviour can outlast the showing.
    if (!IsShowing || !UIBehaviour) return {};
    return UIBehaviour.As<FurnitureModeUIBehaviour>();
}

void FurnitureModeUIController::ShiftDownScrollView(bool isTemp) {
    if (const auto panel = Panel()) panel->ShiftDown(isTemp, false);
}

void FurnitureModeUIController::ShiftUpScrollView() {
    if (const auto panel = Panel()) panel->ShiftUp(false);
}

void FurnitureModeUIController::NavigateToCategory(const std::vector<FurnitureType>& types) {
    if (const auto panel = Panel()) panel->NavigateToCategory(types);
}

void FurnitureModeUIController::UpdateCardForID(const std::string& id) {
    if (const auto panel = Panel()) panel->UpdateCardForID(id);
}

void FurnitureModeUIController::RefreshFurnitureCards() {
    if (const auto panel = Panel()) panel->RefreshFurnitureCards();
}

void FurnitureModeUIController::ShowRecycleArea(bool show) {
    if (const auto panel = Panel()) panel->ShowRecycleArea(show);
}

void FurnitureModeUIController::SetHintTextVisible(bool visible) {
    if (const auto panel = Panel()) panel->SetHintTextVisible(visible);
}

bool FurnitureModeUIController::IsDownShifted() const {
    // With no panel showing the answer is false, not the last known state.
    const auto panel = Panel();
    return panel && panel->IsDownShifted;
}

Ref<RecycleArea> FurnitureModeUIController::GetRecycleArea() {
    const auto panel = Panel();
    return panel ? panel->RecycleArea : nullptr;
}

}  // namespace Purrlane
