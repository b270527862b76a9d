#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "shell/app/audio_event.h"
#include "shell/economy/currency.h"
#include "simulation/ai/ai_base.h"

namespace Purrlane {

class SnapshotModeUIController;
class AudioManager;
class BoostManager;
class CatManager;
class CollectableCanvas;
class CollectibleBehaviour;
class CollectibleManager;
class CurrencyFeedbackManager;
class CustomerNote;
class CustomerNoteFactory;
class DataManager;
class IGEventManager;
class FurnitureManager;
class HUDUIController;
class HintsManager;
class InventoryManager;
class ResourceManager;
class WorldManager;
struct CollectibleInstance;
struct FurnitureInstance;
struct TransactionReceiptInstance;

/// The mind of a pickup. A coin rises two units and waits for a tap; a thank-you note rises and settles on the
/// nearest table, or on the floor, and stays there across saves and furniture changes; an automatic pickup collects
/// itself at once. Collecting pays the currency and plays the effect: a burst, a hop with the amount, and a flight
/// into the currency's counter on the HUD, which only then counts up.
class CollectibleAI : public AIBase {
public:
    /// Makes one mind per pickup.
    class Factory : public Object {
    public:
        Owned<CollectibleAI> Create() { return _container->New<CollectibleAI>(); }

    private:
        Inject<Container> _container;
    };

    /// How the collection effect shows each currency.
    struct CurrencyEffect {
        const char* HudObject;
        AudioEvent Sound;
        Color Burst;
    };
    static CurrencyEffect EffectFor(Currency currency);

    static constexpr float RiseHeight = 2;
    static constexpr float ArrivalDistance = 0.01f;
    static constexpr float SmoothTime = 0.1f;
    static constexpr float MaxSpeed = 10;
    static constexpr float RestSeconds = 1;
    /// Tables further than this from a note are not considered.
    static constexpr float TableSearchDistance = 6;
    /// Where a note without a table lands, below the top of its rise.
    static constexpr float NoTableDrop = 2.5f;
    /// A note that loses its table falls this far.
    static constexpr float FallFromTable = 1;
    /// A note never settles lower on the screen than this share of its height.
    static constexpr float LowestNoteViewportY = 0.28f;
    static constexpr const char* FloorLayer = "FloorObject";
    static constexpr const char* FlyingLayer = "UIFrontEffects";

    void Setup(bool shouldAutoCollect, Ref<CollectibleBehaviour> body, Ref<IRenderer> animator);
    void InitializeAI(bool instant);
    void Collect(Ref<CollectibleBehaviour> body);
    void UpdateBehaviourSprite(SpritePtr sprite);
    void HandleFurnitureModeForCustomerNotes(bool furnitureModeSet);

    Vec2 GetTargetCardTablePoint();
    void SetSortingOrderAndLayer(const std::shared_ptr<FurnitureInstance>& table);
    void SetPositionToTable();
    std::shared_ptr<FurnitureInstance> GetTableFromID() const;
    std::shared_ptr<FurnitureInstance> FindClosestTable(const std::vector<std::shared_ptr<FurnitureInstance>>& tables);

    void Tick(float deltaTime) override {}
    void Unsubscribe() override;
    Ref<CustomerNote> Panel() const { return _panel; }
    /// A tapped note leaves the save only when its panel releases its hearts.
    bool KeepsRecordUntilPaid() const;

    /// The amount that collecting pays, with the player's boost and event modifiers.
    std::int64_t ModifiedAmount(Currency currency, std::int64_t amount) const;

    bool ShouldAutoCollect = false;
    bool CreatedFromSave = false;

private:
    Routine Float(bool collectWhenAuto);
    Routine Bubble();
    Routine CollectionEffect(Ref<CollectibleBehaviour> body, Currency currency, std::int64_t shownAmount);
    /// One frame of the rise or the settle; true once there.
    bool StepTowards(Vec2 target, Vec2& velocity);
    Vec2 BodyPosition() const;
    /// Into the currency's counter on the HUD, shrinking; with no counter to be found, it shrinks where it is.
    Routine Fly(Ref<CollectibleBehaviour> body, std::string hudObject);
    bool IconLockedOrInstantNote(bool instant) const;
    void OpenNotePanel(bool instant);
    void ChooseArt();

    Inject<InventoryManager> _inventoryManager;
    Inject<WorldManager> _worldManager;
    Inject<ResourceManager> _resourceManager;
    Inject<CollectibleManager> _collectibleManager;
    Inject<DataManager> _dataManager;
    Inject<AudioManager> _audioManager;
    Inject<CurrencyFeedbackManager> _currencyFeedbackManager;
    Inject<CatManager> _catManager{IfBound};
    /// Rooms for developers have no boosts.
    Inject<BoostManager> _boostManager{IfBound};
    Inject<Camera> _mainCamera;
    Inject<FurnitureManager> _furnitureManager{IfBound};
    Inject<HintsManager> _hintsManager{IfBound};
    Inject<CustomerNoteFactory> _heartCollectableFactory{IfBound};
    Inject<CollectableCanvas> _collectableCanvas{IfBound};
    /// Rooms for developers have no snapshot mode.
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
    /// Doubles fish coins or tokens while an event says so.
    Inject<IGEventManager> _igEventManager{IfBound};
    Inject<HUDUIController> _hudUIController{IfBound};

    Ref<CollectibleBehaviour> _collectibleBehaviour;
    std::shared_ptr<CollectibleInstance> _collectibleInstance;
    /// The open panel of a thank-you note.
    Ref<CustomerNote> _panel;
    std::shared_ptr<TransactionReceiptInstance> _transactionReceipt;
};

}  // namespace Purrlane
