#pragma once

#include "simulation/animation/animator_base.h"

namespace Purrlane {

/// The animator of a pickup. A pickup has no poses: its motion is its mind's, so the tables stay empty.
class CollectibleAnimator : public AnimatorBase {
public:
    void SetupAnimator();
};

}  // namespace Purrlane
