#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// Where a customer's name and colouring come from.
NAMED_ENUM(Region, AmericaEurope, Africa, SouthAmericaPolynesia, SouthAsia, EastAsia);

}  // namespace Purrlane
