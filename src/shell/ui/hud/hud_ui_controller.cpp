/*
 * Keeps an on/off flag and a timer for each circle hint, and about once a second compares the
 * timers with waits chosen by level, then starts or stops the pulses in the HUD's scene. Changing
 * a flag runs the same pass at once. The scene is reached through Behaviour(), which can be empty,
 * so requests made without a HUD do nothing or return an empty result; a sorting layer is instead
 * kept for the scene to take up when enabled. It also holds the running offers' side buttons and
 * passes the scene's store questions to the shop.
 */
#include "shell/ui/hud/hud_ui_controller.h"

#include "progression/hints/soft_guidance_hint.h"
#include "shell/app/game_pause_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/hud/hud_ui_behaviour.h"
#include "shell/ui/hud/menu_bar_panel.h"
#include "shop/currency/currency_tooltip.h"
#include "shop/currency/status_panel.h"
#include "shop/offers/shop_manager.h"
#include "shop/screens/popup/popup_pack_controller.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

namespace {

/// Below this player level the hints wait only a second, to lead a new player.
constexpr float CatThreshold = 3.0f;
// Shared by the station and lucky cat hints. At player level 9.4 both wait 1 second; at 9.5 the
// station hint waits 5 and the lucky cat hint 10.
constexpr float StationThreshold = 9.5f;

// An enabled hint under an inactive parent does not count, hence the check through the whole
// hierarchy.
bool IsOnAndEnabled(const SoftGuidanceHint& hint) {
    return hint.IsEnabled() && hint.GetNode().IsActiveInHierarchy();
}

}  // namespace

void HUDUIController::OnInjected() {
    SceneName = _sceneName;
    _startableManager->RegisterForStartup(this);
    _startableManager->RegisterForTickUpdates(this);
    if (_gamePauseManager) _gamePauseManager->OnGameResumed.Subscribe(this, &HUDUIController::HandleGameResumed);
}

void HUDUIController::GameStarted() {
    ShowUI();
    // Sets the flag directly instead of through SetHint, so no refresh runs here; the time starts
    // at zero and later ticks count it up.
    if (_catManager && _catManager->CatsAreAvailableForUpgrade()) _flags[Index(Hint::Cat)] = {true, 0};
}

void HUDUIController::Tick() {
    timeSinceUpdate += Time::Delta();
    if (timeSinceUpdate < HintRefreshSeconds) return;
    // Hands over the whole time gathered, not a fixed second, so the flags' timers keep up with
    // slow frames: two frames of 0.6 seconds add 1.2 to each raised flag.
    RefreshHints(std::exchange(timeSinceUpdate, 0.0f));
}

// Setting a flag that is already on restarts its wait. The refresh with zero time lets a lowered
// flag stop its circle at once without advancing the other timers; a flag just raised cannot start
// here, as the shortest wait is 1 second.
void HUDUIController::SetHint(Hint hint, bool value) {
    _flags[Index(hint)] = {value, 0};
    RefreshHints(0);
}

std::optional<float> HUDUIController::HintWait(Hint hint, float playerLevel, int savedLevel) {
    const auto wait = [&](float cutOff, float threshold, float laterWait) -> std::optional<float> {
        // The cut-off looks at the saved level and the wait at the player level. With the cat
        // cut-off of 3.5, saved level 3 still gets the hint and level 4 does not. For delivery,
        // player and saved level 5 give 10 seconds, while saved level 8 gives none.
        if (static_cast<float>(savedLevel) >= cutOff) return std::nullopt;
        return playerLevel < threshold ? TUTORIAL_GUIDANCE_DELAY : laterWait;
    };
    switch (hint) {
        case Hint::Cat: return wait(CAT_HINT_LEVEL_CUTOFF, CatThreshold, CAT_INVENTORY_SOFT_GUIDANCE_DELAY);
        case Hint::Close: return wait(CLOSE_HINT_LEVEL_CUTOFF, CatThreshold, CLOSE_GUIDANCE_DELAY);
        case Hint::Delivery: return wait(DELIVERY_HINT_LEVEL_CUTOFF, CatThreshold, DELIVERY_GUIDANCE_DELAY);
        // The one hint with neither a cut-off nor a longer wait for higher levels.
        case Hint::Furniture: return TUTORIAL_GUIDANCE_DELAY;
        case Hint::Station: return wait(STATION_HINT_LEVEL_CUTOFF, StationThreshold, STATION_GUIDANCE_DELAY);
        case Hint::LuckyCat: return wait(LUCKYCAT_HINT_LEVEL_CUTOFF, StationThreshold, LUCKYCAT_GUIDANCE_DELAY);
    }
    return std::nullopt;
}

