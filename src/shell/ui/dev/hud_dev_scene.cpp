/*
 * Sets up and drives a room where the HUD can be tried without the café. HudDevInstaller binds the
 * scene's objects and the HUD's managers, which HudDevRoom then receives by injection. Start
 * prepares the world and audio and launches StartTheGame, which loads resources, announces the
 * start of the game, waits for the HUD and then wires in the goals board and an offer button. From
 * then on the strip's actions change small flags in the room and pass the result to the HUD, the
 * menu bar or the world.
 */
#include "shell/ui/dev/hud_dev_scene.h"

#include "customers/baskets/delivery_instance.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/factory.h"
#include "engine/tween/tween.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resource_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dev/ui_dev_scene.h"
#include "shell/ui/hud/hud_ui_behaviour.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_bar_panel.h"
#include "shell/ui/hud/menu_buttons.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"

namespace Purrlane {

REGISTER_COMPONENT(HudDevInstaller);
REGISTER_COMPONENT(HudDevGoalsUIBehaviour);
REGISTER_COMPONENT(HudDevRoom);

namespace {

// The states run from 0 to 3, and NextBasket reads their meaning from comparisons with these
// numbers.
constexpr int BasketStates = 4;

}  // namespace

void HudDevInstaller::Fields(Archive& archive) {
    archive("startableManager", _startableManager);
    archive("audio", _audioManager);
    archive("notes", _notes);
    archive("closeAllWindows", _closeAllWindows);
}

void HudDevInstaller::InstallBindings(Container& container) {
    container.BindInstance(_startableManager);
    container.BindInstance(_audioManager);
    container.BindInstance(_closeAllWindows);
    BindTheHud(container, _notes);
    // Unlike the classes registered above as components, this controller is bound in the
    // container, and HudDevRoom gets it as _goals.
    container.Bind<HudDevGoalsUIController>();
}

void HudDevInstaller::BindTheHud(Container& container, Ref<Node> notes) {
    container.Bind<AssetBundleManager>();
    container.Bind<ResourceManager>();
    container.Bind<StatisticsManager>();
    container.Bind<InventoryManager>();
    container.Bind<ItemSelectionScrollViewManager>();
    container.Bind<FloatyTextBehaviour::Factory>(FactorySetup{"FloatyText", "FloatyText", notes});
    container.Bind<MenuManager>();
    container.BindTickable<MenuManager>();
    container.Bind<HUDUIController>().Eager();
}

// The back button is set up here and not in a constructor because the injected manager is needed
// for it.
void HudDevGoalsUIController::OnInjected() {
    SceneName = "HudDevGoalsUI";
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

void HudDevGoalsUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &HudDevGoalsUIBehaviour::TriggerOnRequestCloseUI);
}

Routine HudDevGoalsUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    // The menu is shown before the board pops in, and AnimateOut hides it only after the board has
    // popped out; otherwise the animation would play unseen.
    ShowMenu();
    co_await PopWindowIn(GetNode().Find("Board"));
}

Routine HudDevGoalsUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    co_await PopWindowOut(GetNode().Find("Board"));
    HideMenu();
}

void HudDevRoom::Actions(ActionList& actions) {
    actions("NextBasket", this, &HudDevRoom::NextBasket);
    actions("ToggleSnapshot", this, &HudDevRoom::ToggleSnapshot);
    actions("ToggleLounge", this, &HudDevRoom::ToggleLounge);
    actions("ToggleGift", this, &HudDevRoom::ToggleGift);
    // The exchange flips the flag but returns its old value, which is just the visibility wanted:
    // on the first press _isHidden goes from false to true and SetHUDVisible receives false, on
    // the second it receives true.
    actions("ToggleHUD", this, [this] { _hudUIController->SetHUDVisible(std::exchange(_isHidden, !_isHidden)); });
    actions("ToggleSideButtons", this, [this] {
        _sideButtonsShown = !_sideButtonsShown;
        _hudUIController->SetSideButtonsVisible(_sideButtonsShown);
    });
}

