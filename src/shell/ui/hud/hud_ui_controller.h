#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "shell/app/startable_manager.h"
#include "shell/ui/screens/ui_scene_controller.h"
#include "shop/screens/popup/popup_pack_side_button.h"

namespace Purrlane {

class SoftGuidanceHint;
class CatManager;
class CurrencyTooltip;
class GamePauseManager;
class HUDUIBehaviour;
class InventoryManager;
class MenuBarPanel;
class PopupPackController;
class ShopManager;
class StatusPanel;
class WorldManager;
struct TimedShopPackInstance;

/// The HUD's screen, up over the café for the whole of play. Others raise its hint flags through it, hide it for
/// snapshots, furniture mode and the lucky cat, and reach its panels; once a second it decides which circle hints
/// pulse over the menu bar, by the player's level and by how long each flag has been on.
class HUDUIController : public UISceneController, public IGameStartable, public IGameTickable {
public:
    static constexpr float CAT_HINT_LEVEL_CUTOFF = 3.5f;
    static constexpr float DELIVERY_HINT_LEVEL_CUTOFF = 8.0f;
    static constexpr float CLOSE_HINT_LEVEL_CUTOFF = 3.5f;
    static constexpr float STATION_HINT_LEVEL_CUTOFF = 10.0f;
    static constexpr float LUCKYCAT_HINT_LEVEL_CUTOFF = 11.0f;
    static constexpr float CAT_INVENTORY_SOFT_GUIDANCE_DELAY = 5.0f;
    static constexpr float DELIVERY_GUIDANCE_DELAY = 10.0f;
    static constexpr float CLOSE_GUIDANCE_DELAY = 2.5f;
    static constexpr float TUTORIAL_GUIDANCE_DELAY = 1.0f;
    static constexpr float STATION_GUIDANCE_DELAY = 5.0f;
    static constexpr float LUCKYCAT_GUIDANCE_DELAY = 10.0f;
    static constexpr float HintRefreshSeconds = 1.0f;

    /// The circle hints, in the order that the rule visits their flags.
    enum class Hint { Cat, Close, Delivery, Furniture, Station, LuckyCat };

    void GameStarted() override;
    void Tick() override;

    void ShowCatHint(bool value) { SetHint(Hint::Cat, value); }
    void ShowCloseHint(bool value) { SetHint(Hint::Close, value); }
    void ShowDeliveryHint(bool value) { SetHint(Hint::Delivery, value); }
    void ShowFurnitureHint(bool value) { SetHint(Hint::Furniture, value); }
    void ShowStationHint(bool value) { SetHint(Hint::Station, value); }
    void ShowLuckyCatHint(bool value) { SetHint(Hint::LuckyCat, value); }
    void RefreshHints(float deltatime);
    /// The seconds that a flag waits before its circle pulses at this player level, or none when the saved level
    /// is past the hint's cut-off.
    static std::optional<float> HintWait(Hint hint, float playerLevel, int savedLevel);
    bool IsHintOn(Hint hint) const { return _flags[Index(hint)].isOn; }
    float HintTime(Hint hint) const { return _flags[Index(hint)].seconds; }

    void SetCircleHintSortingLayer(const std::string& layerName);
    void SetHUDVisible(bool visible);
    void SetHUDVisibleForLuckyCatAnimation(bool visible);
    void SetSideButtonsVisible(bool visible);
    /// The menu bar's rectangle; all zero, with a warning, while the HUD is not showing.
    Rect GetMenuPanelRect() const;
    Ref<Canvas> GetStatusViewCanvas() const;
    void BoostUpdated();
    /// Refreshes the boost indicators while the HUD shows.
    void HandleGameResumed();

    /// The ring over the album's cross, on "CloseGuidance"; none while the HUD is not loaded and showing.
    Ref<SoftGuidanceHint> GetCatInventoryCloseHint() const;
    /// The HUD's counters and their tooltip; none while the HUD is not loaded and showing.
    Ref<StatusPanel> GetStatusPanel() const;
    Ref<CurrencyTooltip> GetCurrencyTooltip() const;
    /// The menu bar; none while the HUD is not loaded and showing.
    Ref<MenuBarPanel> GetMenuBarPanel() const;
    /// The running offers' side buttons, kept only while the HUD shows: otherwise each does nothing, and there is
    /// none. An event booster that is running already gets no button.
    void CreatePopupPackSideButton(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount);
    bool HasPopupSideButton(const std::shared_ptr<TimedShopPackInstance>& instance) const;
    /// Takes the button away at once, and nothing more: the shop asks when it drops the offer.
    void DestroyPopupPackSideButton(const std::shared_ptr<TimedShopPackInstance>& instance);
    Ref<PopupPackSideButton> FindPopupSideButton(const std::shared_ptr<TimedShopPackInstance>& instance) const;
    /// Passed on to the shop: whether the store has started, and the store list's refresh, whose list is not used.
    bool IAPManagerIsInitialised() const;
    void GetActiveAndAvailableIAPPacks();
    /// The shop's list has been refreshed once the store started, which opens the day's new offer, if any.
    bool OffersChecked() const { return _offersChecked; }

    std::string CircleHintSortingLayerName;

private:
    struct Flag {
        bool isOn = false;
        float seconds = 0;
    };
    static constexpr std::size_t Index(Hint hint) { return static_cast<std::size_t>(hint); }

    void OnInjected() override;
    void SetHint(Hint hint, bool value);
    Ref<HUDUIBehaviour> Behaviour() const;
    bool IsSettled() const { return IsLoaded && !IsAnimating(); }
    void StartHint(Hint hint, int savedLevel);
    void StopHint(Hint hint);
    Ref<SoftGuidanceHint> CircleHintFor(Hint hint) const;

    std::string _sceneName = "HUDUI";
    float timeSinceUpdate = 0;
    std::array<Flag, 6> _flags{};
    std::vector<Ref<PopupPackSideButton>> _popupSideButtons;
    bool _offersChecked = false;

    Inject<StartableManager> _startableManager;
    /// Rooms for developers have no pause manager.
    Inject<GamePauseManager> _gamePauseManager{IfBound};
    Inject<CatManager> _catManager{IfBound};
    Inject<WorldManager> _worldManager;
    Inject<InventoryManager> _inventoryManager;
    /// Rooms for developers have no shop.
    Inject<ShopManager> _shopManager{IfBound};
    /// Rooms for developers have no offers.
    Inject<PopupPackSideButton::Factory> _popupPackSideButtonFactory{IfBound};
    Inject<PopupPackController> _popupPackController{IfBound};
};

}  // namespace Purrlane
