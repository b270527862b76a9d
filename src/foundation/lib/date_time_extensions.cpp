/*
 * Turns Unix seconds into local time, rounds dates down by tick remainder and up from that result,
 * and moves a date out of a span of hours.
 */
#include "foundation/lib/date_time_extensions.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/format.h"

namespace Quillmoor::DateTimeExtensions {

DateTime FromUnixEpochToLocal(std::uint32_t seconds) {
    return DateTime::FromUnixSeconds(seconds).ToLocalTime();
}

std::string ConvertDateTimeToDDMMYY(DateTime date) {
    return Format("{0}/{1}/{2}", date.Month(), date.Day(), date.Year() % 100);
}

DateTime RoundUp(DateTime date, TimeSpan step) {
    const DateTime below = RoundDown(date, step);
    // With a 15 minute step, 10:07 goes down to 10:00 and then up to 10:15, while 10:15 itself
    // stays.
    return below == date ? date : below + step;
}

DateTime RoundDown(DateTime date, TimeSpan step) {
    return step.Ticks == 0 ? date : date - TimeSpan{date.Ticks() % step.Ticks};
}

DateTime SkipTimeOfDaySegment(DateTime date, float hourFrom, float hourTo) {
    constexpr float day = 24;
    // Written as a negation so that NaN is refused too.
    if (!(hourFrom >= 0 && hourFrom < day && hourTo >= 0 && hourTo < day)) {
        throw std::out_of_range("hourFrom and hourTo must be in the range [0,24)");
    }
    const auto hour = static_cast<float>(date.TimeOfDay().TotalHours());
    if (hourTo >= hourFrom) return hour >= hourFrom && hour < hourTo ? date.AddHours(hourTo - hour) : date;
    // From 22 to 6, 23:00 moves by 7 hours and 02:00 by 28 mod 24 = 4.
    return hour >= hourFrom || hour < hourTo ? date.AddHours(std::fmod(hourTo + day - hour, day)) : date;
}

}  // namespace Quillmoor::DateTimeExtensions
