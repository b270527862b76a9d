/*
 * Writes each analytics or attribution report as one JSON line at the end of a file. The public
 * methods only build the object, with a "service" entry that tells the two sources apart; Append
 * stamps the time, makes room if needed and writes.
 */
#include "device/desktop/analytics_file.h"

#include <fstream>

#include "engine/core/host.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Purrlane {

using namespace Engine;

namespace {

Json ObjectOf(const AnalyticsParameters& parameters) {
    Json object = Json::Object();
    for (const auto& [key, value] : parameters) object.Set(key, value);
    return object;
}

}  // namespace

std::filesystem::path AnalyticsFile::CurrentPath() {
    return Host::Current().DataFolder / "analytics.jsonl";
}

std::filesystem::path AnalyticsFile::OldPath() {
    return Host::Current().DataFolder / "analytics.old.jsonl";
}

void AnalyticsFile::SetUserId(const std::string& id) {
    Append(Json::Object({{"service", "analytics"}, {"user", id}}));
}

void AnalyticsFile::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Append(Json::Object({{"service", "analytics"}, {"event", name}, {"parameters", ObjectOf(parameters)}}));
}

void AnalyticsFile::SetUserProperty(const std::string& name, const std::string& value) {
    Append(Json::Object({{"service", "analytics"}, {"property", name}, {"value", value}}));
}

void AnalyticsFile::TrackEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Append(Json::Object({{"service", "attribution"}, {"event", name}, {"parameters", ObjectOf(parameters)}}));
}

void AnalyticsFile::Append(Json line) const {
    line.Set("time", Host::Current().UtcNow().ToUnixSeconds());
    const std::string text = line.ToString() + "\n";
    const std::filesystem::path path = CurrentPath();
    std::error_code error;
    // A file that does not exist counts as size 0, which is no error; a real error skips the
    // renaming below.
    const std::uintmax_t size = std::filesystem::exists(path, error) ? std::filesystem::file_size(path, error) : 0;
    // The new line is counted before it is written. With the default limit of 262144 bytes, a file
    // of 262100 and a line of 60 would reach 262160, so the file is renamed first and replaces the
    // previous old one. An empty file is never renamed, so a line longer than the limit is still
    // written.
    if (!error && size > 0 && size + text.size() > _maxBytes) std::filesystem::rename(path, OldPath(), error);

    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << text;
    if (!file) Log::Warning("Analytics could not be written to {0}", path.string());
}

}  // namespace Purrlane
