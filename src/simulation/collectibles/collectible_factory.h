#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/render/sprite.h"
#include "simulation/collectibles/collectible_ai.h"
#include "simulation/collectibles/collectible_instance.h"
#include "simulation/collectibles/ghost_collectible_behaviour.h"

namespace Purrlane {

/// Makes pickups from the template "Collectible" and hovering ones from "GhostCollectible", each with its record, its
/// animator and its mind. Every pickup but a ghost goes into the saved world at once.
class CollectibleBehaviourFactory : public Engine::Factory<CollectibleBehaviour> {
public:
    using Looks = CollectibleInstance::Looks;
    using Engine::Factory<CollectibleBehaviour>::Factory;

    /// `isFake` is not kept: no pickup is fake.
    Ref<CollectibleBehaviour> Create(Currency currency, std::int64_t amount, bool autoCollect, bool isFake = false);
    /// A thank-you note, or any currency that a cat earned for a customer.
    Ref<CollectibleBehaviour> Create(Currency currency, std::int64_t amount, bool autoCollect, Looks customerComponents,
                                     std::string catID, std::string customerName, TimeSpan timeTaken,
                                     bool shouldDisplayBonusRibbon);
    Ref<CollectibleBehaviour> CreateReward(std::string reward, std::int64_t amount, bool autoCollect,
                                           bool isFake = false);
    Ref<CollectibleBehaviour> CreateReward(std::string reward, std::int64_t amount, bool autoCollect,
                                           Looks customerComponents, std::string catID, std::string customerName,
                                           TimeSpan timeTaken, bool shouldDisplayBonusRibbon);
    Ref<CollectibleBehaviour> CreateFromSave(const std::shared_ptr<CollectibleInstance>& record, bool autoCollect,
                                             bool instant);
    /// Never saved, and never collects itself.
    Ref<GhostCollectibleBehaviour> CreateGhost(Currency currency, std::int64_t amount, bool autoCollect);
    /// Hearts that collect themselves under a picture of the caller's.
    Ref<CollectibleBehaviour> CreateCustomCollectible(SpritePtr icon, Vec2 spawnPoint, int quantity);

private:
    Ref<CollectibleBehaviour> Create(const std::shared_ptr<CollectibleInstance>& record, bool autoCollect,
                                     bool instant);
    void Equip(CollectibleBehaviour& body, const std::shared_ptr<CollectibleInstance>& record, bool autoCollect);

    Inject<WorldManager> _worldManager;
    Inject<CollectibleAI::Factory> _collectibleAIFactory;
    Inject<GhostCollectibleBehaviour::GhostFactory> _ghostFactory;
};

}  // namespace Purrlane
