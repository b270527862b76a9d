#pragma once

#include <cstdint>

#include "engine/core/archive.h"
#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The club membership. Its dates are local midnights.
struct PlushInstance {
    bool PlushActive = false;
    /// Counted from `LastRenewalDate`.
    std::int64_t DaysRenewedFor = 0;
    DateTime LastRenewalDate;
    DateTime LastBonusCurrencyClaimedDate;
    /// The day on which the last membership ended.
    DateTime RenewalCountdownStartTime;

    void Fields(Archive& archive) {
        archive("PlushActive", PlushActive);
        archive("DaysRenewedFor", DaysRenewedFor);
        archive("LastRenewalDateProxy", LastRenewalDate);
        archive("LastBonusCurrencyClaimedDateProxy", LastBonusCurrencyClaimedDate);
        archive("RenewalCountdownStartTimeProxy", RenewalCountdownStartTime);
    }
};

}  // namespace Purrlane