void HUDUIController::RefreshHints(float deltatime) {
    const float playerLevel = _inventoryManager->GetPlayerLevel();
    const int savedLevel = _worldManager->GetInventory()->Level;
    for (const Hint hint : {Hint::Cat, Hint::Close, Hint::Delivery, Hint::Furniture, Hint::Station, Hint::LuckyCat}) {
        Flag& flag = _flags[Index(hint)];
        if (!flag.isOn) {
            // Repeated at each refresh while the flag is off, because StopHint does nothing until
            // the HUD is settled; a stop asked for during an animation is thus made good later.
            StopHint(hint);
            continue;
        }
        // Time counts even while the HUD cannot show the hint, so one that is already due starts
        // at the first refresh that finds the HUD ready.
        flag.seconds += deltatime;
        const std::optional<float> wait = HintWait(hint, playerLevel, savedLevel);
        if (wait && flag.seconds >= *wait) StartHint(hint, savedLevel);
    }
}

void HUDUIController::StartHint(Hint hint, int savedLevel) {
    // These two need the HUD showing and still, and bring the circle canvases to the "UI" layer
    // before pulsing. The other hints leave the layer alone and pulse only if their circle is
    // active.
    if (hint == Hint::Cat || hint == Hint::Close) {
        if (!IsShowing || IsAnimating()) return;
        SetCircleHintSortingLayer("UI");
        if (const auto circle = CircleHintFor(hint)) circle->StartPulse(0);
        return;
    }
    if (!IsSettled()) return;
    if (const auto circle = CircleHintFor(hint); circle && IsOnAndEnabled(*circle)) circle->StartPulse(0);
}

void HUDUIController::StopHint(Hint hint) {
    if (!IsSettled()) return;
    // Both flags drive one circle, so it stops only when both are off. With the cat flag off and
    // the close flag on, stopping for the cat would cut the pulse that the close hint still needs.
    if ((hint == Hint::Cat || hint == Hint::Close) && (IsHintOn(Hint::Cat) || IsHintOn(Hint::Close))) return;
    if (const auto circle = CircleHintFor(hint); circle && IsOnAndEnabled(*circle)) circle->Stop();
}

// The cat and close flags share the circle over the cats' button.
Ref<SoftGuidanceHint> HUDUIController::CircleHintFor(Hint hint) const {
    const auto hud = Behaviour();
    if (!hud) return {};
    switch (hint) {
        case Hint::Cat:
        case Hint::Close: return hud->CatInventoryCircleHint;
        case Hint::Delivery: return hud->DeliveryCircleHint;
        case Hint::Furniture: return hud->FurnitureCircleHint;
        case Hint::Station: return hud->StationCircleHint;
        case Hint::LuckyCat: return hud->LuckyCatCircleHint;
    }
    return {};
}

Ref<SoftGuidanceHint> HUDUIController::GetCatInventoryCloseHint() const {
    const auto hud = Behaviour();
    return hud && IsLoaded && IsShowing ? hud->CatInventoryCloseHint : Ref<SoftGuidanceHint>();
}

void HUDUIController::SetCircleHintSortingLayer(const std::string& layerName) {
    if (const auto hud = Behaviour(); hud && IsSettled()) {
        // Drops an older kept name, which would otherwise replace this newer layer the next time
        // the scene is enabled.
        CircleHintSortingLayerName.clear();
        hud->SetCircleHintLayer(layerName, false);
    } else {
        // Only the latest name is kept; HUDUIBehaviour applies it when it is enabled.
        CircleHintSortingLayerName = layerName;
    }
}

void HUDUIController::CreatePopupPackSideButton(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount) {
    const auto hud = Behaviour();
    if (!instance || !hud || !IsShowing || !_popupPackSideButtonFactory || !hud->PopupSideButtonParent()) return;
    // With the offers' controller bound, an instance whose pack it cannot find gets no button
    // either. This must stay ahead of the creation below, which moves the instance away.
    if (_popupPackController) {
        const auto pack = _popupPackController->PackOf(*instance);
        if (!pack || _popupPackController->IsBoosterAlreadyActive(*pack)) return;
    }
    _popupSideButtons.push_back(
        _popupPackSideButtonFactory->Create(std::move(instance), ifDiscount, hud->PopupSideButtonParent()));
}

