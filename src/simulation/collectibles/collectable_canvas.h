#pragma once

#include "shell/ui/screens/canvas_parts.h"

namespace Purrlane {

/// The canvas over the café on which pickups of the interface and open thank-you notes lie.
class CollectableCanvas : public BaseGameCanvas {
    // TODO(CustomerNote): UpdateOrderOfChildren, the notes under it by anchored y, the lowest drawn in front
};

}  // namespace Purrlane
