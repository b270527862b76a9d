/*
 * Decides whether this build reports at all, and forwards tracked events to the analytics service.
 * Send passes the gate, brings the user id up to date, splits the event's data into a name and
 * parameters, and logs the result. During the first load, listed events are logged once more under
 * a prefix, and purchases also go to the attribution service. Currency amounts travel separately,
 * as user properties.
 */
#include "services/reporting/analytics_manager.h"

#include <algorithm>

#include "device/analytics_service.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/accounts/platform_settings_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/device_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"

namespace Purrlane {

namespace {

constexpr std::string_view SpecialEventName = "SpecialEventName";

// Serves the log line only: the pairs A, 1 and B, 2 become "A=1, B=2".
std::string Describe(const AnalyticsParameters& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters) pairs.push_back(std::string(key).append("=").append(value));
    return Strings::Join(pairs, ", ");
}

}  // namespace

bool AnalyticsManager::ShouldSendAnalytics() const {
    if (DeviceManager::IsAmazon()) return false;
    if (_deviceManager->IsInEditor() && _globalSettings->MuteEditorAnalytics) return false;
    // The limit is inclusive: with a maximum of 120, build 120 still sends and build 121 does not.
    return MaxVersionForAnalytics() >= static_cast<float>(_globalSettings->BuildNumber());
}

float AnalyticsManager::MaxVersionForAnalytics() const {
    return _platformSettingsManager->MaxAnalyticsBuild();
}

// The player's id is known only after the login, so it is told before a report whenever it has changed.
void AnalyticsManager::UpdateUserId() {
    if (DeviceManager::IsAmazon()) return;
    const std::string id = _playerAccountManager->AccountID();
    if (id == _userId) return;
    _userId = id;
    _analytics->SetUserId(id);
}

void AnalyticsManager::Send(TrackedEvent event, const EventParameters* data) {
    // Leaving here also skips the first-load step below, so `_isFirstLoad` keeps its value while
    // reporting is off.
    if (!ShouldSendAnalytics()) return;
    UpdateUserId();

    std::string name = EnumName(event);
    AnalyticsParameters parameters;
    if (data) {
        for (const auto& [key, value] : *data) {
            // This entry replaces the event's name and is kept out of the parameters. The log, the
            // service and the first-load lookup all see the replaced name.
            if (key == SpecialEventName)
                name = value;
            else
                parameters.emplace_back(key, value);
        }
    }
    if (parameters.empty())
        Log::Info("Logging analytic event: {0}, with NO params.", name);
    else
        Log::Info("Logging analytic event: {0}, with params: {1}", name, Describe(parameters));
    _analytics->LogEvent(name, parameters);

    if (_isFirstLoad && std::ranges::find(_firstLoadTrackedEvents, name) != _firstLoadTrackedEvents.end()) {
        _analytics->LogEvent(std::string(_firstLoadPrefix) + name, parameters);
        // The closing event still gets its prefixed copy, as the flag drops afterwards. Only
        // listed names reach this line, so the closing name has to be in the list too.
        if (name == _firstLoadEnd) _isFirstLoad = false;
    }
    // Tests the enum value and not `name`, so a purchase renamed by its data is still passed on.
    if (event == PurchaseEvent) SendPurchaseToAttribution(data);
}

void AnalyticsManager::SendPurchaseToAttribution(const EventParameters* data) {
    // Null data counts as lacking every key, so the at() calls below run only when all four are
    // present.
    const auto has = [data](const char* key) { return data && data->contains(key); };
    if (!has("ShopPackID") || !has("ShopPackPrice") || !has("CurrencyCode") || !has("SKU")) {
        Log::Info("No purchase ID for purchase event");
        return;
    }
    // A price that doesn't parse is reported as a revenue of 0; the event itself still goes out.
    const double price = Strings::ParseDouble(data->at("ShopPackPrice")).value_or(0);
    _attribution->TrackEvent("af_purchase", {{"af_currency", data->at("CurrencyCode")},
                                             {"af_revenue", Format("{0}", price)},
                                             {"af_quantity", "1"},
                                             {"af_content_type", data->at("SKU")}});
}

void AnalyticsManager::UpdateAllCurrencies() {
    if (!ShouldSendAnalytics()) return;
    const auto inventory = _worldManager->GetInventory();
    for (const Currency currency : _trackedCurrencies) UpdateCurrency(currency, inventory->GetCurrency(currency));
}

void AnalyticsManager::UpdateCurrency(Currency currency, std::int64_t amount) {
    // The enumerator's name becomes the property's name, so renaming a currency changes the
    // property it is reported under.
    _analytics->SetUserProperty(EnumName(currency), std::to_string(amount));
}

}  // namespace Purrlane
