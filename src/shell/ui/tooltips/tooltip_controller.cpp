/*
 * Toggles tooltips over one shared backdrop. A tap on a TooltipTarget goes through Toggle() to
 * TooltipController::ShowMenu, which hides the tooltip if its node is active, and otherwise lists
 * it, shows it and brings up the backdrop. While the backdrop is up, CloseTooltipsButton takes the
 * tap and either hands it to the open tooltip's target under the finger or closes everything. The
 * backdrop's removal relies on Tooltip::IsOpen() turning false as soon as a pop-out starts.
 */
#include "shell/ui/tooltips/tooltip_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "shell/ui/tooltips/tooltip.h"
#include "shop/album/cat_level_up_requirement.h"
#include "shop/currency/currency_tooltip.h"

namespace Purrlane {

REGISTER_COMPONENT(TooltipTarget);
REGISTER_COMPONENT(CloseTooltipsButton);

void TooltipController::ShowMenu(Ref<Tooltip> tooltip, Vec2 position, const std::string& blockerLayer,
                                 int orderInLayer) {
    // Tests the node rather than IsOpen(), so a tooltip still popping out counts as shown, and a
    // tap on its target starts the pop-out again.
    if (tooltip->GetNode().IsActive()) {
        tooltip->DoHideTooltipEffect();
        HideBackdropIfUnused();
        return;
    }
    AppendNewTooltip(tooltip);
    SetUIBehaviour(tooltip);
    ShowMenu();
    tooltip->ShowTooltip(position);
    _closeAllTooltipsContainer->ShowMenu();
    // The tooltips share this one canvas, so layer and order are set afresh at each opening.
    const Ref<Canvas> canvas = _closeAllTooltipsContainer->ParentCanvas;
    canvas->SetSortingLayer(blockerLayer);
    canvas->SetSortingOrder(orderInLayer);
}

void TooltipController::ShowTooltip(Ref<Tooltip> tooltip, Vec2 position) {
    tooltip->ShowTooltip(position);
}

void TooltipController::HideTooltip(Ref<Tooltip> tooltip) {
    tooltip->DoHideTooltipEffect();
}

void TooltipController::HideAllTooltips() {
    // Goes over a copy, so that a call which adds to _tooltips meanwhile cannot invalidate the
    // loop. Empty references are passed over.
    for (const Ref<Tooltip>& tooltip : std::vector(_tooltips)) {
        if (tooltip) tooltip->DoHideTooltipEffect();
    }
    // The screen that showed them is closing: its tooltips' backdrop goes with it.
    HideBackdropIfUnused();
}

bool TooltipController::IsAnyTooltipOpen() const {
    // The currency tooltip has a controller of its own, which may not be bound, and is asked apart
    // from the list.
    if (_currencyTooltipController && _currencyTooltipController->IsShowing) return true;
    return std::ranges::any_of(_tooltips, [](const Ref<Tooltip>& tooltip) { return tooltip && tooltip->IsOpen(); });
}

void TooltipController::HideBackdropIfUnused() {
    // A tooltip on its way out no longer counts as open, so the backdrop goes at once instead of
    // waiting for the pop-out to end.
    if (!IsAnyTooltipOpen() && _closeAllTooltipsContainer->GetNode().IsActive()) _closeAllTooltipsContainer->HideMenu();
}

void TooltipController::AppendNewTooltip(Ref<Tooltip> tooltip) {
    // Keeps each tooltip in the list once, however often it is shown; a duplicate would have its
    // hide effect run twice by HideAllTooltips().
    if (std::ranges::find(_tooltips, tooltip) == _tooltips.end()) _tooltips.push_back(tooltip);
}

void TooltipTarget::Fields(Archive& archive) {
    archive("targetTooltip", TargetTooltip);
    archive("tooltipOffset", TooltipOffset);
    archive("referenceData", ReferenceData);
    archive("usingReferenceItem", UsingReferenceItem);
    archive("heartReqTooltip", HeartReqTooltip);
    archive("levelTooltip", LevelTooltip);
    archive("blockerLayerName", BlockerLayerName);
}

void TooltipTarget::OnTapStart(PointerEvent&) {
    Toggle();
}

bool TooltipTarget::IsTooltipOpen() const {
    return TargetTooltip && TargetTooltip->IsOpen();
}

void TooltipTarget::Toggle() {
    if (!TargetTooltip) return;
    if (LevelTooltip) {
        // Set before ShowMenu, so that the flag is already there when ShowTooltip runs.
        if (const auto personality = TargetTooltip.As<PersonalityTooltip>()) personality->LevelTooltip = true;
    }
    _tooltipController->ShowMenu(TargetTooltip, GetNode().Position() + TooltipOffset, BlockerLayerName,
                                 TooltipController::TargetOrder);
    // Filled in after ShowMenu, on a closing tap as well as an opening one. A reference item takes
    // precedence over the hearts, and a tooltip of another type is left as it is.
    if (UsingReferenceItem) {
        if (const auto requirement = TargetTooltip.As<CatInfoRequirementTooltip>())
            requirement->UpdateWithItem(ReferenceData);
    } else if (HeartReqTooltip) {
        if (const auto requirement = TargetTooltip.As<CatInfoRequirementTooltip>()) requirement->SetupWithHearts();
    }
}

void CloseTooltipsButton::Actions(ActionList& actions) {
    actions("CloseAllTooltips", this, &CloseTooltipsButton::CloseAllTooltips);
}

Ref<TooltipTarget> CloseTooltipsButton::OpenTargetUnderFinger() const {
    for (const Ref<Node>& hit : Input::NodesAt(Input::Pointer().Position)) {
        // Hits within this button's own node are skipped; the first one outside it decides. Its
        // target may sit on an ancestor. If that hit has no target, or one whose tooltip is
        // closed, the result is empty and nothing deeper is tried.
        if (hit->IsInside(GetNode())) continue;
        const Ref<TooltipTarget> target = hit->GetComponentInParent<TooltipTarget>();
        return target && target->IsTooltipOpen() ? target : Ref<TooltipTarget>();
    }
    return {};
}

void CloseTooltipsButton::CloseAllTooltips() {
    if (const Ref<TooltipTarget> target = OpenTargetUnderFinger()) {
        target->Toggle();
        _tooltipController->HideBackdropIfUnused();
        return;
    }
    // HideAllTooltips() leaves the backdrop up while the currency tooltip is showing, so that one
    // is closed next and the backdrop is then hidden outright.
    _tooltipController->HideAllTooltips();
    if (_currencyTooltipController && _currencyTooltipController->IsShowing) _currencyTooltipController->HideMenu();
    _closeAllTooltipsContainer->HideMenu();
}

}  // namespace Purrlane
