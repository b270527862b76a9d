#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The named texts that travel with a tracked event: numbers in decimal, enumerations by name, flags as "True" or
/// "False". They keep the order in which they were written.
using EventParameters = OrderedMap<std::string, std::string>;

}  // namespace Purrlane
