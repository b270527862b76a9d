#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/factory.h"
#include "engine/ui/text.h"
#include "shell/economy/currency.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class CollectableCanvas;
class HUDUIController;
class InventoryManager;
class ResourceManager;
struct CatInstance;
struct CollectibleInstance;
struct CustomerInstance;

/// A currency pickup on the collectible canvas: its icon and amount, which on a tap fly to the counter on the HUD and
/// only there are paid into the wallet. Tokens and experience rise first with a flourish; hearts go straight to their
/// meter.
class CollectableUIBehaviour : public UIBehaviour {
public:
    /// Makes pickups from the template "Collectable", named "Collectable".
    class Factory : public Engine::Factory<CollectableUIBehaviour> {
    public:
        using Engine::Factory<CollectableUIBehaviour>::Factory;

        /// At that local position; with `autoCollect` it sets off by itself as soon as it is placed.
        Ref<CollectableUIBehaviour> Create(Currency currency, std::int64_t amount, Vec2 position, bool autoCollect);
        /// The same, carrying the note's customer and cat.
        Ref<CollectableUIBehaviour> CreateDeliveryCollectable(Currency currency, std::int64_t amount, Vec2 position,
                                                              bool autoCollect, const CustomerInstance& customer,
                                                              const CatInstance& cat);

    private:
        Ref<CollectableUIBehaviour> Make(std::shared_ptr<CollectibleInstance> record, Vec2 position, bool autoCollect);
    };

    void Fields(Archive& archive) override;
    /// Once; later calls do nothing.
    void StartMovingToUIPosition();
    Purrlane::Currency CurrentCurrency() const { return _currentCurrency; }
    std::int64_t Amount() const;

    /// World units a frame, whatever the frame's length.
    float MoveSpeed = 5;
    bool AutoCollect = false;

private:
    /// A pickup rises this far before it heads for its counter.
    static constexpr float FlourishHeight = 2;
    static constexpr float ArrivalDistance = 0.1f;
    static constexpr float FlourishPause = 1;
    /// Experience crosses the screen to the level bar in this time.
    static constexpr float XPFlightSeconds = 0.5f;

    void Start() override;
    Routine Place();
    /// With `flightSeconds` above 0 the flight after the flourish takes that long, however far the target.
    Routine MoveToUIPosition(Vec2 target, float flightSeconds = 0);
    Routine MoveToUIHeartsCurrency(Vec2 target);
    /// One frame's step of at most `speed` towards the target; true once there.
    bool StepTowards(Vec2 target, float speed);
    void Collect();

    Purrlane::Currency _currentCurrency{};
    std::shared_ptr<CollectibleInstance> _collectableInstance;
    /// The pickup moves onto it when placed. None in the counters' room.
    Inject<CollectableCanvas> _collectableCanvas{IfBound};
    Ref<Text> _amountText;
    Inject<InventoryManager> _inventoryManager;
    Inject<ResourceManager> _resourceManager;
    /// None in the counters' room, which has no HUD.
    Inject<HUDUIController> _hudUIController{IfBound};
    bool _movingToUIPosition = false;
};

/// The pickup's button: a tap sends it flying.
class CollectableUIButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void CollectableUITapped();

private:
    void Awake() override;

    Ref<CollectableUIBehaviour> _collectableUIBehaviour;
};

}  // namespace Purrlane
