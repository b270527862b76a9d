#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_event.h"
#include "layout/furniture/furniture_type.h"
#include "minigames/framework/minigame_type.h"
#include "simulation/ai/ai_base.h"
#include "simulation/cats/cat_action.h"
#include "simulation/cats/mini_interaction.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

class SnapshotModeUIController;
class GoalManager;
class CatAnimator;
class CatBehaviour;
class CatManager;
class CollectibleAI;
class GhostCollectibleBehaviour;
class CollectibleManager;
class FurnitureInteraction;
class FurnitureManager;
class HintsManager;
class InteractionManager;
class InteractiveFurnitureAnimatorBase;
class MapBoundsManager;
class MinigameInitiatorManager;
class MinigameManager;
class MapContextManager;
class NavigationManager;
class StartableManager;
class ThoughtBubbleManager;
class TimeManager;
class WorldManager;
struct CatInstance;
struct CatInteractionInstance;
struct CatStationInstance;

/// The mind of one cat. It holds one action at a time; when it is unsure it rolls the next by a fixed order of
/// priorities and chances and runs that action's routine as a task. It also takes the interruptions: the player's
/// hand, a customer's session, a lounge station, a minigame or a little moment of attention waiting for a tap.
class CatAI : public AIBase {
public:
    /// Makes one mind per cat body.
    class Factory : public Object {
    public:
        Owned<CatAI> Create() { return _container->New<CatAI>(); }

    private:
        Inject<Container> _container;
    };

    static constexpr float P_INTERACTIVE_FURNITURE = 0.2f;
    static constexpr float P_SLEEP_FURNITURE = 0.2f;
    static constexpr float P_SCRATCH = 0.15f;
    static constexpr float P_ACT_PLAYFUL = 0.2f;
    static constexpr float P_ACT_GOOFY = 0.3f;
    static constexpr float P_RUN = 0.2f;
    static constexpr float P_SLEEP = 0.2f;
    static constexpr float SLEEP_FOR_SECONDS = 30;
    static constexpr float SIT_IDLE_SECONDS = 8;
    static constexpr float FURNITURE_INTERACT_MIN_SECONDS = 40;
    static constexpr float FURNITURE_INTERACT_MAX_SECONDS = 80;
    static constexpr float MAX_SECS_TO_WAIT_FOR_MINIGAME = 25;
    static constexpr float NamePeekSeconds = 4;
    static constexpr float MiniInteractionWaitSeconds = 10;
    static constexpr float KneadSeconds = 2;
    static constexpr int MiniInteractionTokens = 1;
    /// How far over the cat's feet its token first appears, before it finds the head.
    static constexpr float TokenRise = 1.2f;
    static inline const Vec2 ThoughtBubbleBoneOffset{0.3f, 1.0f};
    static inline const Vec2 ThoughtBubbleOffset{0.3f, 1.5f};
    static constexpr float PlayfulSideDistance = 0.65f;
    static constexpr int GoofyLoops = 3;
    static constexpr float GoofyStep = 0.8f;
    static constexpr float GoofyLead = 0.3f;
    static constexpr int SleepMinSeconds = 20;
    static constexpr int SleepMaxSecondsExcluded = 40;
    static inline const std::vector<FurnitureInteractionType> _catSleepInteractionTypes{
        FurnitureInteractionType::CatSleep_Default, FurnitureInteractionType::CatSleep_Offset};

    void Setup();
    void Tick(float deltaTime) override;
    void DisplayThoughtBubble() override;
    void Unsubscribe() override;
    void SetMinigamesEnabled(bool enabled) override;
    void HandleCollectibleChildTapped() override;
    virtual void DetermineNextAction();
    virtual void SetCurrentAction(CatAction action);

    void MoveInterrupt();
    void AIInterrupt() { SetCurrentAction(CatAction::Unsure); }
    void AnimatorInterrupt();
    /// Stops whatever the cat does and lets go of what it holds: its move, its action, its pose, a waiting minigame
    /// and its furniture spot.
    void FullInterrupt();
    void BeginMoveToPoint(Vec2 targetPoint, MovementType movementType, bool forceMove = false, bool nextBest = false);
    /// Always true.
    bool FindRandomValidPoint();
    void HandleFurnitureModeSet(bool active);
    void HandleBehaviourTap(PointerEvent& event);
    void SetNonInteractionMinigamesEnabled(bool enabled);

    // The waits for a tap, which run as tasks of their own beside the action's routine.
    void StartWaitingForMiniInteraction(MiniInteraction kind);
    /// Takes the token away and, if the cat still waited, lets it think again.
    void EndMiniInteraction();
    void StartWaitingForMinigame(MinigameType type);
    bool IsWaitingForMiniInteraction() const { return _isWaitingForMiniInteraction; }
    MiniInteraction CurrentMiniInteraction() const { return _currentMiniInteraction; }
    bool CanRunMinigame() const { return _canRunMinigame; }
    MinigameType PendingMinigame() const { return _pendingMinigame; }

    // For the animators of stations and interactive furniture, which puppet the cat.
    void SetAnimation(const std::string& animation, bool loop);
    void QueueAnimation(const std::string& animation);
    float PlayAnimationAndGetDuration(const std::string& animation);
    void PrintEntityState() const;

