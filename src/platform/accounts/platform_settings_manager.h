#pragma once

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "platform/accounts/platform_settings_data.h"

namespace Lumaro {
struct JsonData;
}

namespace Purrlane {

class GlobalSettings;

/// Keeps the server's settings document for the run, and answers for this build's store. Until a document has come,
/// every answer is that of an empty one.
class PlatformSettingsManager : public Object {
public:
    using Calendar = std::vector<CalendarItem>;

    /// Takes the answer to the settings request. True when the start-up may go on: no error and no maintenance.
    bool ReadSettings(const Lumaro::JsonData& answer);
    /// The first document stays, unless it is an error or the server's version has changed since.
    void SetPlatformSettingsData(std::optional<PlatformSettingsData> data);

    int ServerVersion() const { return Kept().version; }
    bool ServerVersionHasValue() const { return ServerVersion() > 0; }
    float MinVersion() const { return OwnStore().min_version; }
    float RecommendedVersion() const { return OwnStore().recommended_version; }
    float MaxAnalyticsBuild() const { return OwnStore().max_analytics_version; }
    std::string StoreURL() const { return OwnStore().store_url; }
    const std::vector<DLCBuildVersionPair>& BuildVersionList() const;
    std::optional<std::string> GetDLCVersion() const;
    std::optional<std::string> GetDLCEndPoint() const;

    Calendar GetWingdaleCalendar() const { return GetCalendarForGame(QuillmoorGame::Wingdale); }
    Calendar GetNightglenCalendar() const { return GetCalendarForGame(QuillmoorGame::Nightglen); }
    Calendar GetReefmoorCalendar() const { return GetCalendarForGame(QuillmoorGame::Reefmoor); }
    Calendar GetPurrlaneCalendar() const { return GetCalendarForGame(QuillmoorGame::Purrlane); }
    Calendar GetNestholmCalendar() const { return GetCalendarForGame(QuillmoorGame::Nestholm); }
    Calendar GetCalendarForGame(QuillmoorGame game) const;
    /// These go by the device's clock.
    bool IsEventActiveForGame(QuillmoorGame game) const;
    CalendarEventType GetActiveEventTypeForGame(QuillmoorGame game) const;

    std::optional<PlatformSettingsData> Data;
    /// The codes of the latest answer, kept or not: what the server says now, such as maintenance after a good start.
    std::vector<Lumaro::ErrorCode> LatestErrors;
    DateTime ServerGameStartTime;
    Event<> OnPlatformSettingsDataUpdated;

private:
    const PlatformSettingsData& Kept() const;
    const PlatformSettingsData::Store& OwnStore() const;

    Inject<GlobalSettings> _globalSettings;
};

}  // namespace Purrlane
