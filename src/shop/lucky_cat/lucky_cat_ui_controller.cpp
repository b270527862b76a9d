/*
 * Keeps one scene-backed screen ready behind map switches, and hands the back key to the base
 * controller except while the screen is waiting for a sequence.
 */
#include "shop/lucky_cat/lucky_cat_ui_controller.h"

#include "shell/ui/input/back_button_manager.h"
#include "shop/lucky_cat/lucky_cat_ui.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

void LuckyCatUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
    ShouldKeepUILoadedWhenHiding = true;
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, 0);
}

void LuckyCatUIController::OnDestroy() {
    if (_mapContextSwitchableManager) _mapContextSwitchableManager->DeregisterForMapContextSwitching(this);
}

Routine LuckyCatUIController::OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID) {
    // IsLoaded turns later switches into the lounge into no-ops, so the scene is loaded once.
    if (targetMapID != MapID::Lounge || IsLoaded) co_return;
    co_await LoadSceneAsyncAndAnimateOut({});
}

bool LuckyCatUIController::HandleOnBackButton() {
    // Before the scene has loaded Screen() is empty, and the key goes straight to the base
    // handling.
    if (const Ref<LuckyCatUIBehaviour> screen = Screen(); screen && screen->WaitingForSequenceToComplete())
        return false;
    return UISceneController::HandleOnBackButton();
}

Ref<LuckyCatUIBehaviour> LuckyCatUIController::Screen() const {
    return UIBehaviour.As<LuckyCatUIBehaviour>();
}

}  // namespace Purrlane
