/*
 * Empties the pose, tick and mode tables inherited from AnimatorBase before calling
 * ReadyForStartup.
 */
#include "simulation/collectibles/collectible_animator.h"

namespace Purrlane {

REGISTER_COMPONENT(CollectibleAnimator);

void CollectibleAnimator::SetupAnimator() {
    _modesToPoses.clear();
    _posesToTicks.clear();
    _modesToPres.clear();
    ReadyForStartup();
}

}  // namespace Purrlane
