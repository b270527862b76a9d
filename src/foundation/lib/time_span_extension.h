#pragma once

#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"

/// Durations as screens show them.
namespace Quillmoor::TimeSpanExtension {

struct UnitWords {
    std::string_view One;
    std::string_view Many;
};

/// "00:59", "01:02:03", "1:02:00:00"
std::string ToPrettyString(TimeSpan span);
/// "2 hours", "45 minutes", "00:40". Days are not looked at.
std::string ToHourString(TimeSpan span);
/// The two largest units: "2d5h".
std::string ToHoursHrsMinsSecs(TimeSpan span);
/// "1 hour 5 seconds". Days are not shown.
std::string ToHoursHrsMinsSecsTranslated(TimeSpan span, UnitWords hours, UnitWords minutes, UnitWords seconds);
/// Like `ToHoursHrsMinsSecs`, in other words.
std::string ToDaysHoursHrsMinsSecsLocalised(TimeSpan span, UnitWords days, UnitWords hours, UnitWords minutes,
                                            UnitWords seconds);

}  // namespace Quillmoor::TimeSpanExtension
