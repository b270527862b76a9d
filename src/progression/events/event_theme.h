#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// An event's seasonal look.
NAMED_ENUM(EventTheme, None, Halloween, Xmas, Valentines, StPatricks, Easter, Cinco);

}  // namespace Purrlane
