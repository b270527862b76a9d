#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "customers/baskets/delivery_event_args.h"
#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_reward_base.h"
#include "customers/baskets/delivery_tracker_instances.h"
#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"
#include "services/ads/ad_placement.h"
#include "shell/economy/item_rarity.h"

namespace Purrlane {

class BoostManager;
class DataManager;
class IGEventManager;
class InventoryManager;
class ItemManager;
class LocalizationManager;
class ModalDialogueManager;
class PlushManager;
class PushNotificationManager;
class StatisticsManager;
class TimeManager;
class VideoPlayer;
class WorldManager;
struct DeliveryInfoData;
struct IGEventData;
struct MiscConfigData;

/// The one basket service of the café. A full hearts bar earns a basket, which waits in the lowest free rack slot
/// until the player starts its countdown; it opens when the time is up, at once for gems, or sooner for a watched
/// video. Free baskets arrive on a clock from level 3, and a video can bring a basket when the rack is empty. Opening
/// a basket grants its contents and lays out the cards the reveal plays. All its state is in the two saved trackers.
class DeliveryManager : public Object, public ITickable {
public:
    static constexpr const char* FREE_DELIVERY_VIDEO_TAG = "FREE_DELIVERY_VIDEO_TAG";
    static constexpr const char* VIDEO_ERROR_TITLE_LOCALISATION_KEY = "SHOP_ERROR_TITLE";
    static const std::map<VideoResult, std::string> VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS;
    /// A counting basket with this much left or less can be hurried by one video.
    static inline const TimeSpan VideoHurrySpan = TimeSpan::FromMinutes(30);
    static constexpr float FreeDeliveryLevelRequirement = 3.0f;

    const int MAX_NUM_EARNED_DELIVERIES_DEFAULT = 4;
    const int MAX_NUM_EARNED_DELIVERIES_Plush = 6;

    /// The cards of the last award, in reveal order.
    std::vector<DeliveryRewardBase> DeliveryRewardCards;
    int LastDeliveryRarity = 0;

    Event<> OnEarnedDeliveryStatusModified;
    Event<> OnFreeDeliveryStatusModified;
    Event<const DeliveryEventArgs&> OnEarnedDeliveryOpened;
    Event<const DeliveryEventArgs&> OnFreeDeliveryOpened;

    void OnInjected() override;
    /// Once at start-up, after the save and the tables are loaded.
    void DeliveryInitialization();
    void Tick() override;

    // Limits
    int CURRENT_MAX_NUM_EARNED_DELIVERIES() const;
    int MAX_POSSIBLE_EARNED_DELIVERIES() const;
    int CURRENT_MAX_NUM_FREE_DELIVERIES() const;
    int MAX_POSSIBLE_FREE_DELIVERIES() const;
    bool IsClubMember() const;
    bool IsPlayerEligibleForFreeDeliveries() const;
    bool EarnedDeliveryLimitReached() const;
    InstanceList<DeliveryInstance> EarnedDeliveries() const;
    InstanceList<DeliveryInstance> FreeDeliveries() const;
    std::shared_ptr<DeliveryInstance> LastEarnedDelivery() const;

    // Earned baskets
    /// The next scripted basket, else one from the bag; called by the hearts bar once it fills.
    void GetNewEarnedDelivery();
    /// The lowest free rack slot, or -1.
    int GetSlotForNewDelivery() const;
    void BeginEarnedDeliveryCountdown(const std::shared_ptr<DeliveryInstance>& delivery);
    /// Openable at once (the rack takes the gems).
    void SpeedUpDelivery(const std::shared_ptr<DeliveryInstance>& delivery);
    /// Takes the span off a counting basket; openable when that covers the rest.
    void SpeedUpDelivery(const std::shared_ptr<DeliveryInstance>& delivery, TimeSpan span);
    void ClaimEarnedDelivery(const std::shared_ptr<DeliveryInstance>& delivery);
    void OpenEarnedDeliveryInstance(const std::shared_ptr<DeliveryInstance>& delivery, bool showAnimation);
    /// The basket-time boost has started: counting baskets move on by the share it saves.
    void UpdateDeliveriesFromBoostStarting();

    // Free baskets and the video basket
    bool AttemptToClaimNextFreeDelivery();
    void ClaimFreeDelivery(const std::shared_ptr<DeliveryInstance>& delivery);
    void WatchVideoForFreeBasket();

