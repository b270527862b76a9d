#pragma once

#include <memory>

#include "foundation/lib/prelude.h"
#include "minigames/framework/minigame_initiator.h"

namespace Purrlane {

class MapBoundsManager;
class NavigationManager;

/// Puts the messes that cats leave on a free spot of the café floor.
class MinigameInitiatorManager : public Object {
public:
    /// With a reference the initiator goes to a random free point of the current world area; without one it is the
    /// chest, which places itself.
    Ref<MinigameInitiator> CreateMinigameInitiator(std::shared_ptr<ItemInstance> referenceInstance);

private:
    Inject<MinigameInitiator::Factory> _minigameInitiatorFactory;
    Inject<MapBoundsManager> _mapBoundsManager;
    Inject<NavigationManager> _navigationManager;
};

}  // namespace Purrlane
