#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// How a basket arrives: drawn from the bag, from the scripted first queue (`Burnt`), or as a gift.
NAMED_ENUM(DeliveryType, Normal, Burnt, Free);

}  // namespace Purrlane
