#pragma once

#include <array>
#include <string>

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "shell/app/event_parameters.h"
#include "shell/app/tracked_event.h"
#include "shell/economy/currency.h"

namespace Purrlane {

class DeviceManager;
class GlobalSettings;
class IAnalyticsService;
class IAttributionService;
class PlatformSettingsManager;
class PlayerAccountManager;
class WorldManager;

/// Reports tracked events to the analytics service under their names, tells the attribution service of purchases,
/// keeps the balances as properties of the player, and repeats the landmarks of a new player's first game under
/// "fl_". The server's settings can turn it off for newer builds.
class AnalyticsManager : public Object {
public:
    static constexpr TrackedEvent PurchaseEvent = TrackedEvent::ShopPurchase;

    bool ShouldSendAnalytics() const;
    /// The newest build that may send.
    float MaxVersionForAnalytics() const;

    void LogAnalytic(TrackedEvent event) { Send(event, nullptr); }
    void LogAnalytic(TrackedEvent event, const EventParameters& data) { Send(event, &data); }
    void LogAnalytic(TrackedEvent event, const EventParameters* data) { Send(event, data); }

    /// On every pause once the game has started.
    void UpdateAllCurrencies();
    void UpdateCurrency(Currency currency, std::int64_t amount);
    /// A new player's game has just been made.
    void SetItsTheFirstLoad() { _isFirstLoad = true; }

private:
    void Send(TrackedEvent event, const EventParameters* data);
    void SendPurchaseToAttribution(const EventParameters* data);
    void UpdateUserId();

    static constexpr std::array _trackedCurrencies{Currency::HC, Currency::SC, Currency::Tokens};
    static constexpr std::array<std::string_view, 7> _firstLoadTrackedEvents{
        "NewGameCreated",     "PreGDPR",         "PostGDPR", "LoadGameScene", "PostLoadGameScene",
        "goalId_t_adopt_001", "goalId_t_assign1"};
    static constexpr std::string_view _firstLoadPrefix = "fl_";
    static constexpr std::string_view _firstLoadEnd = "goalId_t_assign1";

    bool _isFirstLoad = false;
    std::string _userId;

    Inject<DeviceManager> _deviceManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<PlatformSettingsManager> _platformSettingsManager;
    Inject<WorldManager> _worldManager;
    Inject<IAnalyticsService> _analytics;
    Inject<IAttributionService> _attribution;
};

}  // namespace Purrlane
