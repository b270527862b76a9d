#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "shop/offers/shop_pack_type.h"

namespace Purrlane {

class MenuManager;

/// The little plus on a currency counter of the HUD: it opens the shop at that currency's packs.
class ShopButtonOnCurrency : public Component {
public:
    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void OnTap();

    /// `Delivery` keeps the list where it was.
    ShopPackType typeToShortcutTo = ShopPackType::Delivery;

private:
    Inject<MenuManager> _menuManager{IfBound};
};

}  // namespace Purrlane
