#pragma once

#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"

/// Converting and rounding dates.
namespace Quillmoor::DateTimeExtensions {

DateTime FromUnixEpochToLocal(std::uint32_t seconds);
/// Despite the name, month first and unpadded: "12/31/9".
std::string ConvertDateTimeToDDMMYY(DateTime date);
DateTime RoundUp(DateTime date, TimeSpan step);
DateTime RoundDown(DateTime date, TimeSpan step);
/// Moves a date that lies within those hours of the day, which may span midnight, to their end.
DateTime SkipTimeOfDaySegment(DateTime date, float hourFrom, float hourTo);

}  // namespace Quillmoor::DateTimeExtensions
