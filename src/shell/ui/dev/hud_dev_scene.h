#pragma once

#include "engine/scene/scene.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/startable_manager.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class HUDUIController;
class MenuBarPanel;
class MenuManager;
class ResourceManager;
class WorldManager;
class CloseAllWindowsContainer;

/// Binds what the HUD needs, as the café scene will, for the room in which the HUD is tried out.
class HudDevInstaller : public Installer {
public:
    void Fields(Archive& archive) override;
    void InstallBindings(Container& container) override;
    /// The HUD's managers and controller, and the floating notes on that canvas.
    static void BindTheHud(Container& container, Ref<Node> notes);

private:
    Ref<StartableManager> _startableManager;
    Ref<AudioManager> _audioManager;
    Ref<Node> _notes;
    Ref<CloseAllWindowsContainer> _closeAllWindows;
};

/// A stand-in for the hub in the HUD's room: a board of goals that the goals button opens and closes.
class HudDevGoalsUIController : public UISceneController {
private:
    void OnInjected() override;

    Inject<BackButtonManager> _backButtonManager;
};

class HudDevGoalsUIBehaviour : public UIBehaviour {
public:
    void Actions(ActionList& actions) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
};

/// The HUD over the café's floor and wall, with a developer's strip of buttons that do what the rest of the game
/// will: snapshot mode, the lounge, baskets arriving, a gift waiting in the shop.
class HudDevRoom : public Component {
public:
    void Actions(ActionList& actions) override;

private:
    void Start() override;
    void Update() override;
    Routine StartTheGame();
    /// No basket, one waiting to be started, one on its way, one arrived, and round again.
    void NextBasket();
    void ToggleSnapshot();
    void ToggleLounge();
    void ToggleGift();
    Ref<MenuBarPanel> Bar() const;

    Inject<StartableManager> _startableManager;
    Inject<AssetBundleManager> _assetBundleManager;
    Inject<ResourceManager> _resourceManager;
    Inject<AudioManager> _audioManager;
    Inject<WorldManager> _worldManager;
    Inject<HUDUIController> _hudUIController;
    Inject<MenuManager> _menuManager;
    Inject<HudDevGoalsUIController> _goals;
    Inject<BackButtonManager> _backButtonManager;
    int _basket = 0;
    bool _isSnapshot = false;
    bool _isLounge = false;
    bool _hasGift = false;
    bool _isHidden = false;
    bool _sideButtonsShown = true;
};

}  // namespace Purrlane
