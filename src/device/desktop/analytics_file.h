#pragma once

#include <cstdint>
#include <filesystem>

#include "device/analytics_service.h"
#include "engine/core/object.h"

namespace Engine {
class Json;
}

namespace Purrlane {

/// Stands in for the analytics and attribution services: each report is a line of JSON in "analytics.jsonl" in the
/// data folder, and nothing leaves the machine. When the file is full it becomes "analytics.old.jsonl", so the two
/// together never hold much more than twice the limit.
class AnalyticsFile : public Engine::Object, public IAnalyticsService, public IAttributionService {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = std::uintmax_t{256} * 1024;

    explicit AnalyticsFile(std::uintmax_t maxBytes = DefaultMaxBytes) : _maxBytes(maxBytes) {}

    static std::filesystem::path CurrentPath();
    static std::filesystem::path OldPath();

    void SetUserId(const std::string& id) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void TrackEvent(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    void Append(Engine::Json line) const;

    std::uintmax_t _maxBytes;
};

}  // namespace Purrlane
