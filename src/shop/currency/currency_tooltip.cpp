/*
 * Fills, places and toggles the one tooltip that the HUD's counters share. A press on a target
 * sends its currency and position to the controller's ShowMenu, which finds the tooltip, decides
 * between closing and showing, and brings up the backdrop. The tooltip then places itself and
 * fills one of two layouts, the XP one or the default one, whose texts come from the Contents
 * table. CurrentCurrency outlives a closing, so the controller reads it together with the node's
 * active state. The target dims its graphics on press and restores them on release.
 */
#include "shop/currency/currency_tooltip.h"

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "progression/events/player_level_up_reward_displayable.h"
#include "progression/player_level_data.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/screens/ui_scene_controller.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shell/ui/tooltips/tooltip_controller.h"
#include "shop/currency/status_panel.h"

namespace Purrlane {

using Quillmoor::SceneObjectExtension::ComponentAt;

REGISTER_COMPONENT(CurrencyTooltip);
REGISTER_COMPONENT(CurrencyTooltipTarget);

namespace {

/// A pressed counter darkens by this much.
constexpr float PressedDimming = 1.5f;

// One currency's texts for the default layout, held as localization keys rather than finished
// wording.
struct DefaultContent {
    Currency Currency;
    const char* Title;
    std::array<const char*, 3> Points;  // the third may be absent
};

// XP has no entry, as ShowTooltip sends it to FillXP instead. A currency added here needs its
// first two points; a null third one hides that row.
constexpr DefaultContent Contents[] = {
    {Currency::HC, "HC", {"CURRENCY_TOOLTIP_DEFAULT_HC_POINT1", "CURRENCY_TOOLTIP_DEFAULT_HC_POINT2", nullptr}},
    {Currency::SC, "FISH", {"CURRENCY_TOOLTIP_DEFAULT_SC_POINT1", "CURRENCY_TOOLTIP_DEFAULT_SC_POINT2", nullptr}},
    {Currency::Tokens,
     "TOKEN_PLURAL",
     {"CURRENCY_TOOLTIP_DEFAULT_FC_POINT1", "CURRENCY_TOOLTIP_DEFAULT_FC_POINT2", nullptr}},
    {Currency::Hearts,
     "HEART_PLURAL",
     {"CURRENCY_TOOLTIP_DEFAULT_HEARTS_POINT1", "CURRENCY_TOOLTIP_DEFAULT_HEARTS_POINT2",
      "CURRENCY_TOOLTIP_DEFAULT_HEARTS_POINT3"}},
    {Currency::CatHearts,
     "CATHEART_PLURAL",
     {"CURRENCY_TOOLTIP_DEFAULT_CATHEARTS_POINT1", "CURRENCY_TOOLTIP_DEFAULT_CATHEARTS_POINT2",
      "CURRENCY_TOOLTIP_DEFAULT_CATHEARTS_POINT3"}},
};

// Gives the localizer on the label's own node, or none when there is no label, so callers can pass
// on a failed lookup.
template <class T>
Ref<LocalizedText> LocalizerOf(const Ref<T>& text) {
    return text ? text->GetNode().template GetComponent<LocalizedText>() : Ref<LocalizedText>();
}

}  // namespace

// The tooltip

void CurrencyTooltip::Fields(Archive& archive) {
    archive("Offset", Offset);
}

// Collects the parts by their node names, so renaming a node in the layout breaks the link. The
// references are checked before use, and a missing part is simply left unfilled.
void CurrencyTooltip::OnInjected() {
    BG = ComponentAt<Image>(GetNode(), "BG");
    _pointer = GetNode().Find("Pointer");
    const Ref<Node> body = GetNode().Find("Body");
    _defaultFormat = body ? body->Find("DefaultFormat") : Ref<Node>();
    _XPFormat = body ? body->Find("XPFormat") : Ref<Node>();
    Title = ComponentAt<Text>(_defaultFormat, "Title");
    _localizedTitle = LocalizerOf(Title);
    CurrencyIcon = ComponentAt<Image>(_defaultFormat, "CurrencyIcon");
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // Rows are numbered from 1 in the layout: index 0 reads "DescriptionRoot/Point1".
        const std::string row = "DescriptionRoot/Point" + std::to_string(i + 1);
        Line& line = _points[i];
        line.Point = ComponentAt<Text>(_defaultFormat, row + "/Text");
        line.Localized = LocalizerOf(line.Point);
        line.Bullet = ComponentAt<Text>(_defaultFormat, row + "/BulletPoint");
    }
    LevelLabel = ComponentAt<Text>(_XPFormat, "LevelText");
    XPLabel = ComponentAt<Text>(_XPFormat, "XPText");
    NextLevelLabel = ComponentAt<Text>(_XPFormat, "NextLevel");
    for (std::size_t i = 0; i < _rewardSlots.size(); ++i) {
        const std::string slot = "RewardIcon" + std::to_string(i + 1);
        RewardSlot& reward = _rewardSlots[i];
        reward.Picture = ComponentAt<Image>(_XPFormat, slot + "/Image");
        reward.Label = ComponentAt<Text>(_XPFormat, slot + "/Text");
        reward.Localized = LocalizerOf(reward.Label);
    }
}

