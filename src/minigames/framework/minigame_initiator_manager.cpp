/*
 * Creates initiators through the factory and moves a mess to a random point, leaving the chest
 * where it placed itself.
 */
#include "minigames/framework/minigame_initiator_manager.h"

#include "simulation/navigation/navigation_manager.h"

namespace Purrlane {

Ref<MinigameInitiator> MinigameInitiatorManager::CreateMinigameInitiator(
    std::shared_ptr<ItemInstance> referenceInstance) {
    // Noted before the move below, which leaves referenceInstance null.
    const bool isMess = referenceInstance != nullptr;
    const Ref<MinigameInitiator> initiator = _minigameInitiatorFactory->Create(std::move(referenceInstance));
    if (isMess && initiator) initiator->GetNode().SetPosition(_navigationManager->FindRandomPointInWorldArea());
    return initiator;
}

}  // namespace Purrlane
