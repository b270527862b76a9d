#pragma once

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class CatManager;
class InventoryManager;
class MapContextManager;

/// Now and then, once the player has reached level 3, asks one idle cat of the room on screen for a little moment of
/// attention: it looks sad with a token over its head until tapped, or goes off to scratch its post. The pace is the
/// device's clock, so a game left alone does not pile them up.
class MiniInteractionManager : public Object, public ITickable {
public:
    static constexpr float EligibleLevel = 3;
    /// The tag of a scene object that lets a cat be sent scratching.
    static constexpr std::string_view ScratchPostTag = "Scratch_Post";

    void CheckIfPlayerEligibleForMiniInteractions(float level);
    /// A random number of seconds between the two intervals.
    TimeSpan GetIntervalUntilNextInteraction() const;
    void Tick() override;
    /// Chooses a cat and what it asks for. Also the developer's.
    void TriggerNewMiniInteraction();

    bool MiniInteractionsEnabled = false;
    float MinimumMiniInteractionInterval = 15;
    float MaximumMiniInteractionInterval = 25;

protected:
    void OnInjected() override;

private:
    DateTime _nextMiniInteractionTime;

    Inject<CatManager> _catManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<MapContextManager> _mapContextManager;
};

}  // namespace Purrlane
