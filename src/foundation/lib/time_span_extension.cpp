/*
 * Formats durations either as clock digits or as counts with unit words. The worded forms build on
 * Amount, which yields nothing for a zero count, so empty units vanish from the text.
 */
#include "foundation/lib/time_span_extension.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Quillmoor::TimeSpanExtension {
namespace {

// The gap goes between number and word: 2 with a space gives "2 hours", without one "2h".
std::string Amount(int count, UnitWords words, std::string_view gap = "") {
    return count > 0 ? Format("{0}{1}{2}", count, gap, count == 1 ? words.One : words.Many) : "";
}

}  // namespace

std::string ToPrettyString(TimeSpan span) {
    // The largest unit above zero picks the layout, and only the units below it are padded to two
    // digits.
    if (span.Days() > 0)
        return Format("{0}:{1:00}:{2:00}:{3:00}", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
    if (span.Hours() > 0) return Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
    return Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
}

std::string ToHourString(TimeSpan span) {
    // Minutes are dropped once there is an hour: 1:59:00 gives "1 hour".
    if (span.Hours() > 0) return Amount(span.Hours(), {"hour", "hours"}, " ");
    return span.Minutes() > 0 ? Format("{0} minutes", span.Minutes()) : ToPrettyString(span);
}

std::string ToHoursHrsMinsSecs(TimeSpan span) {
    return ToDaysHoursHrsMinsSecsLocalised(span, {"d", "d"}, {"h", "h"}, {"m", "m"}, {"s", "s"});
}

std::string ToHoursHrsMinsSecsTranslated(TimeSpan span, UnitWords hours, UnitWords minutes, UnitWords seconds) {
    std::vector parts{Amount(span.Hours(), hours, " "), Amount(span.Minutes(), minutes, " "),
                      Amount(span.Seconds(), seconds, " ")};
    // Erasing empty parts before joining avoids doubled spaces. A zero span gives an empty text.
    std::erase(parts, "");
    return Strings::Join(parts, " ");
}

std::string ToDaysHoursHrsMinsSecsLocalised(TimeSpan span, UnitWords days, UnitWords hours, UnitWords minutes,
                                            UnitWords seconds) {
    // The second unit is fixed by the first: 2 days, 0 hours and 30 minutes give "2d", not
    // "2d30m".
    if (span.Days() > 0) return Amount(span.Days(), days) + Amount(span.Hours(), hours);
    if (span.Hours() > 0) return Amount(span.Hours(), hours) + Amount(span.Minutes(), minutes);
    return Amount(span.Minutes(), minutes) + Amount(span.Seconds(), seconds);
}

}  // namespace Quillmoor::TimeSpanExtension
