/*
 * Opens the cat picker for a target and fills its strip once the scene is there. ShowScrollView
 * stores the target first, because the callback it gives to ShowUI reads the field back, sets it
 * on the scroll view manager and passes it to the strip. ShowUI and HideUI add paired steps around
 * the base class's own.
 */
#include "simulation/cats/picker/cat_selection_ui_controller.h"

#include "progression/hints/hints_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "simulation/cats/cat_assignable.h"
#include "simulation/cats/picker/cat_selection_ui_behaviour.h"

namespace Purrlane {

void CatSelectionUIController::OnInjected() {
    SceneName = SceneNameOfPicker;
    // The cards are built once a run, so the scene stays while the picker is away.
    ShouldKeepUILoadedWhenHiding = true;
    InitialiseBackButton(*_backButtonManager, BackButtonPriority);
}

void CatSelectionUIController::ShowScrollView(Ref<ICatAssignable> target) {
    _catAssignableBehaviour = target;
    ShowUI({this, [this] { SetCatAssignableInUIBehaviour(); }});
}

void CatSelectionUIController::SetCatAssignableInUIBehaviour() {
    // The callback may come after the picker has been hidden again; then neither the scroll view
    // manager nor the strip is touched.
    if (!IsShowing) return;
    _itemSelectionScrollViewManager->SetTarget(_catAssignableBehaviour);
    if (const auto strip = Strip()) strip->Show(_catAssignableBehaviour, FurnitureType::Undefined);
}

void CatSelectionUIController::ShowUI(Callback<> onFinishedLoadingCallback) {
    // A call while the picker already shows or animates only passes through to the base, so the
    // container is not opened twice. HideUI has the mirrored test.
    if (!IsShowing && !IsAnimating()) _itemSelectionScrollViewManager->OpenCloseAllWindowsContainer();
    UISceneController::ShowUI(std::move(onFinishedLoadingCallback));
}

void CatSelectionUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    if (IsShowing && !IsAnimating()) {
        _itemSelectionScrollViewManager->DeselectAllCustomers();
        _itemSelectionScrollViewManager->CloseCloseAllWindowsContainer();
        if (_hintsManager) _hintsManager->HideDragHint();
    }
    UISceneController::HideUI(std::move(onFinishedUnloadingCallback));
}

void CatSelectionUIController::UpdateCardForID(const std::string& id) {
    if (const auto strip = Strip()) strip->UpdateCardForID(id);
}

Ref<CatSelectionUIBehaviour> CatSelectionUIController::Strip() const {
    if (!IsShowing || !UIBehaviour) return {};
    return UIBehaviour.As<CatSelectionUIBehaviour>();
}

}  // namespace Purrlane
