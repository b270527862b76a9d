#pragma once

#include "engine/core/math.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// Where the two maps meet: the lounge lies on and to the left of this point's x, the café to its right.
// TODO(MapContextManager): set this from the scene's MapContextSeparator.
inline Vec2 MapContextSeparationPoint;

}  // namespace Purrlane
