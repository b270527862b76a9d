/*
 * Ties the shop's scene to the game events that make its cards stale, and passes scroll and
 * rebuild requests to the screen when there is one. Callers set `ShopSectionToScrollTo` before
 * `ScrollToSection` uses it up.
 */
#include "shop/screens/shop_ui_controller.h"

#include "progression/events/ig_event_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shop/screens/shop_ui_behaviour.h"

namespace Purrlane {

void ShopUIController::OnInjected() {
    SceneName = SceneNameOfShop;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
    ShouldKeepUILoadedWhenHiding = true;
    _inventoryManager->OnPlayerLevelUp.Subscribe(this, [this](float) { ForceUIReload(); });
    _iGEventManager->OnNewEventStarted.Subscribe(this, [this](auto&&) { ForceUIReload(); });
    _iGEventManager->OnEventFinished.Subscribe(this, [this](auto&&) { ForceUIReload(); });
}

Ref<ShopUIBehaviour> ShopUIController::Screen() const {
    return UIBehaviour ? UIBehaviour->GetNode().GetComponent<ShopUIBehaviour>() : Ref<ShopUIBehaviour>();
}

void ShopUIController::ScrollToSection() {
    if (const Ref<ShopUIBehaviour> screen = Screen()) {
        // The cards must exist before the list is scrolled, and the first run itself scrolls to
        // the top, which would undo a section chosen earlier.
        screen->EnsureFirstRun();
        screen->ScrollToSection(ShopSectionToScrollTo);
    }
    ShopSectionToScrollTo = ShopPackType::Delivery;
}

void ShopUIController::Rebuild() {
    if (const Ref<ShopUIBehaviour> screen = Screen()) screen->Build();
}

}  // namespace Purrlane
