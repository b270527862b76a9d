/*
 * Passes showing and hiding on to the menu's behaviour, then updates IsShowing and tells the
 * listeners. Without a behaviour both calls do nothing.
 */
#include "shell/ui/screens/ui_menu_controller.h"

#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

bool UIMenuController::HandleOnBackButton() {
    if (!IsShowing) return false;
    HideMenu();
    return true;
}

void UIMenuController::ShowMenu() {
    if (!UIBehaviour) return;
    UIBehaviour->ShowMenu();
    IsShowing = true;
    // Null until InitialiseBackButton has run; the tag is the name the action was registered
    // under.
    if (_backButtonManager) _backButtonManager->BringToFront(_backTag);
    // Raised last, so listeners already see IsShowing as true.
    OnShown.Raise(*this);
}

void UIMenuController::HideMenu() {
    if (!UIBehaviour) return;
    UIBehaviour->HideMenu();
    IsShowing = false;
    OnHidden.Raise(*this);
}

void UIMenuController::InitialiseBackButton(BackButtonManager& backButtonManager, const std::string& menuName,
                                            int priority) {
    _backButtonManager = backButtonManager;
    _backTag = menuName;
    backButtonManager.AddBackButtonAction(menuName, this, [this] { return HandleOnBackButton(); }, priority);
}

}  // namespace Purrlane
