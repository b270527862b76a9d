#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The colour of a skin, hair or eye part.
NAMED_ENUM(PartColor, Dark, Medium, Yellow, Fair, Brown, Black, Blond, Red, Grey, Pink, Blue, Green, Purple);

}  // namespace Purrlane
