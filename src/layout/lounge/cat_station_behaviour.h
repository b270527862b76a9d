#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "layout/lounge/cat_station_ai.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "simulation/cats/cat_assignable.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

class AudioManager;
class CameraController;
class CatBehaviour;
class CatManager;
class CatSelectionUIController;
class CatStationAnimator;
class CollectibleManager;
class DataManager;
class FurnitureManager;
class SnapshotModeUIController;
class InventoryManager;
class LocalizationManager;
class MenuManager;
class ResourceManager;
class StationCatHeartButtonBehaviour;
class StationManager;
class StationPortraitDirectory;
class StationQueueUIController;
class StatisticsManager;
class ThoughtBubble;
class ThoughtBubbleManager;
class TimeManager;
class WorldManager;
struct CatInstance;
struct CatStationInfoData;
struct CatStationInstance;

/// One play station of the lounge, standing in the scene. It binds to its saved record and runs its queue on the
/// clock: the first cat plays here for the station's time, then leaves and leaves behind cat hearts worth its level,
/// and the next cat takes its place. The hearts wait on a button over the station until they are tapped. Cats are
/// dropped on it from the cat picker; a bubble over it asks for one while it has room.
class CatStationBehaviour : public BehaviourBase, public ICatAssignable, public IGameStartable {
public:
    using OnCatHeartsCollectedHandler = Event<Ref<CatStationBehaviour> /*stationBehaviour*/>;
    using OnCatInteractionEndedHandler = Event<Ref<CatStationBehaviour> /*stationBehaviour*/>;

    static constexpr const char* InteractionRadiusName = "InteractionRadius";

    void Fields(Archive& archive) override;

    void OnTapEnd(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void Tick() override;
    void SetRenderersActive(bool active) override;
    void HandleOnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    void GameStarted() override;

    // ICatAssignable.
    void SetGlowActive(bool active) override {}
    void SetSelected(bool selected) override { SetSelected(selected, 0); }
    bool GetSelected() const override { return IsSelected; }
    void SetInteractionColliderEnabled(bool enabled) override;
    void HandleBackButtonPressed() override;
    void DraggingCatEnter(const std::shared_ptr<CatInstance>& catInstance) override;
    void DraggingCatExit() override;
    void AssignCat(const std::shared_ptr<CatInstance>& catInstance) override;
    bool CanAssignCat(const std::shared_ptr<CatInstance>& catInstance) override { return GetAvailableQueueSize() > 0; }

    /// Binds the record, once, while the station service loads the stations.
    void SetInstance(const std::shared_ptr<CatStationInstance>& catStationInstance);
    /// Lets the cats whose turns have ended go, and starts the next one.
    void UpdateQueue();
    void AddHeartsToCollect(int hearts);
    void ResetHeartsToCollect();
    void SetHeartsDisplayActive(bool active);
    /// The waiting hearts fly to the wallet, and count towards the station's next level.
    void CollectCatHearts();
    std::shared_ptr<CatInstance> GetCurrentlyInteractingCat() const;
    int GetMaxQueueSize() const;
    int GetAvailableQueueSize() const;
    bool IsInteractionInProgress() const;
    bool IsUnlocked() const;
    bool CanUnlockStation() const;
    /// Only from the station service's level step.
    void LevelUpStation();
    /// Selecting shows the name, for `hideAfterSeconds` when that is above 0.
    void SetSelected(bool selected, float hideAfterSeconds);
    void SetTimerVisible(bool visible, float time = 0);
    /// Sorts the station's art at its bottom edge.
    void RecalculateOrderWithAutomaticOffset();

    std::shared_ptr<CatStationInstance> StationInstance() const { return _catStationInstance; }
    std::shared_ptr<CatStationInfoData> StationInfo() const;
    Ref<CatStationAnimator> Animator() const { return _catStationAnimator; }
    Ref<CatStationAI> StationAI() const;

    /// The station's id: its record's `ItemID` and its row's `ID`.
    std::string StationTag;
    Ref<CircleCollider> InteractionCollider;
    Ref<Text> NameText;
    Ref<Text> TimerText;

    OnCatHeartsCollectedHandler OnCatHeartsCollected;
    OnCatInteractionEndedHandler OnCatInteractionEnded;

private:
    static constexpr Vec2 ThoughtBubbleOffset{0.68f, 1.7f};
    static constexpr float ThoughtBubbleIconScale = 0.6f;
    static constexpr float SelectionTimerSeconds = 3;
    static constexpr float ReenergizedTextHeight = 1.4f;
    static constexpr float ReenergizedTextLife = 0.6f;
    static constexpr float ReenergizedTextRise = 45;
    static constexpr float UnlockTextLife = 2.5f;
    static constexpr float UnlockTextRise = 100;

    void OnInjected() override;
    void Awake() override;
    void OnDestroy() override;

    void ShowLockedLook(bool locked);
    void CreateAttentionBubble();
    void UpdateAttentionBubble();
    void CreateLevelUnlockedFloatyText();
    void ReenergizeCat(CatInstance& cat);
    void SelectAndPan();
    Routine HideNameAfter(float seconds);
    Routine HideTimerAfter(float seconds);
    const CatStationInfoData& Row() const;

    Ref<StationCatHeartButtonBehaviour> _catHeartButtonBehaviour;
    Ref<SpriteRenderer> _stationShadow;
    Ref<StationPortraitDirectory> _stationPortraitDirectory;
    Ref<SpriteRenderer> _stationCoverSpriteRenderer;
    Ref<ThoughtBubble> _thoughtBubble;
    std::shared_ptr<CatStationInstance> _catStationInstance;
    Ref<CatStationAnimator> _catStationAnimator;
    Ref<CatBehaviour> _overlappedCat;
    RoutineHandle _hideTimerRoutine;
    RoutineHandle _hideNameRoutine;
    Ref<FloatyTextBehaviour> _floatyTextBehaviour;

    Inject<DataManager> _dataManager;
    Inject<CatStationAI::Factory> _catStationAIFactory;
    Inject<StationManager> _stationManager;
    Inject<CatSelectionUIController> _catSelectionUIController;
    Inject<MenuManager> _menuManager;
    Inject<CatManager> _catManager;
    Inject<WorldManager> _worldManager;
    Inject<TimeManager> _timeManager;
    Inject<InventoryManager> _inventoryManager;
    /// Shows the queue after a tap or an assignment; rooms for developers may have none.
    Inject<StationQueueUIController> _stationQueueUIController{IfBound};
    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory;
    Inject<LocalizationManager> _localizationManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<CollectibleManager> _collectibleManager;
    Inject<ResourceManager> _resourceManager;
    Inject<ThoughtBubbleManager> _thoughtBubbleManager;
    Inject<AudioManager> _audioManager;
    Inject<StartableManager> _startableManager;
    Inject<MapContextManager> _mapContextManager;
    Inject<FurnitureManager> _furniture;
    /// Rooms for developers have no snapshot mode.
    Inject<SnapshotModeUIController> _snapshotMode{IfBound};
    Inject<Camera> _mainCamera;
    Ref<CameraController> _cameraController;
};

}  // namespace Purrlane
