#pragma once

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

class FurnitureManager;
class InventoryManager;
class LocalizationManager;
class MapContextManager;
class SnapshotModeUIController;
class StationManager;

/// The way up to the lounge from the café. Below player level 5 it is not there; until the lounge opens it wears a
/// renovation sign, and a tap tells the level that opens it; then it opens, and a tap takes the player upstairs. Its
/// stairs light up while something waits to be done in the lounge.
class CatLoungeEntranceBehaviour : public BehaviourBase, public IGameStartable {
public:
    static constexpr const char* LEVEL_UNLOCKED_KEY = "CAT_STATION_LEVEL_UNLOCKED";
    static constexpr float FloatyTextSeconds = 2.5f;
    static constexpr float FloatyTextRise = 100;

    void Fields(Archive& archive) override;
    void OnTapEnd(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override { SwitchInputToCameraPanner(event); }
    void HandleOnMapContextSwitchCompleted(MapID targetMapID) override;
    void GameStarted() override;

    void SetCatLoungeOpen(bool open);
    void HideEntrance();
    void SetLoungeEntranceAlertState(bool alert);
    void HandleLoungeActionsAvailable() { SetLoungeEntranceAlertState(true); }
    void HandlePlayerLevelUp(float newLevel);

    bool IsHidden() const;
    bool IsAlert() const;
    /// The note with the opening level, while it rises.
    Ref<FloatyTextBehaviour> FloatyText() const { return _floatyTextBehaviour; }

    MapID TargetMapID = MapID::Lounge;

private:
    void OnInjected() override;
    void Start() override;
    void OnDestroy() override;
    /// The look follows the player's level and the lounge's state.
    void ShowForLevel();
    void ShowOpeningLevel();
    bool TapIsForTheWorld(const PointerEvent& event) const;

    Ref<SpriteRenderer> _renovationSignSprite;
    Ref<SpriteRenderer> _openSignSprite;
    Ref<SpriteRenderer> _noHumansSignSprite;
    Ref<SpriteRenderer> _stairsSprite;
    SpritePtr _stairsDefault;
    SpritePtr _stairsAlert;
    Ref<FloatyTextBehaviour> _floatyTextBehaviour;

    Inject<StationManager> _stationManager;
    Inject<StartableManager> _startableManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory;
    Inject<MapContextManager> _mapContextManager;
    Inject<FurnitureManager> _furnitureManager{IfBound};
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
};

/// The door from the lounge back down to the café. Nothing may stand in its doorway.
class CatLoungeExitBehaviour : public BehaviourBase {
public:
    /// Cells of the doorway that walkers and furniture keep clear, and how far left of the picture they lie.
    static constexpr int DoorwayCells = 5;
    static constexpr float DoorwayOffsetX = -0.6f;

    void Fields(Archive& archive) override;
    void OnTapEnd(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override { SwitchInputToCameraPanner(event); }
    void HandleOnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;

    MapID TargetMapID = MapID::Cafe;

private:
    Ref<Node> _spriteTransform;

    Inject<StationManager> _catLoungeManager;
    Inject<MapContextManager> _mapContextManager;
    Inject<FurnitureManager> _furnitureManager{IfBound};
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
};

}  // namespace Purrlane
