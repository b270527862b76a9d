/*
 * Opens and closes the menu-bar screens and tracks whether one is up. A tap goes through
 * MenuButtonClicked, which ignores it, closes the screen or hands over to ShowUIScene; that clears
 * the other screens before it shows the new one, and CloseUIScene goes the other way. While one
 * screen replaces another, _openingAnotherMenu holds back the notice that all menus are closed.
 * Tick refreshes the button highlights and catches screens that closed without passing through
 * here.
 */
#include "shell/ui/hud/menu_manager.h"

#include "shop/screens/popup/popup_pack_controller.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/screens/station_info_ui_controller.h"
#include "layout/lounge/screens/station_queue_ui_controller.h"
#include "progression/hints/hints_manager.h"
#include "progression/hints/soft_guidance.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/screens/ui_scene_controller.h"
#include "shell/ui/settings/settings_ui_controller.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shop/album/cat_info_ui.h"
#include "shop/album/cat_inventory_ui.h"
#include "shop/album/vip_inventory_ui.h"
#include "shop/offers/shop_pack_type.h"
#include "shop/screens/buy/shop_card_ui_controller.h"
#include "shop/screens/shop_ui_controller.h"

namespace Purrlane {

void MenuManager::AddButtonToManagedMenuBarButtons(Ref<MenuBarButtonDisplayBase> button) {
    // Only buttons in this list take part in the animation check, the mass closing, the highlights
    // and the watch for screens that close themselves.
    _managedMenuBarButtons.push_back(button);
}

void MenuManager::MenuButtonClicked(Ref<MenuBarButtonDisplayBase> button) {
    // One managed screen in motion blocks taps on every button, so a quick second tap cannot start
    // a change halfway through the first.
    for (const auto& managed : _managedMenuBarButtons) {
        if (managed && managed->UISceneController && managed->UISceneController->IsAnimating()) return;
    }
    const Ref<UISceneController> controller = button->UISceneController;
    if (!controller) {
        Log::Warning("The clicked button doesn't have a UISceneController");
        return;
    }
    if (controller->IsShowing) {
        // The loop above covers managed buttons only, so the clicked button's own screen is tested
        // as well.
        if (!controller->IsAnimating()) {
            CloseUIScene(controller);
            _currentlyOpenMenuBarButton = nullptr;
            if (IsCatAlbum(controller) && _vipInventoryUIController) _vipInventoryUIController->HideUI();
        }
        return;
    }
    if (controller->IsAnimating()) return;
    // The first tap closes the VIP album, the next opens the cat album.
    if (IsCatAlbum(controller) && _vipInventoryUIController &&
        (_vipInventoryUIController->IsShowing || _vipInventoryUIController->IsAnimatingOut)) {
        _vipInventoryUIController->HideUI();
        return;
    }
    ShowUIScene(controller);
    _currentlyOpenMenuBarButton = button;
}

bool MenuManager::SettingsAreShowing() const {
    return _settingsUIController && _settingsUIController->IsShowing;
}

void MenuManager::ShowUIScene(Ref<UISceneController> targetController, Callback<> onFinishedLoadingCallback) {
    // Must be up before DeselectAllButtons runs: otherwise that call would raise AllMenusClosed
    // and record the menus as closed while one is just opening.
    _openingAnotherMenu = true;
    DeselectAllButtons(true);
    // Has to follow DeselectAllButtons, which passes true to the tutorial card; the false given
    // here must be the last word while the menu is up.
    HideWhileMenuUp(false);
    if (IsFurnitureMode(targetController)) {
        // Furniture mode opens as a card strip and not through ShowUI, so the callback is handed
        // on only in the other branch.
        _itemSelectionScrollViewManager->OpenScrollView(ItemType::FurnitureStorage, FurnitureType::Normal);
    } else {
        targetController->ShowUI(std::move(onFinishedLoadingCallback));
    }
    _audioManager->ChangeVolumeMutliplier(true);
    _openingAnotherMenu = false;
    allMenusClosed = false;
}

void MenuManager::OpenPopupPack(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount) {
    if (_popupPackController) _popupPackController->ShowPopupPack(std::move(instance), ifDiscount);
}

void MenuManager::OpenCatDetail(std::shared_ptr<CatInstance> cat, bool celebrate) {
    if (!CatInventoryButton || !_catInfoUIController) return;
    const auto& album = CatInventoryButton->UISceneController;
    // MenuButtonClicked toggles, so it is called only when the album is not showing; on an open
    // album it would close it. The details panel is shown in either case.
    if (album && !album->IsShowing) MenuButtonClicked(CatInventoryButton);
    _catInfoUIController->ShowInfoPanel(std::move(cat), "Idle", celebrate);
}

void MenuManager::OpenStationInfo(std::shared_ptr<CatStationInstance> station) {
    if (!StationInventoryButton || !_stationInfoUIController) return;
    const auto& list = StationInventoryButton->UISceneController;
    if (list && !list->IsShowing) MenuButtonClicked(StationInventoryButton);
    _stationInfoUIController->ShowInfoPanel(std::move(station));
}

void MenuManager::CloseUIScene(Ref<UISceneController> closedController) {
    HideWhileMenuUp(true);
    if (IsFurnitureMode(closedController)) {
        _itemSelectionScrollViewManager->HideScrollView(true);
    } else {
        closedController->HideUI();
    }
    // Set before the event, so a listener that asks AllMenusAreClosed is told true.
    allMenusClosed = true;
    AllMenusClosed.Raise();
    _audioManager->ChangeVolumeMutliplier(false);
}

void MenuManager::DeselectAllButtons(bool includeFurnitureButton) {
    if (_vipInventoryUIController) _vipInventoryUIController->HideUI();
    for (const auto& button : _managedMenuBarButtons) {
        if (!button) continue;
        // With the flag set, the strip is hidden without asking whether the furniture screen
        // shows. Without it, the furniture button is treated like the others and closes only a
        // showing screen.
        if (includeFurnitureButton && button == Ref<MenuBarButtonDisplayBase>(FurnitureButton)) {
            _itemSelectionScrollViewManager->HideScrollView(true);
        } else if (button->UISceneController && button->UISceneController->IsShowing) {
            button->UISceneController->HideUI();
        }
    }
    if (!_openingAnotherMenu) AllMenusClosed.Raise();
    if (_tutorialUIController) _tutorialUIController->HideWhileMenuUp(true);
    if (_settingsUIController) _settingsUIController->HideUI();
    if (_stationQueueUIController) _stationQueueUIController->HideUI();
    // Called on its own, this leaves the menus recorded as closed; called from ShowUIScene, it
    // leaves them recorded as open.
    allMenusClosed = !_openingAnotherMenu;
}

void MenuManager::OpenShop(ShopPackType shopSectionToScrollTo) {
    if (!ShopButton || !_shopUIController) return;
    if (_shopCardUIController) _shopCardUIController->HideUI();
    const Ref<ShopUIController> shop = _shopUIController;
    // Stored first because both paths below end in ScrollToSection, which takes no argument.
    shop->ShopSectionToScrollTo = shopSectionToScrollTo;
    // A shop that is already up only scrolls; going through ShowUIScene would close it first.
    if (shop->IsShowing) return shop->ScrollToSection();
    // The scroll waits until the shop has loaded, and the reference is tested again because the
    // shop may be gone by then.
    ShowUIScene(shop, {this, [shop] {
                           if (shop) shop->ScrollToSection();
                       }});
    _currentlyOpenMenuBarButton = ShopButton;
}

void MenuManager::Tick() {
    UpdateMenuButtons();
    NoticeMenuClosedByItself();
}

// A screen of the menu bar can also close itself, by its cross or the back key: once none is left up, the menus count
// as closed, as after a tap on the bar.
void MenuManager::NoticeMenuClosedByItself() {
    // Once the menus are recorded as closed this returns at once, so a screen that closes itself
    // gives one notice and not one per tick.
    if (allMenusClosed || _openingAnotherMenu) return;
    for (const auto& button : _managedMenuBarButtons) {
        const Ref<UISceneController> screen = button ? button->UISceneController : Ref<UISceneController>();
        // A screen still animating counts as up, so the notice waits until it has finished sliding
        // out.
        if (screen && (screen->IsShowing || screen->IsAnimating())) return;
    }
    if (_vipInventoryUIController && _vipInventoryUIController->IsShowing) return;
    // The furniture strip is asked for separately, since it is opened through the strip manager.
    if (_itemSelectionScrollViewManager->IsFurnitureScrollViewOpen()) return;
    _currentlyOpenMenuBarButton = nullptr;
    allMenusClosed = true;
    AllMenusClosed.Raise();
    HideWhileMenuUp(true);
    _audioManager->ChangeVolumeMutliplier(false);
}

void MenuManager::UpdateMenuButtons() {
    timeSinceUpdate += Time::Delta();
    // Frames add up until 0.1 seconds is reached: at 0.016 seconds a frame, six give 0.096 and
    // return, and the seventh refreshes the buttons.
    if (timeSinceUpdate < HighlightRefreshSeconds) return;
    timeSinceUpdate = 0;
    for (const auto& button : _managedMenuBarButtons) {
        if (!button) continue;
        const Ref<UISceneController>& screen = button->UISceneController;
        // A screen on its way out no longer counts, so its button goes dark during the closing
        // animation and not after it.
        const bool shows = screen && screen->IsShowing && !screen->IsAnimatingOut;
        // The VIP album is the cat album's second page.
        const bool vipPage = IsCatAlbum(screen) && _vipInventoryUIController && _vipInventoryUIController->IsShowing &&
                             !_vipInventoryUIController->IsAnimatingOut;
        button->SetButtonHighlightStatus(shows || vipPage);
    }
}

bool MenuManager::IsCatAlbum(const Ref<UISceneController>& controller) {
    // The test is by type, so it needs no reference to the album; a null controller is not the
    // album.
    return controller && controller.As<CatInventoryUIController>();
}

bool MenuManager::IsFurnitureMode(const Ref<UISceneController>& controller) const {
    const Ref<FurnitureModeUIController> furnitureMode = _furnitureModeUIController;
    // The null test matters where furniture mode is not bound: two empty references could
    // otherwise pass for a match.
    return controller && controller == Ref<UISceneController>(furnitureMode);
}

// Callers pass false as a menu opens and true once the menus are closed.
void MenuManager::HideWhileMenuUp(bool value) {
    if (_tutorialUIController) _tutorialUIController->HideWhileMenuUp(value);
    if (_hintsManager && _hintsManager->SoftGuidance) _hintsManager->SoftGuidance->HideWhileMenuUp(value);
}

}  // namespace Purrlane
