#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// Where a player stands with the club. `AwaitingRenewal` is the day after a membership ran out.
NAMED_ENUM(PlushState, Member = 0, NonMember = 1, AwaitingRenewal = 2);

}  // namespace Purrlane
