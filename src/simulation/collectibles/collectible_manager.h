#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/render/sprite.h"
#include "foundation/lib/prelude.h"
#include "simulation/collectibles/collectible_instance.h"

namespace Purrlane {

class CollectibleBehaviour;
class CollectibleBehaviourFactory;
class CustomerNote;
class GhostCollectibleBehaviour;
class WorldManager;

/// Makes the café's pickups where they are to appear, and makes the saved ones again at start-up.
class CollectibleManager : public Object {
public:
    using Looks = CollectibleInstance::Looks;

    /// A pickup of the currency. `isFake` is not kept: no pickup is fake.
    Ref<CollectibleBehaviour> CreateCollectible(Currency currency, std::int64_t amount, Vec2 spawnPoint,
                                                bool autoCollect, bool isFake = false);
    /// A thank-you note: hearts with the looks and name of the customer who wrote it.
    Ref<CollectibleBehaviour> CreateCollectible(Currency currency, std::int64_t amount, Vec2 spawnPoint,
                                                bool autoCollect, Looks customerComponents, std::string catID,
                                                std::string customerName, TimeSpan timeTaken,
                                                bool shouldDisplayBonusRibbon);
    /// An upgrade item that whoever calls has already given. Its picture comes from the item; `icon` is not used.
    Ref<CollectibleBehaviour> CreateRewardCollectible(std::string reward, SpritePtr icon, Vec2 spawnPoint, int quantity,
                                                      bool autoCollect);
    Ref<CollectibleBehaviour> CreateCustomCollectible(SpritePtr icon, Vec2 spawnPoint, int quantity);
    /// `autoCollect` is not used: a ghost waits for its tap.
    Ref<GhostCollectibleBehaviour> CreateGhostCollectible(Currency currency, std::int64_t amount, Vec2 spawnPoint,
                                                          bool autoCollect);
    Ref<CollectibleBehaviour> CreateCollectibleFromSave(const std::shared_ptr<CollectibleInstance>& record,
                                                        Vec2 spawnPoint, bool autoCollect, bool instant);
    /// Once, at start-up.
    void InitializeLoadedCollectibleInstances();
    /// Lists a note's prepared panel. Ten stay open: the eleventh pays out the oldest at once, without its panel.
    void AddNewNoteToList(Ref<CustomerNote> note);

    /// The open thank-you notes, oldest first.
    std::vector<Ref<CustomerNote>> CustomerNotes;
    bool AutoLoot = false;
    int maxCustomerNotes = 10;

private:
    template <class Body>
    static Ref<Body> Place(Ref<Body> body, Vec2 spawnPoint);

    Inject<WorldManager> _worldManager;
    Inject<CollectibleBehaviourFactory> _collectableBehaviourFactory;
};

}  // namespace Purrlane