void CurrencyTooltip::Start() {
    const Color brown = ColourReference::GetColour(ColourEnum::BrownColourText);
    for (const Line& line : _points) {
        if (line.Point) line.Point->SetColor(brown);
        if (line.Bullet) line.Bullet->SetColor(brown);
    }
}

void CurrencyTooltip::ShowTooltip(Purrlane::Currency currency, float x, float y) {
    // Recorded for the controller, which compares it on the next tap to tell a second tap on the
    // same counter from a tap on another.
    CurrentCurrency = currency;
    PositionTooltip(x, y);
    DoShowTooltipEffect();
    if (currency == Currency::XP) {
        UseXPFormat(true);
        FillXP();
    } else {
        FillDefault(currency);
    }
}

void CurrencyTooltip::PositionTooltip(float x, float y) {
    const Vec2 target(x + Offset.x, y + Offset.y);
    GetNode().SetPosition(target);
    // Slid along, so that its box stays on the screen; the pointer still points at the counter.
    const Rect view = Screen::View();
    const Ref<Canvas> canvas = GetNode().GetComponentInParent<Canvas>();
    // The box's size is in canvas units while the view is in world units; the canvas scale
    // converts it. A box 400 wide at scale 0.01 has a half width of 2.
    const float unit = canvas ? canvas->GetNode().WorldScale().x : 1;
    const float halfWidth = BG ? BG->GetNode().Size().x * unit * 0.5f : 0;
    // With a half width of 2 and a view from -5 to 5, a target at x = 4 would reach 6, so the
    // centre moves to 3; a target at -4 moves to -3. Without a BG the half width is 0 and only the
    // centre is kept in view. For a box wider than the view, the right edge is tested first and
    // wins.
    float centre = target.x;
    if (centre + halfWidth > view.Max.x) {
        centre = view.Max.x - halfWidth;
    } else if (centre - halfWidth < view.Min.x) {
        centre = view.Min.x + halfWidth;
    }
    GetNode().SetPosition({centre, target.y});
    // Must follow the move above, because the pointer is a child of the tooltip and is carried
    // along with it. Its height is kept as it is.
    if (_pointer) _pointer->SetPosition({target.x, _pointer->Position().y});
}

void CurrencyTooltip::UseXPFormat(bool useXPFormat) {
    if (_XPFormat) _XPFormat->SetActive(useXPFormat);
    if (_defaultFormat) _defaultFormat->SetActive(!useXPFormat);
}

