#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Purrlane {

/// Named texts that go with an event, in order.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

/// The analytics service: events by name, and properties of the player.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// The install-attribution service, which hears of purchases.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void TrackEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Purrlane
