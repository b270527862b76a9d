/*
 * Subscribes to the delivery, membership and snapshot managers and turns their events into button
 * changes. Awake looks up the buttons and shows the set for the current map, and Start draws the
 * first basket state. From then on earned-basket events refresh both the basket button and the
 * shop mark, free-basket and club events refresh the shop mark alone, and snapshot mode slides the
 * bar. State is read anew from the managers on an event instead of being kept up to date piece by
 * piece. Optional managers are tested before use, so a missing one drops its own part only.
 */
#include "shell/ui/hud/menu_bar_panel.h"

#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "engine/tween/tween.h"
#include "foundation/lib/scene_object_extension.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "shell/app/world_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/input/custom_button.h"
#include "shop/membership/plush_manager.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(MenuBarPanel);

void MenuBarPanel::OnInjected() {
    if (_deliveryManager) {
        // Earned baskets take the full path, which redraws the basket button and the shop mark.
        // The free-basket events below change nothing on the basket button, so they go straight to
        // the shop mark.
        _deliveryManager->OnEarnedDeliveryStatusModified.Subscribe(this,
                                                                   [this] { ApplyDeliveryInstanceModifiedFeedback(); });
        _deliveryManager->OnEarnedDeliveryOpened.Subscribe(
            this, [this](const DeliveryEventArgs&) { ApplyDeliveryInstanceModifiedFeedback(); });
        _deliveryManager->OnFreeDeliveryStatusModified.Subscribe(this,
                                                                 [this] { CheckAndUpdateShopIconForDeliveryStatus(); });
        _deliveryManager->OnFreeDeliveryOpened.Subscribe(
            this, [this](const DeliveryEventArgs&) { CheckAndUpdateShopIconForDeliveryStatus(); });
    }
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Subscribe(this, &MenuBarPanel::ShiftDown);
        _snapshotModeUIController->OnHidden.Subscribe(this, &MenuBarPanel::ShiftUp);
    }
    if (_plushManager) {
        // The reward list in the event is not read: the check asks the manager itself whether a
        // reward waits.
        _plushManager->OnCurrencyRewardStatusUpdated.Subscribe(
            this, [this](const std::vector<ItemInfoInstance>&) { CheckAndUpdateShopIconForDeliveryStatus(); });
    }
    if (_mapContextSwitchableManager) _mapContextSwitchableManager->RegisterForMapContextSwitching(this, 0);
}

void MenuBarPanel::OnDestroy() {
    UIBehaviour::OnDestroy();
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Unsubscribe(this);
        _snapshotModeUIController->OnHidden.Unsubscribe(this);
    }
    if (_mapContextSwitchableManager) _mapContextSwitchableManager->DeregisterForMapContextSwitching(this);
}

void MenuBarPanel::Awake() {
    Node& panel = GetNode();
    // "DeliveryButton" is looked up twice: here for the display that draws the basket state, and
    // below for the button whose node is switched on and off with the map.
    _deliveryButtonDisplay = SceneObjectExtension::SearchForNamedChild<DeliveryButtonDisplay>(panel, "DeliveryButton");
    _shopButtonDisplay = SceneObjectExtension::SearchForNamedChild<ShopButtonDisplay>(panel, "ShopButton");
    _catInventoryButton = SceneObjectExtension::SearchForNamedChild<CustomButton>(panel, "CatInventoryButton");
    _stationInventoryButton = SceneObjectExtension::SearchForNamedChild<CustomButton>(panel, "StationInventoryButton");
    _deliveryButton = SceneObjectExtension::SearchForNamedChild<CustomButton>(panel, "DeliveryButton");
    _LuckyCatButton = SceneObjectExtension::SearchForNamedChild<CustomButton>(panel, "LuckyCatButton");
    // The slide moves the parent of this panel, not the panel's own node.
    _rootRect = panel.Parent();
    // Without a map context manager the café's set of buttons is shown.
    RefreshButtonStatsForMap(_mapContextManager ? _mapContextManager->CurrentMapContext() : MapID::Cafe);
}

void MenuBarPanel::Start() {
    ApplyDeliveryInstanceModifiedFeedback();
}