    // Times
    TimeSpan GetTimeRemainingForDelivery(const DeliveryInstance& delivery) const;
    int GetTotalSecondsRemainingForDelivery(const DeliveryInstance& delivery) const;
    std::string GetReadableTimeRemainingStringForDelivery(const DeliveryInstance& delivery) const;
    std::string GetTotalTimeForDelivery(const DeliveryInstance& delivery) const;
    TimeSpan GetTimeUntilNextFreeDelivery() const;
    std::string GetReadableTimeUntilNextFreeDelivery() const;
    bool IsDeliveryUnderHurryTime(const DeliveryInstance& delivery) const;
    bool IsVideoHurryableDeliveryRunning() const;
    bool IsReadyForFreeVideoDelivery() const;

    // Contents
    int GetEventCurrencyAmountForBasketRarity(float fishAmount);
    /// A basket from a pack or an event reward, opened at once and never kept.
    std::shared_ptr<DeliveryInstance> GetInstantBasket(const std::string& basketID, bool eventBasket);
    static int GetAmountOfFishInDeliveryInstance(const DeliveryInstance& delivery);
    static int GetTotalItemsInDelivery(const DeliveryInfoData& data);
    static int GetTotalItemsInDelivery(const DeliveryInstance& delivery);
    static std::string GetStringOfHighestRarityCards(const DeliveryInfoData& data);
    static std::string GetStringOfHighestRarityCards(const DeliveryInstance& delivery);
    static std::string GetAmountOfCard(const std::string& entry);
    ItemRarity GetRarityOfCard(const std::string& entry);
    bool CheckItemOfRarityIsAvailable(ItemRarity rarity);

    /// Into the free baskets' slot, as if the basket had come by itself; the developer menu gives them this way.
    void AddFreeDelivery(const std::shared_ptr<DeliveryInstance>& delivery);

private:
    std::shared_ptr<DeliveryInfoData> FindRow(const std::string& id) const;
    const MiscConfigData& Config() const;
    float BasketTimeFactor() const;
    /// The row's `Time` less the share the boost saves now.
    TimeSpan BoostSaving(const DeliveryInfoData& data) const;

    std::shared_ptr<DeliveryInfoData> GetDataForRandomEarnedDelivery();
    std::shared_ptr<DeliveryInfoData> TryToGetNextBurntInDelivery();
    std::shared_ptr<DeliveryInfoData> GetRandomNonBurntEarnedDelivery();
    void RemakeEarnedDeliveryPool();
    static void StripEarnedDeliveryFromPool(const std::string& id, InstanceList<PooledEarnedDeliveryInstance>& pool);
    std::shared_ptr<DeliveryInfoData> GetDataForRandomDeliveryOfRarity(int rarity);
    std::shared_ptr<DeliveryInfoData> GetRandomFreeDeliveryData();
    void AddEarnedDelivery(const std::shared_ptr<DeliveryInstance>& delivery);
    void CheckForNewFreeDeliveries();
    bool ShouldRearrangeDeliveries() const;
    void RearrangeBadlyPlacedDeliveries();
    void CheckCountdowns();
    void OpenFreeDeliveryInstance(const std::shared_ptr<DeliveryInstance>& delivery);
    void AwardDeliveryContents(const DeliveryInstance& delivery);

    void HandleEarnedDeliveryStatusModified();
    void HandleFreeDeliveryStatusModified() {}
    void HandleVideoFinished(const VideoEventArgs& args);
    /// Pays the tiers of a regular event that were reached and not claimed, when it ends.
    void HandleIGEventFinished(const std::shared_ptr<IGEventData>& row);
    bool RegularEventIsRunning() const;
    float EventModifierFor(Currency currency) const;
    float BoostModifierFor(Currency currency) const;
    void AddEventCurrencyCard(int fishCoins);

    std::shared_ptr<FreeDeliveryTrackerInstance> _freeDeliveryTracker;
    /// Counting baskets whose row has left the table, warned of once.
    std::set<const DeliveryInstance*> _rowlessWarned;
    std::shared_ptr<EarnedDeliveryTrackerInstance> _earnedDeliveryTracker;

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<TimeManager> _timeManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<ItemManager> _itemManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<VideoPlayer> _videoPlayer;
    /// For the event-currency bonus and the tier pay-out at an event's end; the baskets' own tests go without.
    Inject<IGEventManager> _igEventManager{IfBound};
    /// A club member has six rack slots and more free baskets; rooms without the club have neither.
    Inject<PlushManager> _plushManager{IfBound};
    /// Asked to set up again once the player has started enough baskets; the baskets' own tests go without.
    Inject<PushNotificationManager> _pushNotificationManager{IfBound};
    /// The basket-time, currency and upgrade-item factors of the running boosts; the baskets' own tests go without.
    Inject<BoostManager> _boostManager{IfBound};
};

}  // namespace Purrlane
