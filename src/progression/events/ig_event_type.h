#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The kinds of timed event.
NAMED_ENUM(IGEventType, RegularEvent, DoubleCurrencyEvent, DoubleTokensEvent, DoubleFishEvent);

/// The running event, as far as the reward for finishing all of a day's goals depends on it.
NAMED_ENUM(IGEventState, NoEvent, DefaultEvent, DoubleTokenEvent, DoubleFishEvent);

}  // namespace Purrlane
