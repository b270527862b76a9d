#include "shop/screens/popup/popup_pack_controller.h"

#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

void PopupPackController::OnInjected() {
    Initialise(*_backButtonManager);
}

void PopupPackController::Initialise(BackButtonManager& backButtonManager) {
    SceneName = _sceneName;
    InitialiseBackButton(backButtonManager, ScreenBackPriority);
}

void PopupPackController::ShowPopupPack(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount) {
    _instance = std::move(instance);
    _ifDiscount = ifDiscount;
    ShowUI();
    // TODO(PopupPackPanel): SetPackInfo(instance, ifDiscount) once the screen is loaded and showing
}

}  // namespace Purrlane
