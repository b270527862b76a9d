/*
 * Keeps the keeper's settings as rows of the settings table and builds from them the JSON document
 * that describes the server to the game. A setting without a row falls back to a default in code,
 * so an empty table is valid. Document reads the table on each call, so a value written by Set
 * shows in the next document.
 */
#include "server/settings.h"

#include "server/api.h"
#include "server/schema.h"

namespace Backend::Settings {
namespace {

constexpr int EveryBuild = 1'000'000;

int DefaultOf(Setting setting) {
    if (setting == Setting::MaxAnalyticsBuild) return EveryBuild;
    return setting == Setting::Version ? 1 : 0;
}

Json InnerSettings() {
    Json inner, calendars;
    for (const char* list : {"dlcVersionsiOS", "dlcVersionsAndroid", "dlcVersionsAmazon"}) {
        inner.Set(list, Json::Array{Json::Object({{"maxBuild", 0}, {"dlcVersion", "current"}})});
    }
    for (const char* game : {"Reefmoor", "Nightglen", "Wingdale", "Purrlane", "Nestholm"}) {
        calendars.Set(game, Json::Object({{"calendar", Json::Array()}}));
    }
    inner.Set("platformSettings", calendars);
    return inner;
}

}  // namespace

int Get(Database& db, Setting setting) {
    const Json row = db.Row("SELECT value FROM settings WHERE name = ?", {EnumName(setting)});
    // The default stands in for a missing row only: a stored 0 stays 0, even for Version, whose
    // default is 1.
    return row.IsNull() ? DefaultOf(setting) : row["value"].AsInt();
}

void Set(Database& db, Setting setting, int value) {
    // The values go in by position, name first. The replacing relies on a unique constraint on the
    // name; without one SQLite would add a second row.
    db.Run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {EnumName(setting), value});
}

Json Document(Call& call) {
    const bool isInMaintenance = Get(call.Db, Setting::Maintenance) != 0;
    const std::string storePage = call.BaseUrl + "/pages/update";
    // In maintenance the refusal is the base and the usual fields are merged into it, so the
    // answer carries both.
    Json document = isInMaintenance ? Refuse(Refusal::GameInMaintenance) : Json::Object();
    document.Merge(Json::Object({{"id", 1},
                                 {"name", "purrlane"},
                                 {"time", UnixNow()},
                                 {"version", Get(call.Db, Setting::Version)},
                                 {"maintenance", isInMaintenance},
                                 {"dlc_url", call.BaseUrl + "/data/"},
                                 {"store_url_web", storePage},
                                 {"settings", InnerSettings()}}));
    for (const std::string store : {"amazon", "android", "ios"}) {
        document.Set("store_url_" + store, storePage);
        document.Set("min_version_" + store, Get(call.Db, Setting::MinBuild));
        document.Set("recommended_version_" + store, Get(call.Db, Setting::RecommendedBuild));
        document.Set("max_analytics_version_" + store, Get(call.Db, Setting::MaxAnalyticsBuild));
    }
    return document;
}

}  // namespace Backend::Settings
