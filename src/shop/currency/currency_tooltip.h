#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/economy/currency.h"
#include "shell/ui/screens/ui_menu_controller.h"
#include "shell/ui/tooltips/tooltip.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Purrlane {

class BackButtonManager;
class CloseAllTooltipsContainer;
class CurrencyTooltipController;
class TooltipController;
class HUDUIController;
class ItemSelectionScrollViewManager;
class LocalizedText;
class StatisticsManager;

/// The HUD's one tooltip for its counters: what a currency is for, in up to three points, or for the XP bar the
/// player's level, XP and what the next level brings.
class CurrencyTooltip : public Tooltip {
public:
    void Fields(Archive& archive) override;
    using Tooltip::ShowTooltip;
    void ShowTooltip(Purrlane::Currency currency, float x, float y);
    void PositionTooltip(float x, float y);
    void UseXPFormat(bool useXPFormat);

    Purrlane::Currency CurrentCurrency = Purrlane::Currency::HC;
    /// Added to the tapped counter's position, in world units.
    Vec2 Offset{0, 1.4f};
    std::string BulletPoint = "\u2022";

private:
    struct Line {
        Ref<Text> Point;
        Ref<LocalizedText> Localized;
        Ref<Text> Bullet;
    };
    struct RewardSlot {
        Ref<Image> Picture;
        Ref<Text> Label;
        Ref<LocalizedText> Localized;
    };

    void OnInjected() override;
    void Start() override;
    void FillDefault(Purrlane::Currency currency);
    void FillXP();

    Ref<Image> CurrencyIcon;
    Ref<Text> Title;
    Ref<LocalizedText> _localizedTitle;
    std::array<Line, 3> _points;
    Ref<Image> BG;
    Ref<Text> NextLevelLabel, LevelLabel, XPLabel;
    std::array<RewardSlot, 3> _rewardSlots;
    Ref<Node> _defaultFormat, _XPFormat, _pointer;
};

/// What the player taps on a counter of the HUD for its tooltip; it dims the counter while pressed.
class CurrencyTooltipTarget : public InteractableBehaviour {
public:
    void Fields(Archive& archive) override;
    void OnTapStart(PointerEvent& event) override;
    void OnTapEnd(PointerEvent& event) override;
    static Color GetTintColour(Color colour);

    Purrlane::Currency Currency = Purrlane::Currency::HC;
    std::vector<Ref<Graphic>> tintTargets;

private:
    void TintTargets(bool pressed);

    Inject<CurrencyTooltipController> _currencyTooltipController;
    Inject<StatisticsManager> _statsManager;
    /// None in the counters' room, which has no HUD.
    Inject<HUDUIController> _hudUIController{IfBound};
    std::vector<Color> startColours;
};

/// Opens and closes the HUD's currency tooltip: a second tap on the same counter closes it, and the back key too.
class CurrencyTooltipController : public UIMenuController {
public:
    using UIMenuController::ShowMenu;
    void ShowMenu(Currency currency, float x, float y);
    void HideMenu() override;

private:
    void OnInjected() override;
    /// The HUD's tooltip, while the HUD is loaded.
    Ref<CurrencyTooltip> HudTooltip() const;

    Ref<CurrencyTooltip> _currencyTooltip;
    Inject<CloseAllTooltipsContainer> _closeAllTooltipsContainer;
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
    Inject<BackButtonManager> _backButtonManager;
    /// None in the counters' room, which has no HUD.
    Inject<HUDUIController> _hudUIController{IfBound};
    Inject<InventoryManager> _inventoryManager;
    Inject<TooltipController> _tooltipController{IfBound};
};

}  // namespace Purrlane