void MenuBarPanel::RefreshButtonStatsForMap(MapID targetMapID) {
    if (_HUDUIController) {
        // Both hints are turned off whatever the target map is.
        _HUDUIController->ShowStationHint(false);
        _HUDUIController->ShowLuckyCatHint(false);
    }
    const bool inCafe = targetMapID == MapID::Cafe;
    // For the café the cat inventory and delivery buttons come on and the other two go off; any
    // other map gives the reverse. The shop button is not in the list, so a map switch leaves it
    // as it is.
    for (const auto& [button, isShown] :
         {std::pair{_catInventoryButton, inCafe}, std::pair{_deliveryButton, inCafe},
          std::pair{_stationInventoryButton, !inCafe}, std::pair{_LuckyCatButton, !inCafe}}) {
        if (button) button->GetNode().SetActive(isShown);
    }
}

void MenuBarPanel::ApplyDeliveryInstanceModifiedFeedback() {
    // An empty list stands for "no particular baskets", and all earned ones are fetched in its
    // place.
    if (_lastDeliveryInstancesModified.empty())
        _lastDeliveryInstancesModified = _worldManager->GetAllEarnedDeliveries();
    CheckAndUpdateShopIconForDeliveryStatus();
    // The exchange empties the member as it hands the baskets over, so the next call fetches the
    // current ones instead of drawing this set again.
    const auto deliveries = std::exchange(_lastDeliveryInstancesModified, {});
    ShowBasketState(deliveries);
}

void MenuBarPanel::HandleHeartsModified(const TransactionReceiptInstance* receipt) {
    // The receipt is never read, which is why callers may pass null just to get the basket button
    // redrawn.
    ShowBasketState(_worldManager->GetAllEarnedDeliveries());
}

void MenuBarPanel::ShowBasketState(const std::vector<std::shared_ptr<DeliveryInstance>>& deliveries) {
    if (!_deliveryButtonDisplay) return;
    bool isCountingDown = false;
    bool hasAny = false;
    for (const auto& delivery : deliveries) {
        if (!delivery) continue;
        // One openable basket outranks the rest and ends the search: with one basket counting down
        // and another openable, the button shows the arrival, whichever comes first in the list.
        if (delivery->IsOpenable) return _deliveryButtonDisplay->ShowDeliveryArrived();
        isCountingDown = isCountingDown || delivery->TimerIsCountingDown;
        hasAny = true;
    }
    // Null entries were skipped without counting, so a list holding nothing else is drawn as
    // empty. Two baskets with neither timer running ask to be started; if one of the two counts
    // down, the button shows running.
    if (!hasAny) {
        _deliveryButtonDisplay->ShowDeliveryQueueEmpty();
    } else if (isCountingDown) {
        _deliveryButtonDisplay->ShowDeliveryRunning();
    } else {
        _deliveryButtonDisplay->ShowDeliveryStartOpening();
    }
}

void MenuBarPanel::CheckAndUpdateShopIconForDeliveryStatus() {
    if (!_shopButtonDisplay) return;
    const bool clubRewardWaits = _plushManager && _plushManager->DailyCurrencyIsAvailable();
    // Both conditions are needed: a free basket in the list does not mark the shop while the
    // player is not eligible, nor does eligibility with an empty list. A missing manager counts as
    // nothing waiting.
    const bool freeBasketWaits = _deliveryManager && _deliveryManager->IsPlayerEligibleForFreeDeliveries() &&
                                 !_deliveryManager->FreeDeliveries().empty();
    _shopButtonDisplay->ShowDeliveryAttentionIcon(clubRewardWaits || freeBasketWaits);
}

void MenuBarPanel::ShiftDown() {
    // The controller argument stays empty because neither animation reads it.
    TaskRunner::Run(this, AnimateOut({}));
}

void MenuBarPanel::ShiftUp() {
    TaskRunner::Run(this, AnimateIn({}));
}

Routine MenuBarPanel::AnimateIn(Ref<UIMenuController> controller) {
    // The target is a fixed position, not an offset, so showing the bar twice in a row still ends
    // at the same place.
    co_await Tween::AnchorMove(_rootRect, OnscreenPosition, ANIMATION_DURATION);
}

Routine MenuBarPanel::AnimateOut(Ref<UIMenuController> controller) {
    co_await Tween::AnchorMove(_rootRect, OffscreenPosition, ANIMATION_DURATION);
}

}  // namespace Purrlane
