/*
 * Converts between a DateTime and the saved tick count, keeping the last conversion in a cache.
 * After a load, OnAfterDeserialize must clear the cache flag, or GetDateTime goes on returning the
 * earlier date.
 */
#include "foundation/lib/serializable_date_time.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Quillmoor {
namespace {

constexpr std::int64_t TicksBefore1601 = 504'911'232'000'000'000;
constexpr std::int64_t LargestCount = 2'650'467'743'999'999'999;

}  // namespace

DateTime SerializableDateTime::GetDateTime() const {
    if (_isCached) return _dateTimeCache;
    // The flag stays unset here, so each further call logs again and returns the previous date.
    if (_iDT < 0) {
        Log::Info("Error trying to convert {0} to a DateTime:\n{1}", _iDT, "The count is negative.");
        Log::Info("{0}\n{1}", _iDT, LargestCount);
        return _dateTimeCache;
    }
    _iDT = std::min(_iDT, LargestCount);
    _dateTimeCache = DateTime(TicksBefore1601 + _iDT, DateTimeKind::Utc);
    _isCached = true;
    return _dateTimeCache;
}

void SerializableDateTime::SetDateTime(DateTime date) {
    _dateTimeCache = date;
    _isCached = true;
    if (date == DateTime()) return;
    // A date of any kind but Local is taken as UTC already.
    const DateTime utc = date.Kind() == DateTimeKind::Local ? date.ToUniversalTime() : date;
    _iDT = utc.Ticks() - TicksBefore1601;
}

std::string SerializableDateTime::ToString() const {
    return Format("SerializableDateTime({0})", _dateTimeCache);
}

void SerializableDateTime::Fields(Archive& archive) {
    // Read first, so that a value under "_iDT" has the last word.
    if (archive.IsReading()) archive("InternalDateTime", _iDT);
    archive("_iDT", _iDT);
}

}  // namespace Quillmoor
