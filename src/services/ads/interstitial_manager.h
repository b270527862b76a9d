#pragma once

#include "engine/core/container.h"
#include "engine/core/routine.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class DataManager;
class DeliveryManager;
class DeliveryRewardUIController;
class InterstitialUIController;
class InventoryManager;
class TimeManager;
class VideoPlayer;
class WorldManager;
struct DeliveryEventArgs;

/// Decides whether an advert follows the opening of a long earned basket, and plays it behind the curtain once the
/// basket's panel has closed. Players who have paid, who are new, or who have just seen a video or an advert get none.
class InterstitialManager : public Object {
public:
    /// Baskets that open faster than this never bring an advert.
    static constexpr float ShortestBasketSeconds = 1200;
    static constexpr float CurtainLingerSeconds = 0.5f;

    void OnInjected() override;

    bool ShouldShowInterstitial();
    /// An advert is loading for the basket panel that is open now.
    bool IsInterstitialRequested() const { return _interstitialRequested; }

private:
    void HandleOnEarnedDeliveryOpened(const DeliveryEventArgs& args);
    void HandleOnRewardPanelClosed();
    void HandleReadyToShowInterstitial();
    Routine HideTheCurtainSoon();

    /// The player level must be above this.
    float _interstitialLevelReq = 10;
    bool _interstitialRequested = false;

    Inject<DeliveryManager> _deliveryManager;
    Inject<DeliveryRewardUIController> _deliveryRewardUIController;
    Inject<InterstitialUIController> _interstitialUIController;
    Inject<VideoPlayer> _videoPlayer;
    Inject<InventoryManager> _inventoryManager;
    Inject<WorldManager> _worldManager;
    Inject<TimeManager> _timeManager;
    Inject<DataManager> _dataManager;
};

}  // namespace Purrlane
