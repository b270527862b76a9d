#pragma once

#include <string>
#include <vector>

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/upgrade_item_proxy.h"
#include "shell/ui/screens/ui_menu_controller.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Purrlane {

class CloseAllTooltipsContainer;
class CurrencyTooltipController;
class Tooltip;

/// Shows one tooltip at a time over a backdrop: a second tap on its target closes it, and every tooltip that it has
/// shown closes with its screen.
class TooltipController : public UIMenuController {
public:
    using UIMenuController::ShowMenu;

    /// Sorting order of the backdrop under a tooltip that a target opens.
    static constexpr int TargetOrder = 805;

    /// Opens the tooltip at that world position, over a backdrop on that layer and order; closes it if it is open.
    void ShowMenu(Ref<Tooltip> tooltip, Vec2 position, const std::string& blockerLayer, int orderInLayer);
    /// Only the tooltip's own opening, without the list, the backdrop or the toggle.
    void ShowTooltip(Ref<Tooltip> tooltip, Vec2 position);
    void HideTooltip(Ref<Tooltip> tooltip);
    /// Closes every tooltip it has shown, and takes the backdrop away with them unless the HUD's tooltip is open.
    void HideAllTooltips();
    void AppendNewTooltip(Ref<Tooltip> tooltip);
    /// Whether any tooltip is open, the HUD's included: the backdrop is there for as long as one is.
    bool IsAnyTooltipOpen() const;
    /// Takes the backdrop away once no tooltip is open, so that nothing unseen catches the next tap.
    void HideBackdropIfUnused();

private:
    Inject<CloseAllTooltipsContainer> _closeAllTooltipsContainer;
    Inject<CurrencyTooltipController> _currencyTooltipController{IfBound};
    /// In the order of their first showing.
    std::vector<Ref<Tooltip>> _tooltips;
};

/// Something to tap for a tooltip: a currency, a cat's personality, a requirement.
class TooltipTarget : public InteractableBehaviour {
public:
    void Fields(Archive& archive) override;
    void OnTapStart(PointerEvent& event) override;
    /// Opens the tooltip, or closes it when it is open.
    void Toggle();
    /// Whether its tooltip is open.
    bool IsTooltipOpen() const;

    Ref<Tooltip> TargetTooltip;
    Vec2 TooltipOffset;
    UpgradeItemProxy ReferenceData;
    bool UsingReferenceItem = false;
    bool HeartReqTooltip = false;
    bool LevelTooltip = false;
    std::string BlockerLayerName = "HUD";

private:
    Inject<TooltipController> _tooltipController;
};

/// The backdrop's button, which closes every tooltip. The backdrop lies over the tooltips' targets, so a tap on the
/// target of an open tooltip is passed to it, and closes that tooltip alone.
class CloseTooltipsButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void CloseAllTooltips();

private:
    /// The target under the finger, below the backdrop, whose tooltip is open.
    Ref<TooltipTarget> OpenTargetUnderFinger() const;

    Inject<TooltipController> _tooltipController;
    Inject<CurrencyTooltipController> _currencyTooltipController{IfBound};
    Inject<CloseAllTooltipsContainer> _closeAllTooltipsContainer;
};

}  // namespace Purrlane
