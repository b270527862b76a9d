#pragma once

#include <memory>
#include <vector>

#include "engine/core/task_runner.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "simulation/entities/map_context_switchable.h"

namespace Purrlane {

class SnapshotModeUIController;
class DeliveryManager;
class CustomButton;
class DeliveryButtonDisplay;
class HUDUIController;
class MapContextManager;
class MapContextSwitchableManager;
class PlushManager;
class ShopButtonDisplay;
class WorldManager;
struct DeliveryInstance;
struct TransactionReceiptInstance;

/// The row of buttons along the bottom of the HUD: it shows the buttons of the current map, keeps the basket button
/// in step with the earned baskets, marks the shop when something waits there, and slides away for snapshots.
class MenuBarPanel : public UIBehaviour, public IMapContextSwitchable {
public:
    static constexpr Vec2 OffscreenPosition{0, -300};
    static constexpr Vec2 OnscreenPosition{0, 0};
    static constexpr float ANIMATION_DURATION = 0.3f;

    void RefreshButtonStatsForMap(MapID targetMapID);
    void ApplyDeliveryInstanceModifiedFeedback();
    void HandleNewDeliveryFeedback() { ApplyDeliveryInstanceModifiedFeedback(); }
    /// The same rule as `ApplyDeliveryInstanceModifiedFeedback`, without the shop's mark.
    void HandleHeartsModified(const TransactionReceiptInstance* receipt);
    /// When the basket rack has slid away.
    void RefreshDeliveryIcon() { HandleHeartsModified(nullptr); }
    void CheckAndUpdateShopIconForDeliveryStatus();
    /// For snapshot mode: the bar slides off the bottom of the screen, and back.
    void ShiftDown();
    void ShiftUp();
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    /// The map's own buttons come while the cover is up, and the basket button is brought up to date behind it.
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override { RefreshButtonStatsForMap(targetMapID); }
    void OnMapContextSwitchCompleted(MapID targetMapID) override { HandleHeartsModified(nullptr); }

private:
    void OnInjected() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Arrived, waiting to be started, running or nothing, for these baskets.
    void ShowBasketState(const std::vector<std::shared_ptr<DeliveryInstance>>& deliveries);

    Inject<WorldManager> _worldManager;
    /// The rooms that try the HUD out have no baskets.
    Inject<DeliveryManager> _deliveryManager{IfBound};
    Inject<HUDUIController> _HUDUIController{IfBound};
    /// Rooms for developers have no snapshot mode.
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
    // Rooms without the two maps try the bar out without them.
    Inject<MapContextManager> _mapContextManager{IfBound};
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager{IfBound};
    /// The club's daily reward marks the shop button too.
    Inject<PlushManager> _plushManager{IfBound};
    Ref<DeliveryButtonDisplay> _deliveryButtonDisplay;
    Ref<ShopButtonDisplay> _shopButtonDisplay;
    Ref<CustomButton> _catInventoryButton;
    Ref<CustomButton> _stationInventoryButton;
    Ref<CustomButton> _deliveryButton;
    Ref<CustomButton> _LuckyCatButton;
    std::vector<std::shared_ptr<DeliveryInstance>> _lastDeliveryInstancesModified;
    Ref<Node> _rootRect;
};

}  // namespace Purrlane