void CurrencyTooltip::FillDefault(Purrlane::Currency currency) {
    const auto content = std::ranges::find(Contents, currency, &DefaultContent::Currency);
    // For a currency without an entry it returns before touching the layout, which keeps what it
    // last showed.
    if (content == std::end(Contents)) return;
    UseXPFormat(false);
    if (CurrencyIcon && _resourceManager) CurrencyIcon->SetSprite(_resourceManager->GetSpriteFromCurrency(currency));
    if (_localizedTitle) _localizedTitle->SetKeyAndUpdate(content->Title);
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Line& line = _points[i];
        const char* key = content->Points[i];
        // Switches the whole third row, bullet included. It is set both ways because the tooltip
        // is reused: after Hearts, with three points, SC has to hide the row, and the next Hearts
        // has to bring it back.
        if (i == 2 && line.Point) line.Point->GetNode().Parent()->SetActive(key != nullptr);
        if (key && line.Localized) line.Localized->SetKeyAndUpdate(key);
        if (line.Bullet) line.Bullet->SetText(BulletPoint);
    }
}

void CurrencyTooltip::FillXP() {
    const auto inventory = _worldManager->GetInventory();
    if (LevelLabel)
        LevelLabel->SetText(_localizationManager->GetString("LEVEL") + " " + std::to_string(inventory->Level));
    if (XPLabel && _inventoryManager) {
        // A negative requirement means that no further level exists, and "MAX" takes the place of
        // the numbers. Otherwise the label gives the XP held and then the XP required, such as 250
        // / 400.
        const std::int64_t required = _inventoryManager->GetXPRequiredForNextLevel();
        const std::string xp = _localizationManager->GetString("XP");
        XPLabel->SetText(required < 0 ? xp + ": MAX"
                                      : xp + " " + ToString(inventory->XP, "n0") + " / " + ToString(required, "n0"));
    }
    if (NextLevelLabel) NextLevelLabel->SetText(_localizationManager->GetString("CURRENCY_TOOLTIP_XP_REWARDS_TAG"));
    // The level and title labels above need neither manager, so they are filled before this exit;
    // only the rewards depend on both.
    if (!_inventoryManager || !_resourceManager) return;
    const auto& levels = _dataManager->PlayerLevelDB.Items;
    // The row is searched by its level, not by its index: a player at level 7 is shown the rewards
    // of the row for level 8. Without such a row the reward slots are left as they are.
    const auto next = std::ranges::find_if(levels, [&](const auto& row) { return row->Level == inventory->Level + 1; });
    if (next == levels.end()) return;
    const PlayerLevelData& row = **next;
    // Only the third reward has an alternate; the inventory manager decides by Reward3ID which of
    // the two is listed.
    const std::array<std::string, 3> rewards{
        row.Reward1, row.Reward2,
        _inventoryManager->ShouldAlternateRewardBeUsed(row.Reward3ID) ? row.Reward3Alternate : row.Reward3Type};
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // A temporary helper that turns the reward string into a sprite and a description key. It
        // receives the slot's index, and its results are read only after SetRewardString.
        PlayerLevelUpRewardDisplayable reward(static_cast<int>(i), _resourceManager, _dataManager);
        reward.SetRewardString(rewards[i]);
        const RewardSlot& slot = _rewardSlots[i];
        if (slot.Picture) slot.Picture->SetSprite(reward.itemSprite);
        if (slot.Localized && !reward.itemDescription.empty()) slot.Localized->SetKeyAndUpdate(reward.itemDescription);
    }
}

// The target

void CurrencyTooltipTarget::Fields(Archive& archive) {
    archive("Currency", Currency);
    archive("tintTargets", tintTargets);
}

// Divides the three colour channels and keeps the alpha, so a graphic darkens without becoming
// more transparent: 0.9 becomes 0.6.
Color CurrencyTooltipTarget::GetTintColour(Color colour) {
    return {colour.R / PressedDimming, colour.G / PressedDimming, colour.B / PressedDimming, colour.A};
}

void CurrencyTooltipTarget::OnTapStart(PointerEvent&) {
    // Whatever the counter: the tutorial's goal asks only that the player looks at the counters.
    _statsManager->SendEvent(TrackedEvent::CheckHeartsPanel);
    const Vec2 position = GetNode().Position();
    // Passes the counter's own position rather than the finger's, so the tooltip appears in the
    // same place wherever the counter is touched.
    _currencyTooltipController->ShowMenu(Currency, position.x, position.y);
    const Ref<StatusPanel> panel =
        _hudUIController ? _hudUIController->GetStatusPanel() : Scenes::FindComponent<StatusPanel>();
    if (panel) panel->StopHeartIconHint();
    // The dimming follows the press itself, even when ShowMenu has closed the tooltip or shown
    // nothing.
    TintTargets(true);
}

