/*
 * Chooses when a full-screen advert plays, in three steps driven by events. Opening an earned
 * basket that qualifies sets _interstitialRequested and starts the preload. Closing the reward
 * panel uses up that request and, if the advert has loaded, shows the curtain. When the curtain
 * reports that it is ready, the advert is shown, its time is stored for the next cooldown, and the
 * curtain is taken away shortly after.
 */
#include "services/ads/interstitial_manager.h"

#include "customers/baskets/delivery_event_args.h"
#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "customers/baskets/reveal/delivery_reward_ui_controller.h"
#include "engine/core/log.h"
#include "engine/core/task_runner.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "services/ads/interstitial_ui_controller.h"
#include "services/ads/video_player.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"

namespace Purrlane {

namespace {

/// Purchase tiers above this one have paid real money.
constexpr int NeverPaidTier = 1;

}  // namespace

void InterstitialManager::OnInjected() {
    _deliveryManager->OnEarnedDeliveryOpened.Subscribe(this, &InterstitialManager::HandleOnEarnedDeliveryOpened);
    _deliveryRewardUIController->OnRewardPanelClosed.Subscribe(this, &InterstitialManager::HandleOnRewardPanelClosed);
}

// Every condition must hold. The level test is strict: with a requirement of 10, level 10 is
// refused and level 11 passes.
bool InterstitialManager::ShouldShowInterstitial() {
    WorldInstance& world = *_worldManager->WorldInstance;
    if (world.SaveExistedBeforeInterstitialsAdded()) return false;
    if (!(_inventoryManager->GetPlayerLevel() > _interstitialLevelReq)) return false;
    if (world.InventoryInstance->IAPTier > NeverPaidTier) return false;
    const DateTime now = _timeManager->GetTime();
    const MiscConfigData& config = *_dataManager->MiscConfigData;
    // Both cooldowns are in hours and include their limit. With a video setting of 4, a video
    // watched 3.5 hours ago still blocks the advert, and one watched exactly 4 hours ago does not.
    const bool videoCooledDown = (now - _worldManager->GetLastVideoWatchedTime()).TotalHours() >=
                                 static_cast<double>(config.LastVideoWatchedTime);
    const bool advertCooledDown = (now - _worldManager->GetLastInterstitialWatchedTime()).TotalHours() >=
                                  static_cast<double>(config.LastInterstitialWatchedTime);
    return videoCooledDown && advertCooledDown;
}

void InterstitialManager::HandleOnEarnedDeliveryOpened(const DeliveryEventArgs& args) {
    if (!ShouldShowInterstitial() || !args.DeliveryInstance) return;
    const DeliveryInstance& basket = *args.DeliveryInstance;
    // Event baskets and baskets the player has hurried never lead to an advert.
    if (basket.IsEventBasket || basket.HasBeenHurried) return;
    const auto row = _dataManager->DeliveryInfoDB.GetByID(basket.PackID);
    // A pack without a data row is skipped. A time of 1199 seconds is too short, while 1200
    // qualifies.
    if (!row || static_cast<float>(row->Time) < ShortestBasketSeconds) return;
    _interstitialRequested = true;
    // Preloading starts while the reward panel is still open, which gives the advert that long to
    // load.
    _videoPlayer->StartInterstitialPreload();
}

// The exchange clears the request whether or not the advert is ready, so one basket can't bring an
// advert to a later panel.
void InterstitialManager::HandleOnRewardPanelClosed() {
    // An advert that is not ready by now is dropped: the player is on their way back to the café.
    if (std::exchange(_interstitialRequested, false) && _videoPlayer->IsAnInterstitialReady()) {
        // Dropping an earlier subscription first keeps the handler from being registered twice if
        // a previous curtain never reached its ready event.
        _interstitialUIController->OnReadyToShowInterstitial.Unsubscribe(this);
        _interstitialUIController->OnReadyToShowInterstitial.Subscribe(
            this, &InterstitialManager::HandleReadyToShowInterstitial);
        _interstitialUIController->ShowUI();
    }
}

void InterstitialManager::HandleReadyToShowInterstitial() {
    _videoPlayer->ShowInterstitial();
    // The cooldown counts from the moment the advert is requested, not from when it closes.
    _worldManager->SetLastInterstitialWatchedTime(_timeManager->GetTime());
    _interstitialUIController->OnReadyToShowInterstitial.Unsubscribe(this);
    TaskRunner::Run(this, HideTheCurtainSoon());
}

// The curtain stays for half a second after the advert is requested, so that the café isn't
// uncovered at once.
Routine InterstitialManager::HideTheCurtainSoon() {
    co_await Seconds(CurtainLingerSeconds);
    _interstitialUIController->HideUI();
}

}  // namespace Purrlane
