#pragma once

#include "shell/ui/screens/canvas_parts.h"

namespace Purrlane {

/// The canvas over the café on which pickups of the interface and open thank-you notes lie.
class CollectableCanvas : public BaseGameCanvas {
public:
    /// The notes under it by height, the lowest drawn in front.
    void UpdateOrderOfChildren();
};

}  // namespace Purrlane
