/*
 * Passes a tap on to the menu manager, which opens the shop at the configured pack type. Without a
 * menu manager the tap does nothing.
 */
#include "shop/screens/shop_button_on_currency.h"

#include "shell/ui/hud/menu_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(ShopButtonOnCurrency);

void ShopButtonOnCurrency::Fields(Archive& archive) {
    archive("typeToShortcutTo", typeToShortcutTo);
}

void ShopButtonOnCurrency::Actions(ActionList& actions) {
    actions("OpenShop", this, &ShopButtonOnCurrency::OnTap);
}

void ShopButtonOnCurrency::OnTap() {
    if (_menuManager) _menuManager->OpenShop(typeToShortcutTo);
}

}  // namespace Purrlane
