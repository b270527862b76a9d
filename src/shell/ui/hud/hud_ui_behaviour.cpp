/*
 * Finds the HUD's parts by node name when the scene wakes, records where each one rests, and later
 * hides them by moving them to one far point or by switching nodes off. Waking must come first,
 * since the show and hide methods rely on the nodes and positions stored there. Enabling takes up
 * a circle-hint layer that the controller kept back and refreshes the boost indicators. Starting
 * launches a routine that polls the store through the controller and asks once for the offers.
 */
#include "shell/ui/hud/hud_ui_behaviour.h"

#include "engine/ui/canvas.h"
#include "foundation/lib/scene_object_extension.h"
#include "progression/hints/soft_guidance_hint.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_bar_panel.h"
#include "shop/currency/currency_tooltip.h"
#include "shop/currency/status_panel.h"
#include "shop/lucky_cat/boost_manager.h"
#include "shop/lucky_cat/boosts/hud_element_boost.h"

namespace Purrlane {
namespace {

/// Below the HUD's root, beside the panels.
constexpr std::array LooseButtonNames{"SettingsButton", "LeftRail"};

}  // namespace

REGISTER_COMPONENT(HUDUIBehaviour);

void HUDUIBehaviour::Fields(Archive& archive) {
    archive("sideButtonsDeadZone", _sideButtonsDeadZone);
    archive("popupSideBtnParent", _popupSideBtnParent);
    archive("boostHeart", _boosts[0]);
    archive("boostItems", _boosts[1]);
    archive("boostCoins", _boosts[2]);
    archive("boostBaskets", _boosts[3]);
}

void HUDUIBehaviour::Awake() {
    Node& hud = GetNode();
    const auto canvas = [&](std::string_view name) {
        return SceneObjectExtension::SearchForNamedChild<Canvas>(hud, name, true);
    };
    _sideButtonPanel = SceneObjectExtension::SearchForNamedChild(hud, "SideButtonsRoot", true);
    _menuButtonPanel = SceneObjectExtension::SearchForNamedChild(hud, "MenuBarPanelRoot", true);
    _statusPanel = SceneObjectExtension::SearchForNamedChild(hud, "StatusPanelRoot", true);
    MenuBarPanel = SceneObjectExtension::SearchForNamedChild<Purrlane::MenuBarPanel>(hud, "MenuBarPanel", true);
    CatInventoryCircleHintCanvas = canvas("CatCircleHintCanvas");
    DeliveryCircleHintCanvas = canvas("DeliveryCircleHintCanvas");
    FurnitureCircleHintCanvas = canvas("FurnitureCircleHintCanvas");
    StationCircleHintCanvas = canvas("StationCircleHintCanvas");
    LuckyCatCircleHintCanvas = canvas("LuckyCatCircleHintCanvas");
    StatusViewCanvas = canvas("StatusViewCanvas");
    // Looks among inactive children too, so a hint that starts hidden is still found. A place
    // missing from the scene gives an empty hint instead of a failed call.
    const auto hintUnder = [](NodeRef place) {
        return place ? place->GetComponentInChildren<SoftGuidanceHint>(Include::Inactive) : Ref<SoftGuidanceHint>();
    };
    CatInventoryCircleHint = hintUnder(CatInventoryCircleHintCanvas);
    DeliveryCircleHint = hintUnder(DeliveryCircleHintCanvas);
    FurnitureCircleHint = hintUnder(FurnitureCircleHintCanvas);
    StationCircleHint = hintUnder(StationCircleHintCanvas);
    LuckyCatCircleHint = hintUnder(LuckyCatCircleHintCanvas);
    CatInventoryCloseHint = hintUnder(SceneObjectExtension::SearchForNamedChild(hud, "CloseGuidance", true));
    ToDoButtonDisplay = SceneObjectExtension::SearchForNamedChild<Purrlane::ToDoButtonDisplay>(hud, "ToDoButton", true);
    StatusPanel = hud.GetComponentInChildren<Purrlane::StatusPanel>();
    CurrencyTooltip = hud.GetComponentInChildren<Purrlane::CurrencyTooltip>(Include::Inactive);
    // Read here, before a hide can move the panels, because SetHUDVisible(true) writes back
    // exactly these values. The three roots are used without a check, so the scene has to contain
    // them; the loose buttons below may be absent.
    _sideButtonPanelVisiblePosition = _sideButtonPanel->LocalPosition();
    _menuButtonPanelVisiblePosition = _menuButtonPanel->LocalPosition();
    _statusPanelVisiblePosition = _statusPanel->LocalPosition();
    for (const char* name : LooseButtonNames) {
        if (const Ref<Node> button = SceneObjectExtension::SearchForNamedChild(hud, name, true)) {
            _looseButtons.emplace_back(button, button->LocalPosition());
        }
    }
    // Paired with _boosts by index, so this order must match the slots filled in Fields: index 2,
    // for example, joins "boostCoins" with BOOSTID_EXTRACOINS. Slots left empty in the scene are
    // skipped.
    const std::array ids{BoostManager::BOOSTID_EXTRAHEARTS, BoostManager::BOOSTID_EXTRAITEMS,
                         BoostManager::BOOSTID_EXTRACOINS, BoostManager::BOOSTID_FASTERBASKEST};
    for (std::size_t i = 0; i < _boosts.size(); ++i) {
        if (!_boosts[i]) continue;
        _boosts[i]->SetInfoId(ids[i]);
        _boosts[i]->GetNode().SetActive(false);
    }
}

void HUDUIBehaviour::OnEnable() {
    SetHintsAccordingToFlags();
}

void HUDUIBehaviour::Start() {
    StartRoutine(TickCheckSideBtn());
}

// Once the store has started, the store list's refresh brings back the side buttons of the offers still running.
Routine HUDUIBehaviour::TickCheckSideBtn() {
    // The wait comes before the first check, so even a store that is ready at once is asked a
    // second later. With no shop bound the controller answers false each time and the loop goes on
    // waiting.
    do {
        co_await Seconds(StoreCheckSeconds);
    } while (!_hudUIController->IAPManagerIsInitialised());
    _hudUIController->GetActiveAndAvailableIAPPacks();
    _ifInitCheckPopupSideBtn = true;
}

void HUDUIBehaviour::SetHintsAccordingToFlags() {
    if (!_hudUIController->CircleHintSortingLayerName.empty()) {
        // The exchange empties the kept name as it is read, so it is applied once and a later
        // enable leaves the layers alone. This route includes the furniture canvas; the
        // controller's direct one does not.
        SetCircleHintLayer(std::exchange(_hudUIController->CircleHintSortingLayerName, {}), true);
    }
    RefreshSideButtons();
}

void HUDUIBehaviour::SetCircleHintLayer(const std::string& layerName, bool includingFurniture) {
    for (const auto& canvas :
         {CatInventoryCircleHintCanvas, DeliveryCircleHintCanvas, StationCircleHintCanvas, LuckyCatCircleHintCanvas}) {
        if (canvas) canvas->SetSortingLayer(layerName);
    }
    if (includingFurniture && FurnitureCircleHintCanvas) FurnitureCircleHintCanvas->SetSortingLayer(layerName);
}

void HUDUIBehaviour::RefreshSideButtons() {
    for (const auto& boost : {_boosts[0], _boosts[2], _boosts[1], _boosts[3]}) {
        if (boost) boost->RefreshState();
    }
}

// Writes absolute positions, so repeating a call changes nothing more. The nodes stay active while
// they are away.
void HUDUIBehaviour::SetHUDVisible(bool visible) {
    _sideButtonPanel->SetLocalPosition(visible ? _sideButtonPanelVisiblePosition : _offScreenPosition);
    _menuButtonPanel->SetLocalPosition(visible ? _menuButtonPanelVisiblePosition : _offScreenPosition);
    _statusPanel->SetLocalPosition(visible ? _statusPanelVisiblePosition : _offScreenPosition);
    for (const auto& [button, rest] : _looseButtons) {
        if (button) button->SetLocalPosition(visible ? rest : _offScreenPosition);
    }
}

// Adds or subtracts the offset: a part at (0, 40) goes to (100000, 100040) and returns to (0, 40).
// Each hide therefore needs exactly one show, with no SetHUDVisible in between, or the parts end
// up displaced. The loose buttons are not among Parts() and stay in place.
void HUDUIBehaviour::SetHUDVisibilityForLuckyCatAnimation(bool visible) {
    for (const auto& part : Parts()) {
        part->SetLocalPosition(part->LocalPosition() + (visible ? -_offScreenPosition : _offScreenPosition));
    }
}

// Switches the node instead of moving it, so it works independently of the two position methods.
// AnimateIn and AnimateOut set the same panel's active state, and the last call wins.
void HUDUIBehaviour::SetSideButtonsVisible(bool visible) {
    _sideButtonPanel->SetActive(visible);
    if (_sideButtonsDeadZone) _sideButtonsDeadZone->SetActive(visible);
}

Routine HUDUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    co_await NextFrame();
    _sideButtonPanel->SetActive(true);
}

Routine HUDUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    co_await NextFrame();
    _sideButtonPanel->SetActive(false);
}

}  // namespace Purrlane
