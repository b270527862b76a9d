/*
 * Tells other code which card and panel the buy overlay has up, answering with nothing once the
 * scene is unloaded, and forgets the tapped card after hiding.
 */
#include "shop/screens/buy/shop_card_ui_controller.h"

#include "shell/ui/input/back_button_manager.h"
#include "shop/screens/buy/shop_card_info_panel.h"
#include "shop/screens/buy/shop_card_info_ui_behaviour.h"

namespace Purrlane {

void ShopCardUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

Ref<ShopCardInfoUIBehaviour> ShopCardUIController::GetShopCardInfoUIBehaviour() const {
    if (!IsLoaded) return {};
    return UIBehaviour.As<ShopCardInfoUIBehaviour>();
}

Ref<ShopCardInfoPanel> ShopCardUIController::GetShopCardInfoPanel() const {
    const Ref<ShopCardInfoUIBehaviour> overlay = GetShopCardInfoUIBehaviour();
    // A loaded overlay that is switched off also counts as having no panel.
    if (!overlay || !overlay->GetNode().IsActiveInHierarchy()) return {};
    return overlay->ShopCardInfoPanel;
}

bool ShopCardUIController::ShowsCard() const {
    return StaticCard && IsShowing && GetShopCardInfoUIBehaviour();
}

void ShopCardUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    // IsShowing is tested when the unload ends, not when hiding starts: if the overlay has been
    // opened again meanwhile, StaticCard belongs to that opening and must stay. The caller's
    // callback runs after this, so it already sees the card cleared.
    UISceneController::HideUI({this, [this, callback = std::move(onFinishedUnloadingCallback)] {
                                   // The overlay is gone, so its card is no longer shown: pack opening and the
                                   // purchase results must not pop a pack off it.
                                   if (!IsShowing) StaticCard = nullptr;
                                   if (callback) callback();
                               }});
}

}  // namespace Purrlane