void HudDevRoom::Start() {
    _worldManager->InitialiseState();
    _audioManager->Setup();
    Audio::Start(this, "event:/Music/bgm_cafe");
    // This runs on over later frames, since it waits for loading and for the HUD's animation.
    StartRoutine(StartTheGame());
}

Routine HudDevRoom::StartTheGame() {
    co_await _assetBundleManager->RegisterBundleManifestFromStreamingAssets();
    co_await _resourceManager->CacheSpriteAtlases();
    // As the café's start-up does once its world is rebuilt.
    _startableManager->GameStarted();
    // The code below dereferences the HUD's UIBehaviour, so it has to wait until the HUD is up and
    // its entrance has finished.
    co_await Until([this] { return _hudUIController->IsShowing && !_hudUIController->IsAnimating(); });
    // The hub's part, until it exists: the goals button opens a board of goals.
    if (const Ref<ToDoButtonDisplay> hub = _menuManager->HubButton) {
        // The controller must be set on the button before a click is forwarded to the menu
        // manager, so the assignment precedes the registration.
        hub->UISceneController = _goals.ToRef();
        hub->GetNode().GetComponent<CustomButton>()->RegisterEvent(
            {this, [this, hub] { _menuManager->MenuButtonClicked(hub); }});
    }
    // The shop's part: a running offer gets its button in the side column.
    const auto hud = _hudUIController->UIBehaviour->GetNode().GetComponent<HUDUIBehaviour>();
    if (const Ref<Node> offers = hud->GetNode().FindInDepth("PopupSideButtons")) {
        Instantiate("PopupPackSideButton", Scenes::Active().GetContainer(), offers, "DevOfferButton");
    }
}

void HudDevRoom::Update() {
    // Passes the key on to the manager with which the goals controller registered, so Back can
    // reach that board.
    if (Input::WasPressed(Key::Back)) _backButtonManager->TriggerBackButton();
}

Ref<MenuBarPanel> HudDevRoom::Bar() const {
    // Empty until the HUD has its UI, so callers test the result before using it.
    if (!_hudUIController->UIBehaviour) return {};
    return _hudUIController->UIBehaviour->GetNode().GetComponent<HUDUIBehaviour>()->MenuBarPanel;
}

void HudDevRoom::NextBasket() {
    for (const auto& delivery : _worldManager->GetAllEarnedDeliveries()) _worldManager->RemoveEarnedDelivery(delivery);
    // Successive presses go 1, 2, 3, 0. State 1 has neither flag, state 2 counts down, state 3
    // counts down and is openable as well, and state 0 adds no delivery.
    _basket = (_basket + 1) % BasketStates;
    if (_basket > 0) {
        auto delivery = std::make_shared<DeliveryInstance>();
        delivery->TimerIsCountingDown = _basket >= 2;
        delivery->IsOpenable = _basket == 3;
        _worldManager->AddEarnedDelivery(delivery);
    }
    // As the basket manager's notice of a changed basket does.
    if (const auto bar = Bar()) bar->ApplyDeliveryInstanceModifiedFeedback();
}

void HudDevRoom::ToggleSnapshot() {
    const auto bar = Bar();
    // Leaving before the flag flips keeps it in step with the bar: without a bar to move, the next
    // press still starts with ShiftDown.
    if (!bar) return;
    _isSnapshot = !_isSnapshot;
    _isSnapshot ? bar->ShiftDown() : bar->ShiftUp();
}

void HudDevRoom::ToggleLounge() {
    if (const auto bar = Bar()) {
        // The flag flips only when there is a bar to refresh, for the same reason as in
        // ToggleSnapshot.
        _isLounge = !_isLounge;
        bar->RefreshButtonStatsForMap(_isLounge ? MapID::Lounge : MapID::Cafe);
    }
}

void HudDevRoom::ToggleGift() {
    _hasGift = !_hasGift;
    if (_menuManager->ShopButton) _menuManager->ShopButton->ShowDeliveryAttentionIcon(_hasGift);
}

}  // namespace Purrlane
