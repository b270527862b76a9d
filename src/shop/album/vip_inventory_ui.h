#pragma once

#include <string>
#include <vector>

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"
#include "shop/album/vip_inventory_card.h"

namespace Purrlane {

class BackButtonManager;
class CatInventoryUIController;
class DeviceManager;
class VIPInfoUIController;
class VIPManager;
class WorldManager;

/// Opens and closes the VIP album, the cat album's second page. Its scene is loaded afresh on each showing.
class VIPInventoryUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfAlbum = "VIPInventoryUI";

    /// Closes a VIP's page first, when it shows.
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;

private:
    void OnInjected() override;

    std::string _sceneName = SceneNameOfAlbum;
    /// Injected first, so that the page, which lies over the album, takes the back key before it.
    Inject<VIPInfoUIController> _vipInfoUIController;
    Inject<BackButtonManager> _backButtonManager;
};

/// The VIP album's content: a column of cards, one per VIP from the lowest unlock level up, and a button back to
/// the cats.
class VIPInventoryUIBehaviour : public UIBehaviour {
public:
    static constexpr float TallScreenBottomPadding = 450;
    static constexpr float SlideInSeconds = 0.3f;
    static constexpr float SlideOutSeconds = 0.5f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;

    void SetupCards();
    void HandleOnVIPInventoryButtonPressed();
    const std::vector<Ref<VIPInventoryCard>>& Cards() const { return _vipCards; }

    float OnScreenPosition = 0;
    float OffScreenPosition = -1500;

private:
    void Awake() override;

    std::vector<Ref<VIPInventoryCard>> _vipCards;
    Ref<Node> _contentHolder;

    Inject<VIPManager> _vipManager;
    Inject<VIPInventoryCard::Factory> _vipInventoryCardFactory;
    Inject<CatInventoryUIController> _catInventoryUIController;
    Inject<DeviceManager> _deviceManager;
    Inject<WorldManager> _worldManager;
};

}  // namespace Purrlane
