#pragma once

#include "engine/core/math.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// Where the two maps meet: the lounge lies on and to the left of this point's x, the café to its right. The scene's
/// `MapContextSeparator` sets it when it is created; `MapContextManager` reads and writes it.
inline Vec2 MapContextSeparationPoint;

}  // namespace Purrlane
