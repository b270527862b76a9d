#pragma once

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"
#include "shop/offers/shop_pack_type.h"

namespace Purrlane {

class BackButtonManager;
class IGEventManager;
class InventoryManager;
class ShopUIBehaviour;

/// Opens and closes the shop. The shop's scene stays loaded while hidden, so that it opens again at once with the
/// same cards; a level gained or an event starting or ending asks for a fresh one at the next opening.
class ShopUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfShop = "ShopUI";

    /// Shows the section asked for, if the screen exists, and goes back to `Delivery`, which keeps the list still.
    void ScrollToSection();
    /// Remakes every card, if the screen exists.
    void Rebuild();
    Ref<ShopUIBehaviour> Screen() const;

    ShopPackType ShopSectionToScrollTo = ShopPackType::Delivery;
    /// The buy overlay refuses to close while it is true.
    bool PurchaseAnimationRunning = false;

private:
    void OnInjected() override;

    Inject<BackButtonManager> _backButtonManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<IGEventManager> _iGEventManager;
};

}  // namespace Purrlane