    // The rolls of the decision.
    bool WantsToSleepOnFurniture() const;
    bool WantsToScratchPost() const;
    bool ShouldActPlayful() const;
    bool ShouldActGoofy() const;
    bool WantsToInteractWithInteractiveFurniture() const;

    // What the routines share.
    void StopInteractingWithFurniture();
    /// The spot's piece is gone: the action ends, and so does the routine that asked.
    void CheckTargetFurnitureInteractionIsValid();
    /// Still on the spot, but for rounding: the least step off it counts as gone.
    bool TargetFurnitureInteractionIsInProximity() const;
    void SetDrawOrderToFurnitureInteraction(const FurnitureInteraction& spot, int optionalOffset);
    void SetDrawOrderToCatStation(int optionalOffset);
    Ref<FurnitureInteraction> FindNearestInteractionPoint(const std::vector<Ref<FurnitureInteraction>>& spots) const;
    static Vec2 GetNearestPointInList(Vec2 currentPoint, const std::vector<Vec2>& points);
    /// Every quarter cell of the straight line from one point to the other, past the first, lies on open floor.
    bool HopIsClear(Vec2 from, Vec2 to) const;
    std::vector<Vec2> GetViablePlayfulTargetPositions(Vec2 customerLocation) const;
    /// The free spots of these kinds in the shown map whose pieces stand in the cat's map.
    std::vector<Ref<FurnitureInteraction>> FreeSpotsInCatMap(const std::vector<FurnitureInteractionType>& types) const;

    CatAction CurrentAction = CatAction::Unsure;
    Vec2 TargetPoint{};
    Vec2 SleepBackingOffsetVector{0, -0.8f};
    Ref<FurnitureInteraction> TargetFurnitureInteraction;
    std::shared_ptr<CatInteractionInstance> InteractionInstance;
    std::shared_ptr<CatStationInstance> TargetCatStation;

    bool HasDoneInitialAction() const { return _hasDoneInitialAction; }
    bool IsTired() const { return _isTired; }
    /// The task of the running action's routine; empty for an action without one.
    const std::shared_ptr<TaskEntry>& CurrentRunningTask() const { return _currentRunningTask; }

private:
    Ref<CatAnimator> CatAnimatorRef() const;
    /// Stops the visit of the toy whose spot this is; a plain piece has no toy to stop.
    static void StopToyOf(const FurnitureInteraction& spot);
    /// The routine of an action, or none for the actions that only set the field.
    std::optional<Routine> RoutineFor(CatAction action);
    MapID CatMap() const;
    bool IsFirstTrait(int trait) const;

    // The actions' routines.
    Routine Wander();
    Routine RunWait();
    Routine RunDisable();
    Routine RunInteractWithCustomer();
    Routine RunScratchPost();
    Routine RunSleepOnFurniture();
    Routine RunInteractWithFurniture();
    Routine RunInteractWithStation();
    Routine RunActPlayful();
    Routine RunActGoofy();
    Routine RunWaitForMiniInteraction();
    Routine RunCompleteMiniInteraction();
    Routine RunWaitForMinigame(MinigameType type);
    void CreateHoveringCollectible();
    /// The token's body, while it is there.
    Ref<GhostCollectibleBehaviour> HoveringToken() const;
    /// Whether a wait for a tap should go on: no session, no hand.
    bool IsUndisturbed() const;

    Inject<WorldManager> _worldManager;
    Inject<NavigationManager> _navigationManager{IfBound};
    Inject<FurnitureManager> _furnitureManager{IfBound};
    Inject<StartableManager> _startableManager;
    Inject<MapBoundsManager> _mapBoundsManager{IfBound};
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    /// The developer's rooms make cats without bubbles.
    Inject<ThoughtBubbleManager> _thoughtBubbleManager{IfBound};
    Inject<TimeManager> _timeManager;
    /// Rooms for developers have no minigames.
    Inject<MinigameManager> _minigameManager{IfBound};
    Inject<HintsManager> _hintsManager{IfBound};
    Inject<MinigameInitiatorManager> _minigameInitiatorManager{IfBound};
    /// For the mini-interactions' tokens.
    Inject<CollectibleManager> _collectibleManager{IfBound};
    /// Rooms for developers have no snapshot mode.
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
    Inject<InteractionManager> _interactionManager{IfBound};
    /// For the tapped cat's analytics.
    Inject<GoalManager> _goalManager{IfBound};

    Ref<CatBehaviour> _catBehaviour;
    /// The toy that the cat is on its way to or plays with.
    Ref<InteractiveFurnitureAnimatorBase> _interactiveFurnitureAnimator;
    std::shared_ptr<CatInstance> _catInstance;
    std::shared_ptr<TaskEntry> _currentRunningTask;
    std::shared_ptr<TaskEntry> _minigameTask;
    std::shared_ptr<TaskEntry> _miniInteractionTask;
    MiniInteraction _currentMiniInteraction = MiniInteraction::CatCry;
    MinigameType _pendingMinigame = MinigameType::Brush;
    /// The mind of the token over the cat's head while it waits.
    Ref<CollectibleAI> _hoveringCollectible;
    bool _canRunMinigame = false;
    bool _isWaitingForMiniInteraction = false;
    bool _hasDoneInitialAction = false;
    bool _isTired = false;
    /// Counts the switches of action, so that a switch made inside a routine's first step keeps its own task.
    int _actionSwitches = 0;
    std::string _catHeadName = "Head";
};

}  // namespace Purrlane
