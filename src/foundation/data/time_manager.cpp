/*
 * Derives game time from a server time and the real time elapsed since it arrived, and turns
 * durations into text. The platform settings' update event, subscribed to in OnInjected, delivers
 * the server time, and the other clock readings build on GetServerTimeUTC. The worded durations
 * read their formats through Instance, so OnInjected and LateInitialization have to run before
 * them.
 */
#include "foundation/data/time_manager.h"

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "foundation/resources/localization_manager.h"
#include "platform/accounts/platform_settings_manager.h"
#include "shell/app/world_manager.h"

namespace Purrlane {

namespace {

TimeSpan RealTimeSinceStartup() {
    return TimeSpan::FromSeconds(Time::RealSinceStartup());
}

}  // namespace

void TimeManager::OnInjected() {
    _platformSettingsManager->OnPlatformSettingsDataUpdated.Subscribe(this,
                                                                      [this] { HandlePlatformSettingsUpdated(); });
    Instance = this;
}

void TimeManager::HandlePlatformSettingsUpdated() {
    SetServerTime(_platformSettingsManager->ServerGameStartTime);
}

// Both fields change together, since the offset marks the moment at which serverTime was true. If
// 12:00:00 arrives 8 seconds after start-up, the clock reads 12:00:12 at 20 seconds. A later call
// sets the base anew.
void TimeManager::SetServerTime(DateTime serverTime) {
    _serverGameStartTime = serverTime;
    _gameStartOffset = RealTimeSinceStartup();
}

void TimeManager::LateInitialization() {
    // The texts are stored here, so a change of language shows in durations only after another
    // call.
    _formats = {
        .Days = _localizationManager->GetString("TIME_DAYS_LETTER"),
        .Hours = _localizationManager->GetString("TIME_HOURS_LETTER"),
        .Minutes = _localizationManager->GetString("TIME_MINUTES_LETTER"),
        .Seconds = _localizationManager->GetString("TIME_SECONDS_LETTER"),
        .OneDay = _localizationManager->GetString("TIME_DAYS_SINGULAR"),
        .ManyDays = _localizationManager->GetString("TIME_DAYS_PLURAL"),
    };
}

DateTime TimeManager::GetServerTimeUTC() const {
    // The ticks are taken as UTC whatever kind the time arrived with, and are not converted.
    // GetServerTimeLocal relies on that mark.
    return DateTime(_serverGameStartTime.Ticks(), DateTimeKind::Utc) + (RealTimeSinceStartup() - _gameStartOffset);
}

DateTime TimeManager::GetTime() const {
    return GetServerTimeUTC() + _worldManager->GetCheatedTime();
}

DateTime TimeManager::GetLocalisedTime() const {
    return GetServerTimeLocal() + _worldManager->GetCheatedTime();
}

std::int64_t TimeManager::GetUnixTime() const {
    // Includes the developer's offset, unlike GetUnixTimeStampNow. The division drops the part of
    // a second.
    return (GetTime() - UNIX_EPOCH).Ticks / TimeSpan::TicksPerSecond;
}

void TimeManager::CheatTime(TimeSpan span) {
    _worldManager->CheatTime(span);
}

DateTime TimeManager::Midnight(DateTime date, int daysAhead) {
    // For 3 May 14:30 and one day ahead this gives 4 May 00:00, plus the date's ticks below a
    // millisecond.
    return date.AddDays(daysAhead).Date() + TimeSpan{date.Ticks() % TimeSpan::TicksPerMillisecond};
}

std::string TimeManager::GetFriendlyTimeString(TimeSpan span, bool includeSeconds) {
    std::string text;
    const auto append = [&text](const std::string& format, int count) {
        // Skipped parts leave no gap or extra space. A span of 40 seconds without includeSeconds
        // gives an empty text.
        if (count <= 0) return;
        if (!text.empty()) text += ' ';
        text += Format(format, count);
    };
    const DurationFormats& formats = Instance->_formats;
    append(formats.Days, span.Days());
    append(formats.Hours, span.Hours());
    append(formats.Minutes, span.Minutes());
    if (includeSeconds) append(formats.Seconds, span.Seconds());
    return text;
}

std::string TimeManager::GetEventCountdownTimeString(TimeSpan span) {
    if (span.Days() <= 0) return GetTimeString(span, true);
    const DurationFormats& formats = Instance->_formats;
    // Days are whole days, so 1 day and 23 hours still takes the singular.
    return Format(span.Days() == 1 ? formats.OneDay : formats.ManyDays, span.Days());
}

std::string TimeManager::GetTimeString(TimeSpan span, bool includeSeconds) {
    // Hours are those left after the days, so the days must be shown in front or they would be
    // lost.
    const std::string days = span.Days() > 0 ? Format("{0}:", span.Days()) : "";
    return Format(includeSeconds ? "{0}{1:D2}:{2:D2}:{3:D2}" : "{0}{1:D2}:{2:D2}", days, span.Hours(), span.Minutes(),
                  span.Seconds());
}

}  // namespace Purrlane
