#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {
class AssetBundleManager;
}

namespace Purrlane {

class CatManager;
class DataManager;
class DeliveryManager;
class GamePauseManager;
class GlobalSettings;
class IGEventManager;
class ILocalNotifications;
class NotificationPermissionRequest;
class InventoryManager;
class LocalizationManager;
class StartableManager;
class StationManager;
class WorldManager;
struct IGEventData;

/// Schedules the café's local notifications. Each time the game goes to the background it cancels everything it
/// scheduled before and schedules a fresh set from the state of the café: the customers' sessions, the baskets, the
/// lounge stations, a day and a week away, and the events to come. Each text is drawn from a family of keys; four of
/// the families can be switched off in the settings.
class PushNotificationManager : public Object {
public:
    static constexpr const char* NOTIFICATION_PROFILE_NAME = "purr_lane";
    static constexpr const char* NOTIFICATION_ICON_ID = "pl_icon_small";

    /// A family of keys, "PREFIX001" up to its count without gaps.
    struct KeyFamily {
        const char* Prefix;
        int Count;
        /// What the texts fill in: {0} and {1}.
        int Placeholders;
    };
    using KeyList = std::vector<std::string>;

    static const KeyList stationsEmptyKeys;
    static const KeyList customersLeftKeys;
    static const KeyList basketsReadyKeys;
    static const KeyList bonusBasketsReadyKeys;
    static const KeyList customerAndBasketReadyKeys;
    static const KeyList bonusBasketAndBasketReadKeys;
    /// {0}: the name of the latest cat.
    static const KeyList oneDayKeys;
    static const KeyList oneWeekKeys;
    /// {0}: the event's title, {1}: the name of its final reward.
    static const KeyList regularEventStartingKeys;
    static const KeyList regularCatEventStartingKeys;
    static const KeyList bonusTokenEventStartingKeys;
    static const KeyList bonusFishEventStartingKeys;
    static const KeyList bonusCurrencyEventStartingKeys;
    static const KeyList regularEventEndingKeys;
    static const KeyList regularCatEventEndingKeys;
    /// All fifteen, for the content check.
    static std::span<const KeyFamily> KeyFamilies();

    // The switches of the settings screen, each backed by the player preference of its name.
    bool AllowFreeBasketNotifications = true;
    bool AllowBasketNotifications = true;
    bool AllowCustomerNotifications = true;
    bool AllowStationNotifications = true;
    /// How long before the end of the current event its ending notice fires.
    TimeSpan TimeBeforeEventEndToNotify = TimeSpan::FromHours(3.5);

    /// Asks for the permission (unless delayed), listens to the pauses and reads the switches.
    void Setup(bool registerForNotificationsDelayed);
    bool CanShowNotifications();
    /// Cancels everything and schedules afresh from the state of the café.
    void SetNotifications();
    void CancelAllNotifications();

    /// Each takes effect at the next pause.
    void ToggleFreeBasketNotifications(bool value);
    void ToggleBasketNotifications(bool value);
    void ToggleCustomerNotifications(bool value);
    void ToggleStationNotifications(bool value);

    std::string GetLocalizedLatestCatName() const;
    /// Fires `time` seconds from now on the device's clock.
    void SendAndroidNotification(const std::string& title, const std::string& desc, int time);
    /// For the developer tools: every distinct text once, 30 s from now.
    void TestAllNotifications();

private:
    static Routine RequestPermissionRoutine(std::shared_ptr<NotificationPermissionRequest> request,
                                            Ref<PushNotificationManager> manager);
    void HandleGamePaused();
    std::string Title() const;
    void Schedule(const KeyList& keys, int seconds, const std::vector<std::string>& arguments = {});
    /// The reward's name and whether it is a cat, for a regular event's texts.
    std::pair<std::string, bool> FinalRewardName(const IGEventData& row) const;
    void ScheduleEventStarts();
    void ScheduleEventEnding();

    Inject<WorldManager> _worldManager;
    Inject<DeliveryManager> _deliveryManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<LocalizationManager> _localizationManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<StartableManager> _startableManager;
    Inject<DataManager> _dataManager;
    Inject<IGEventManager> _igEventManager;
    Inject<StationManager> _stationManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<CatManager> _catManager;
    Inject<AssetBundleManager> _assetBundleManager;
    Inject<ILocalNotifications> _localNotifications;

    bool _registerForNotificationsDelayed = false;
    bool _isSubscribedToPauses = false;
};

}  // namespace Purrlane
