#pragma once

#include <memory>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class HintsManager;
class AudioManager;
class CatInfoUIController;
class VIPInventoryUIController;
struct CatInstance;
struct CatStationInstance;
class StationInfoUIController;
class SettingsUIController;
class StationQueueUIController;
class CatInventoryButtonDisplay;
class DeliveryButtonDisplay;
class FurnitureModeUIController;
class FurnitureInventoryButtonDisplay;
class ItemSelectionScrollViewManager;
class LuckyCatButtonDisplay;
class MenuBarButtonDisplayBase;
class ShopButtonDisplay;
class ShopCardUIController;
class ShopUIController;
class StationInventoryButtonDisplay;
class ToDoButtonDisplay;
class TutorialUIController;
class UISceneController;
class PopupPackController;
struct TimedShopPackInstance;
enum class ShopPackType : std::int32_t;

/// Keeps the menu bar coherent: one of its screens open at a time, its buttons lit while their screen shows, and one
/// notice when the player is back in the café view.
class MenuManager : public Object, public ITickable {
public:
    static constexpr float HighlightRefreshSeconds = 0.1f;

    void AddButtonToManagedMenuBarButtons(Ref<MenuBarButtonDisplayBase> button);
    /// A tap on a menu-bar button: opens its screen, or closes it when it is the open one.
    void MenuButtonClicked(Ref<MenuBarButtonDisplayBase> button);
    /// Closes everything else first, without a notice that all menus are closed.
    void ShowUIScene(Ref<UISceneController> targetController, Callback<> onFinishedLoadingCallback = {});
    void CloseUIScene(Ref<UISceneController> closedController);
    void DeselectAllButtons(bool includeFurnitureButton);
    void OpenShop(ShopPackType shopSectionToScrollTo);
    void Tick() override;

    bool AllMenusAreClosed() const { return allMenusClosed; }
    /// The settings window opens from the HUD's gear, not the menu bar: no menu, though it covers the café.
    bool SettingsAreShowing() const;
    Ref<MenuBarButtonDisplayBase> CurrentlyOpenMenuBarButton() const { return _currentlyOpenMenuBarButton; }

    Ref<ShopButtonDisplay> ShopButton;
    Ref<CatInventoryButtonDisplay> CatInventoryButton;
    Ref<StationInventoryButtonDisplay> StationInventoryButton;
    Ref<DeliveryButtonDisplay> DeliveryButton;
    Ref<LuckyCatButtonDisplay> LuckyCatButton;
    Ref<FurnitureInventoryButtonDisplay> FurnitureButton;
    Ref<ToDoButtonDisplay> HubButton;
    /// The player is back in the café view.
    Event<> AllMenusClosed;

    /// Opens the album, and over it the cat's details; for a cat just received, with the reward celebration.
    void OpenCatDetail(std::shared_ptr<CatInstance> cat, bool celebrate = false);
    /// Opens the station list, and over it the station's details.
    void OpenStationInfo(std::shared_ptr<CatStationInstance> station);
    /// The pop-up of a timed offer, over whatever shows.
    void OpenPopupPack(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount);

private:
    void UpdateMenuButtons();
    bool IsFurnitureMode(const Ref<UISceneController>& controller) const;
    static bool IsCatAlbum(const Ref<UISceneController>& controller);
    void HideWhileMenuUp(bool value);
    void NoticeMenuClosedByItself();

    std::vector<Ref<MenuBarButtonDisplayBase>> _managedMenuBarButtons;
    bool _openingAnotherMenu = false;
    bool allMenusClosed = true;
    Ref<MenuBarButtonDisplayBase> _currentlyOpenMenuBarButton;
    float timeSinceUpdate = 0;

    /// Rooms for developers have no settings window.
    Inject<SettingsUIController> _settingsUIController{IfBound};
    Inject<AudioManager> _audioManager;
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
    /// Rooms for developers have no furniture panel.
    Inject<FurnitureModeUIController> _furnitureModeUIController{IfBound};
    Inject<CatInfoUIController> _catInfoUIController{IfBound};
    Inject<StationInfoUIController> _stationInfoUIController{IfBound};
    Inject<StationQueueUIController> _stationQueueUIController{IfBound};
    Inject<VIPInventoryUIController> _vipInventoryUIController{IfBound};
    Inject<HintsManager> _hintsManager{IfBound};
    /// Rooms for developers have no offers.
    Inject<PopupPackController> _popupPackController{IfBound};
    /// Steps aside while a menu is open; rooms for developers have no tutorial card.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
    Inject<ShopUIController> _shopUIController{IfBound};
    Inject<ShopCardUIController> _shopCardUIController{IfBound};
};

}  // namespace Purrlane
