#pragma once

#include <array>
#include <vector>

#include "engine/ui/canvas.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class SoftGuidanceHint;
class CurrencyTooltip;
class HUDElementBoost;
class HUDUIController;
class MenuBarPanel;
class StatusPanel;
class ToDoButtonDisplay;

/// The root of the HUD's scene: the side buttons, the menu bar, the currency panel and the circle hints over the
/// menu bar's buttons. It moves its three parts off the screen and back when the game asks.
class HUDUIBehaviour : public UIBehaviour {
public:
    /// The one point to which all three parts go while hidden.
    static constexpr Vec2 _offScreenPosition{100000, 100000};

    void RefreshSideButtons();
    void SetHintsAccordingToFlags();
    void SetHUDVisible(bool visible);
    /// Relative to where the parts are, so that a hide and a show leave them where they were.
    void SetHUDVisibilityForLuckyCatAnimation(bool visible);
    void SetSideButtonsVisible(bool visible);
    /// Every circle-hint canvas but the furniture one takes the layer.
    void SetCircleHintLayer(const std::string& layerName, bool includingFurniture);
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    /// The column that the running offers' buttons stand in.
    Ref<Node> PopupSideButtonParent() const { return _popupSideBtnParent; }

    Ref<MenuBarPanel> MenuBarPanel;
    Ref<Canvas> CatInventoryCircleHintCanvas;
    Ref<Canvas> DeliveryCircleHintCanvas;
    Ref<Canvas> FurnitureCircleHintCanvas;
    Ref<Canvas> StationCircleHintCanvas;
    Ref<Canvas> LuckyCatCircleHintCanvas;
    Ref<Canvas> StatusViewCanvas;
    Ref<ToDoButtonDisplay> ToDoButtonDisplay;
    /// The first hint under each circle-hint canvas, and the one on "CloseGuidance".
    Ref<SoftGuidanceHint> CatInventoryCircleHint;
    Ref<SoftGuidanceHint> DeliveryCircleHint;
    Ref<SoftGuidanceHint> FurnitureCircleHint;
    Ref<SoftGuidanceHint> StationCircleHint;
    Ref<SoftGuidanceHint> LuckyCatCircleHint;
    Ref<SoftGuidanceHint> CatInventoryCloseHint;
    /// The counters, the first panel under the HUD.
    Ref<StatusPanel> StatusPanel;
    /// The counters' tooltip, the first under the HUD, hidden ones included.
    Ref<CurrencyTooltip> CurrencyTooltip;

private:
    static constexpr float StoreCheckSeconds = 1;

    void Fields(Archive& archive) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    /// Waits for the store a second at a time, then refreshes the store list once.
    Routine TickCheckSideBtn();
    std::array<Ref<Node>, 3> Parts() const { return {_sideButtonPanel, _menuButtonPanel, _statusPanel}; }

    Ref<Node> _sideButtonPanel;
    Ref<Node> _sideButtonsDeadZone;
    Ref<Node> _menuButtonPanel;
    Ref<Node> _statusPanel;
    Vec2 _sideButtonPanelVisiblePosition;
    Vec2 _menuButtonPanelVisiblePosition;
    Vec2 _statusPanelVisiblePosition;
    /// The buttons outside the three panels, which hide with them: each with where it rests.
    std::vector<std::pair<Ref<Node>, Vec2>> _looseButtons;
    /// The four boost indicators, Heart, Items, Coins and Baskets: the boosts of the lucky cat's cards, in order.
    std::array<Ref<HUDElementBoost>, 4> _boosts;
    Ref<Node> _popupSideBtnParent;
    bool _ifInitCheckPopupSideBtn = false;

    Inject<HUDUIController> _hudUIController;
};

}  // namespace Purrlane
