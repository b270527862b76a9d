#pragma once

#include <cstdint>
#include <string>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class LocalizationManager;
class PlatformSettingsManager;
class WorldManager;

/// The game's one clock: the server's time at login, plus the real time since then, plus the developer's offset.
/// Changing the device's clock does not move it. It also words durations for the screens.
class TimeManager : public Object {
public:
    /// For records and other code that the container does not wire.
    static inline Ref<TimeManager> Instance;
    static inline const DateTime UNIX_EPOCH{1970, 1, 1};

    /// Says what the server's clock reads at this moment. Until then the clock counts from the zero date.
    void SetServerTime(DateTime serverTime);
    /// Takes the server's time from the platform settings that have just arrived.
    void HandlePlatformSettingsUpdated();
    /// Looks the duration formats up, once the texts are loaded.
    void LateInitialization();

    /// These two leave the developer's offset out.
    DateTime GetServerTimeUTC() const;
    DateTime GetServerTimeLocal() const { return GetServerTimeUTC().ToLocalTime(); }
    /// What every timer goes by.
    DateTime GetTime() const;
    /// What calendar days go by.
    DateTime GetLocalisedTime() const;
    std::int64_t GetUnixTime() const;
    /// Adds to the developer's offset, which is saved with the world.
    void CheatTime(TimeSpan span);

    /// The device's clock, not the game's.
    static std::int64_t GetUnixTimeStampNow() { return DateTime::UtcNow().ToUnixSeconds(); }
    static DateTime GetDateTimeFromUnixTimestamp(std::int64_t seconds) { return DateTime::FromUnixSeconds(seconds); }
    /// The start of the day that lies `daysAhead` from the date's. Ticks below a millisecond stay.
    static DateTime Midnight(DateTime date, int daysAhead = 0);

    /// "1d 5m": only the components above zero.
    static std::string GetFriendlyTimeString(TimeSpan span, bool includeSeconds);
    /// "2 days", or on the last day "05:03:09".
    static std::string GetEventCountdownTimeString(TimeSpan span);
    /// "1:05:03:09", without the days when there are none.
    static std::string GetTimeString(TimeSpan span, bool includeSeconds);

protected:
    void OnInjected() override;

private:
    struct DurationFormats {
        std::string Days, Hours, Minutes, Seconds, OneDay, ManyDays;
    };

    Inject<WorldManager> _worldManager;
    Inject<PlatformSettingsManager> _platformSettingsManager;
    Inject<LocalizationManager> _localizationManager;
    DateTime _serverGameStartTime;
    /// The real time since start-up at which the server's time arrived.
    TimeSpan _gameStartOffset;
    DurationFormats _formats;
};

}  // namespace Purrlane