void CurrencyTooltipTarget::OnTapEnd(PointerEvent&) {
    TintTargets(false);
}

void CurrencyTooltipTarget::TintTargets(bool pressed) {
    // Sized to match tintTargets, so both lists share an index; an empty target keeps the clear
    // colour as a filler that is never applied. A release with no press before it finds the list
    // empty and changes nothing.
    if (pressed) startColours.assign(tintTargets.size(), Color::Clear());
    for (std::size_t i = 0; i < tintTargets.size(); ++i) {
        const Ref<Graphic>& target = tintTargets[i];
        if (!target) continue;
        if (pressed) {
            startColours[i] = target->GetColor();
            target->SetColor(GetTintColour(startColours[i]));
        } else if (i < startColours.size()) {
            target->SetColor(startColours[i]);
        }
    }
}

// The controller

void CurrencyTooltipController::OnInjected() {
    InitialiseBackButton(*_backButtonManager, "CurrencyTooltip", UISceneController::ScreenBackPriority);
}

Ref<CurrencyTooltip> CurrencyTooltipController::HudTooltip() const {
    if (_hudUIController) return _hudUIController->GetCurrencyTooltip();
    // Inactive nodes have to be included, because a closed tooltip may be inactive and could not
    // be found for reopening otherwise.
    return Scenes::FindComponent<CurrencyTooltip>(Include::Inactive);
}

// The early exits come before IsShowing and OnShown, so listeners hear of a showing only when the
// tooltip really opens. A tap on another counter while it is open passes the toggle check and
// refills the same tooltip without closing it first.
void CurrencyTooltipController::ShowMenu(Currency currency, float x, float y) {
    if (_itemSelectionScrollViewManager->IsItemSelectionScrollviewOpen()) return;
    _currencyTooltip = HudTooltip();
    if (!_currencyTooltip) return;
    // The HUD's tooltip is this menu's screen content while the HUD is loaded.
    SetUIBehaviour(_currencyTooltip);
    // The currency alone is not enough: it starts as HC and keeps its last value after closing, so
    // without the active check the first tap on that counter would close instead of open.
    if (_currencyTooltip->CurrentCurrency == currency && _currencyTooltip->GetNode().IsActive()) {
        HideMenu();
        return;
    }
    // At the highest level a tap on the XP counter opens nothing. The check stands after the
    // toggle, so an XP tooltip that is already open can still be closed.
    if (currency == Currency::XP && _inventoryManager->IsMaxLevel()) return;
    IsShowing = true;
    OnShown.Raise(*this);
    // Activated before ShowTooltip, so that the show effect and the filling run on an active node.
    _currencyTooltip->GetNode().SetActive(true);
    _currencyTooltip->ShowTooltip(currency, x, y);
    _closeAllTooltipsContainer->GetNode().SetActive(true);
    const Ref<Canvas> backdrop = _closeAllTooltipsContainer->ParentCanvas;
    if (backdrop) {
        // The layer and order are set again on each showing, as the backdrop is shared with other
        // tooltips.
        backdrop->SetSortingLayer("HUD");
        backdrop->SetSortingOrder(TooltipController::TargetOrder);
    }
}

void CurrencyTooltipController::HideMenu() {
    IsShowing = false;
    OnHidden.Raise(*this);
    if (_currencyTooltip) _currencyTooltip->DoHideTooltipEffect();
    // The backdrop stays only for another tooltip that is still open.
    if (_tooltipController) {
        // Where no tooltip controller is bound, nothing else is asked about the backdrop, and the
        // branch below closes it directly if it is active.
        _tooltipController->HideBackdropIfUnused();
    } else if (_closeAllTooltipsContainer->GetNode().IsActive()) {
        _closeAllTooltipsContainer->HideMenu();
    }
}

}  // namespace Purrlane
