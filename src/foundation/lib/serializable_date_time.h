#pragma once

#include <cstdint>
#include <string>

#include "engine/core/archive.h"
#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {

/// A point in time that is saved as one number: the ticks since 1601-01-01 UTC.
class SerializableDateTime {
public:
    SerializableDateTime() : SerializableDateTime(DateTime::UtcNow()) {}
    explicit SerializableDateTime(DateTime date) { SetDateTime(date); }

    DateTime GetDateTime() const;
    /// The zero date is remembered, but not stored.
    void SetDateTime(DateTime date);
    operator DateTime() const { return GetDateTime(); }

    /// Marks the stored number; what was last read stays readable until the next load.
    void SetZero() { _iDT = 0; }
    bool IsZero() const { return _iDT == 0; }
    std::string ToString() const;

    void Fields(Archive& archive);
    void OnAfterDeserialize() { _isCached = false; }

private:
    mutable std::int64_t _iDT = 0;
    mutable DateTime _dateTimeCache;
    mutable bool _isCached = false;
};

}  // namespace Quillmoor
