#pragma once

#include <string>

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class ShopCard;
class ShopCardInfoPanel;
class ShopCardInfoUIBehaviour;

/// Opens and closes the buy overlay over the shop screen: the tapped card grows into a large panel with the whole
/// offer and its buy button. The overlay's scene is unloaded whenever it is hidden.
class ShopCardUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfOverlay = "ShopCardInfoUI";
    /// The overlay's own entry takes the place of the controller's once its scene has loaded.
    static constexpr int OverlayBackPriority = 200;

    /// The overlay content while its scene is loaded, else nothing.
    Ref<ShopCardInfoUIBehaviour> GetShopCardInfoUIBehaviour() const;
    /// The panel of an overlay that is loaded and still up, else nothing. Pack opening asks this each step, since
    /// the overlay can close and unload under it.
    Ref<ShopCardInfoPanel> GetShopCardInfoPanel() const;
    /// True while the overlay shows the shop's card `StaticCard`.
    bool ShowsCard() const;

    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;

    /// The card to open next, set by the card's tap; it stays the overlay's card until the overlay is hidden.
    Ref<ShopCard> StaticCard;

private:
    void OnInjected() override;

    std::string _sceneName = SceneNameOfOverlay;
    Inject<BackButtonManager> _backButtonManager;
};

}  // namespace Purrlane
