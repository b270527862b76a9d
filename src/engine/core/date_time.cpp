/*
 * Does the calendar, time zone, text and saving work of TimeSpan and DateTime, all on tick counts.
 * Calendar fields come from std::chrono, zone offsets from localtime_r and formatted dates from
 * ICU. UtcTicksOfLocal turns local ticks back into UTC; ToLocalTime also runs it to learn whether
 * a time lies in the second run of a repeated hour, and ToUniversalTime and ToBinary rely on that
 * flag to get the same instant back.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/archive.h"
#include "engine/core/host.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t DaysToUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysToUnixEpoch * TimeSpan::TicksPerDay;
constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
// MaxTicks is below 2^62, so ticks leave the top two bits free for the kind.
constexpr std::int64_t TicksRange = std::int64_t{1} << 62;
constexpr std::uint64_t UtcBit = std::uint64_t{1} << 62;
constexpr std::uint64_t LocalBit = std::uint64_t{1} << 63;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - DaysToUnixEpoch));
}

std::int64_t UtcOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds = utcTicks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
    std::tm local{};
    // When the platform cannot convert the time, local time is taken to equal UTC.
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0;
}

// Around a change of the clocks, a local time may fit the offset before it, the one after it, both or neither.
std::int64_t UtcTicksOfLocal(std::int64_t localTicks, bool isRepeatedHour) {
    // The local ticks are read as if they were UTC here. A whole day either way is more than any
    // zone's offset, so the two samples lie on both sides of a nearby change.
    const std::int64_t before = UtcOffsetAt(localTicks - TimeSpan::TicksPerDay);
    const std::int64_t after = UtcOffsetAt(localTicks + TimeSpan::TicksPerDay);
    const bool fitsBefore = UtcOffsetAt(localTicks - before) == before;
    const bool fitsAfter = UtcOffsetAt(localTicks - after) == after;
    // Say the offset falls from +2 to +1 at 01:00 UTC. Local 02:30 then fits both, as 00:30 and as
    // 01:30 UTC, and the flag picks the later. When it rises from +1 to +2 instead, 02:30 fits
    // neither, and the old offset gives 01:30 UTC, which reads as 03:30.
    return localTicks - (fitsAfter && (isRepeatedHour || !fitsBefore) ? after : before);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // Whole milliseconds, so that rounding the clamped value cannot leave the range.
    constexpr std::int64_t wholeLimit = MaxTicks / TicksPerMillisecond;
    constexpr auto limit = static_cast<double>(wholeLimit);
    // Clamping would let NaN through, and rounding it gives no defined result.
    if (std::isnan(milliseconds)) return {};
    return {std::llround(std::clamp(milliseconds, -limit, limit)) * TicksPerMillisecond};
}

std::string TimeSpan::ToString() const {
    // Each component carries the sign, so the negated span is formatted to show it once: -90
    // seconds become "-00:01:30".
    if (Ticks < 0) return "-" + (-*this).ToString();
    return fmt::format("{}{:02}:{:02}:{:02}", Days() ? fmt::format("{}.", Days()) : "", Hours(), Minutes(), Seconds());
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    // The month must be 1 to 12, but a day may run over: 31 April becomes 1 May. Hours, minutes
    // and seconds carry in the same way.
    const chrono::sys_days date = chrono::year(std::clamp(year, 1, 9999)) / month / day;
    const std::int64_t seconds = (hour * std::int64_t{60} + minute) * 60 + second;
    *this = DateTime(
        UnixEpochTicks + date.time_since_epoch().count() * TimeSpan::TicksPerDay + seconds * TimeSpan::TicksPerSecond,
        kind);
}

DateTime DateTime::UtcNow() {
    return Host::Current().UtcNow();
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t limit = MaxTicks / TimeSpan::TicksPerSecond;
    // Clamping first keeps the multiplication from overflowing; the constructor then cuts the sum
    // to the calendar.
    return DateTime(UnixEpochTicks + std::clamp(seconds, -limit, limit) * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const bool isUtc = text.ends_with('Z');
    const std::string digits(text.substr(0, text.size() - isUtc));
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int end = 0;
    // Each %n stores how much has matched so far. "2026-03-10T17" leaves `end` at 10 of 13
    // characters, so the incomplete time is refused below.
    std::sscanf(digits.c_str(), "%4u-%2u-%2u%nT%2u:%2u%n:%2u%n", &year, &month, &day, &end, &hour, &minute, &end,
                &second, &end);
    // This also refuses an empty text, whose length matches `end` but whose month is 0, and 31
    // April, which the constructor would carry over.
    const bool isValid = (chrono::year(year) / month / day).ok() && hour < 24 && minute < 60 && second < 60;
    if (end != std::ssize(digits) || !isValid) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::int64_t DateTime::ToBinary() const {
    if (_kind != DateTimeKind::Local) return _ticks | (_kind == DateTimeKind::Utc ? UtcBit : 0);
    const std::int64_t utc = UtcTicksOfLocal(_ticks, _isRepeatedHour);
    // East of Greenwich, the first hours of year 1 lie before tick 0 in UTC. They wrap to the top
    // of the 62-bit range: -2 hours is stored as 2^62 less 2 hours.
    return static_cast<std::int64_t>((utc < 0 ? utc + TicksRange : utc) | LocalBit);
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    const std::int64_t ticks = packed & (TicksRange - 1);
    if (!(packed & LocalBit)) return DateTime(ticks, packed & UtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    // The instant is what was saved, so the clock time follows the zone of the machine that reads
    // it. ToLocalTime also restores the repeated hour flag.
    if (ticks <= TicksRange - TimeSpan::TicksPerDay) return DateTime(ticks).ToLocalTime();
    // A wrapped value: the offset is added before construction, because the constructor would
    // clamp the negative ticks to 0.
    return DateTime(ticks - TicksRange + UtcOffsetAt(0), DateTimeKind::Local);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(CalendarDay(_ticks).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(CalendarDay(_ticks).day());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

std::int64_t DateTime::ToUnixSeconds() const {
    // The kind is not looked at, so a local time needs ToUniversalTime first.
    return (_ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    DateTime local(_ticks + UtcOffsetAt(_ticks), DateTimeKind::Local);
    // Converting back as the first run misses the original instant only in the second: 01:30 UTC
    // becomes 02:30, which returns as 00:30.
    local._isRepeatedHour = UtcTicksOfLocal(local._ticks, false) != _ticks;
    return local;
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : DateTime(UtcTicksOfLocal(_ticks, _isRepeatedHour), DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view pattern) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat formatter(icu::UnicodeString::fromUTF8(pattern), icu::Locale::getUS(), status);
    if (U_FAILURE(status)) return {};
    // The ticks already hold the clock time to show, and any other zone would shift it.
    formatter.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    std::string result;
    return formatter.format(TimeSpan{_ticks - UnixEpochTicks}.TotalMilliseconds(), text).toUTF8String(result);
}

void Transfer(Archive& archive, DateTime& date) {
    std::int64_t packed = date.ToBinary();
    archive.Value(packed);
    if (archive.IsReading()) date = DateTime::FromBinary(packed);
}

void Transfer(Archive& archive, TimeSpan& span) {
    double seconds = span.TotalSeconds();
    archive.Value(seconds);
    // Reading rounds to whole milliseconds, so 12,345 ticks come back as 10,000.
    if (archive.IsReading()) span = TimeSpan::FromSeconds(seconds);
}

}  // namespace Engine
