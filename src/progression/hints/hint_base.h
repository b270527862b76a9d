#pragma once

#include "foundation/lib/prelude.h"
#include "simulation/widgets/behaviour_widget.h"

namespace Purrlane {

/// The base of the hints that stand in the world: a widget that shows on request, steps aside in furniture and
/// snapshot mode, and takes its node's own picture, when it has one, on and off with it.
class HintBase : public BehaviourWidget {
public:
    void SetDisplayWidget(bool active) override;
};

}  // namespace Purrlane
