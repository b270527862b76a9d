#pragma once

#include "engine/core/archive.h"
#include "foundation/lib/prelude.h"
#include "platform/client/constants.h"

// The server's settings document. Members are named as on the wire, and times are Unix seconds.
namespace Purrlane {

NAMED_ENUM(QuillmoorGame, Wingdale, Nightglen, Reefmoor, Purrlane, WingdaleVR, Nestholm);
NAMED_ENUM(CalendarEventType, Event, Bonus, None);

/// An event or a sale in one of the maker's games, from `startTime` up to but not including `endTime`.
struct CalendarItem {
    std::string id;
    std::string name;
    std::string type;
    std::string desc;
    std::string gameDesc;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::string buffIcon;

    void Fields(Archive& archive);
};

struct QuillmoorGameCalendar {
    static constexpr std::string_view EVENT_TYPE_EVENT = "event";
    static constexpr std::string_view EVENT_TYPE_SALE = "weekendBonus";

    std::vector<CalendarItem> calendar;

    void Fields(Archive& archive) { archive("calendar", calendar); }
};

struct InnerPlatformSettings {
    QuillmoorGameCalendar Reefmoor, Nightglen, Wingdale, Purrlane, Nestholm;

    void Fields(Archive& archive);
};

/// The version of the data files for the builds from `maxBuild` on.
struct DLCBuildVersionPair {
    float maxBuild = 0;
    std::string dlcVersion;

    void Fields(Archive& archive);
};

struct InnerSettings {
    std::vector<DLCBuildVersionPair> dlcVersionsiOS, dlcVersionsAndroid, dlcVersionsAmazon;
    InnerPlatformSettings platformSettings;

    void Fields(Archive& archive);
};

struct PlatformSettingsData {
    /// The members whose names end in one store's: "min_version_android" and so on.
    struct Store {
        std::string store_url;
        float max_analytics_version = 0;
        float min_version = 0;
        float recommended_version = 0;
    };

    std::string dlc_url;
    std::vector<Lumaro::ErrorCode> errors;
    std::int32_t id = 0;
    bool maintenance = false;
    std::string name;
    std::int32_t version = 0;
    std::int64_t updated_on = 0;
    std::string update_desc;
    std::string store_url_web;
    std::int64_t time = 0;
    Store amazon, android, ios;
    InnerSettings settings;

    bool HasErrors() const { return !errors.empty(); }
    /// With `inOfflineMode`, first drops the codes that only say that the client is offline.
    bool HasErrors(bool inOfflineMode);
    void Fields(Archive& archive);
};

}  // namespace Purrlane