bool HUDUIController::HasPopupSideButton(const std::shared_ptr<TimedShopPackInstance>& instance) const {
    return FindPopupSideButton(instance) != nullptr;
}

void HUDUIController::DestroyPopupPackSideButton(const std::shared_ptr<TimedShopPackInstance>& instance) {
    if (!IsShowing) return;
    if (const Ref<PopupPackSideButton> button = FindPopupSideButton(instance)) Destroy(button->GetNode());
    // Runs after the lookup, which reads the same list. It also sweeps out entries whose button
    // has already gone.
    std::erase_if(_popupSideButtons,
                  [&](const Ref<PopupPackSideButton>& button) { return !button || button->Instance() == instance; });
}

Ref<PopupPackSideButton> HUDUIController::FindPopupSideButton(
    const std::shared_ptr<TimedShopPackInstance>& instance) const {
    if (!IsShowing || !instance) return {};
    // A button that has gone by itself, its offer over, is no longer there.
    for (const Ref<PopupPackSideButton>& button : _popupSideButtons) {
        // Compares pointers, not contents: another instance of the same pack counts as a different
        // offer.
        if (button && button->GetNode().IsActiveInHierarchy() && button->Instance() == instance) return button;
    }
    return {};
}

// Looked up on each call and not stored, so callers must check the result every time.
Ref<HUDUIBehaviour> HUDUIController::Behaviour() const {
    return UIBehaviour ? UIBehaviour->GetNode().GetComponent<HUDUIBehaviour>() : Ref<HUDUIBehaviour>();
}

// A request made while the HUD is not showing is dropped, not kept for later as a sorting layer
// is.
void HUDUIController::SetHUDVisible(bool visible) {
    if (const auto hud = Behaviour(); hud && IsShowing) hud->SetHUDVisible(visible);
}

void HUDUIController::SetHUDVisibleForLuckyCatAnimation(bool visible) {
    if (const auto hud = Behaviour(); hud && IsShowing) hud->SetHUDVisibilityForLuckyCatAnimation(visible);
}

void HUDUIController::SetSideButtonsVisible(bool visible) {
    if (const auto hud = Behaviour(); hud && IsShowing) hud->SetSideButtonsVisible(visible);
}

Rect HUDUIController::GetMenuPanelRect() const {
    const auto hud = Behaviour();
    if (!hud || !IsShowing || !hud->MenuBarPanel) {
        Log::Warning("GetMenuPanelRect called when HUDUI not showing");
        return {};
    }
    return hud->MenuBarPanel->GetNode().LocalRect();
}

Ref<Canvas> HUDUIController::GetStatusViewCanvas() const {
    const auto hud = Behaviour();
    return hud && IsShowing ? hud->StatusViewCanvas : Ref<Canvas>();
}

Ref<StatusPanel> HUDUIController::GetStatusPanel() const {
    const auto hud = Behaviour();
    return hud && IsLoaded && IsShowing ? hud->StatusPanel : Ref<StatusPanel>();
}

Ref<MenuBarPanel> HUDUIController::GetMenuBarPanel() const {
    const auto hud = Behaviour();
    return hud && IsLoaded && IsShowing ? hud->MenuBarPanel : Ref<MenuBarPanel>();
}

Ref<CurrencyTooltip> HUDUIController::GetCurrencyTooltip() const {
    const auto hud = Behaviour();
    return hud && IsLoaded && IsShowing ? hud->CurrencyTooltip : Ref<CurrencyTooltip>();
}

void HUDUIController::HandleGameResumed() {
    if (IsShowing && Behaviour()) Behaviour()->RefreshSideButtons();
}

// Unlike the refresh on resuming, this needs only the scene's behaviour, so the indicators are
// refreshed even while the HUD is not showing.
void HUDUIController::BoostUpdated() {
    if (const auto hud = Behaviour()) hud->RefreshSideButtons();
}

// No shop counts as not started, which keeps the scene's polling routine waiting.
bool HUDUIController::IAPManagerIsInitialised() const {
    return _shopManager && _shopManager->IAPManagerIsInitialised();
}

void HUDUIController::GetActiveAndAvailableIAPPacks() {
    if (_shopManager) _shopManager->GetActiveAndAvailableIAPPacks(false);
    // Set after the call to the shop, so OffersChecked() does not turn true before the refresh has
    // been requested.
    _offersChecked = true;
}

}  // namespace Purrlane
