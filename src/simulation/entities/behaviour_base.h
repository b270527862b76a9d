#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/factory.h"
#include "shell/app/startable_manager.h"
#include "simulation/entities/interactable_behaviour.h"
#include "simulation/entities/map_context_switchable.h"

namespace Purrlane {

class SnapshotModeUIController;
class AIBase;
class CameraPanner;
class FurnitureManager;
class MapContextManager;
class MapContextSwitchableManager;
class NavigationAgent;
class NavigationObstacle;
class ShadowBehaviour;
class SnapToGrid;
struct ItemInstance;

NAMED_ENUM(MovementType, Walk, Run, Crawl);

/// The body of every thing in the world that the player can touch: a cat, a customer, a pickup, a piece of furniture,
/// the door. It shows one saved record, carries one mind that it ticks every frame, walks in a straight line or along
/// a path with steering, keeps a drop shadow, and hides itself in furniture mode and while the other map is shown.
class BehaviourBase : public InteractableBehaviour, public IGameTickable, public IMapContextSwitchable {
public:
    using ShadowFactory = Engine::Factory<ShadowBehaviour>;

    static constexpr float ANGLE_CORRECTION = 1.5707964f;
    /// World units a second.
    static float MovementTypesToSpeeds(MovementType type);

    void Tick() override;
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override {
        HandleOnMapContextSwitchLoadingScreenShown(targetMapID);
    }
    void OnMapContextSwitchCompleted(MapID targetMapID) override { HandleOnMapContextSwitchCompleted(targetMapID); }

    /// Shows and hides the renderers and colliders for furniture mode, snapshot mode and the map on screen.
    virtual void UpdateRenderersAndColliders();
    // Whoever sets the entity up attaches these to the modes' events.
    virtual void HandleFurnitureModeSet(bool furnitureModeSet) { UpdateRenderersAndColliders(); }
    virtual void HandleSnapshotModeEntered() { UpdateRenderersAndColliders(); }
    virtual void HandleSnapshotModeExited() { UpdateRenderersAndColliders(); }
    virtual void SetRenderersActive(bool active);
    virtual void SetCollidersActive(bool active);
    /// Where a subclass lets go of the art that it loaded.
    virtual void UnloadResource() {}
    virtual void HandleOnMapContextSwitchLoadingScreenShown(MapID targetMapID) { UpdateRenderersAndColliders(); }
    virtual void HandleOnMapContextSwitchCompleted(MapID targetMapID) {}

    /// Stops the move under way and sets off for the point: straight there without a navigation agent or when
    /// forced, else along a path. A point in the other map is refused with a warning, and nothing moves.
    void BeginMoveToPoint(Vec2 point, MovementType movementType = MovementType::Walk, bool forceMove = false,
                          float moveSpeedModifier = 1, bool nextBest = false);
    void MoveToClosestFreeSpace() { MoveToClosestFreeSpace(MovementType::Walk, 1); }
    void MoveToClosestFreeSpace(MovementType movementType, float moveSpeedModifier);
    /// Stops where it stands, with no arrival.
    void CancelMove();
    void RefreshNavigation();
    /// A new shadow at a fifth of full strength, under the entity's box collider or 0.9 by 0.4.
    void GenerateShadow();
    void SetShadowVisible(bool visible);
    /// The rest of this drag pans the camera instead of moving the entity.
    void SwitchInputToCameraPanner(PointerEvent& event);

    /// Raised when a move ends at its target.
    Event<> OnDestinationReached;
    std::shared_ptr<Purrlane::ItemInstance> ItemInstance;
    /// Made by the entity's factory, and let go of with the entity.
    Owned<AIBase> AI;
    Ref<Purrlane::NavigationAgent> NavigationAgent;
    Ref<Purrlane::NavigationObstacle> NavigationObstacle;
    Ref<Purrlane::SnapToGrid> SnapToGrid;
    /// False while a move runs, true once one has ended at its target.
    bool HasReachedTarget = false;
    bool IsSelected = false;

protected:
    void OnInjected() override;
    void Awake() override;
    void OnDestroy() override;

    /// Walks the path's points with steering, each until it is within reach, then goes straight to the exact
    /// destination and reports its arrival. It works in the entity's position under its parent.
    Routine FollowPath(std::vector<Vec2> points, Vec2 destination, MovementType movementType, float moveSpeedModifier);
    Routine StraightMove(Vec2 target, MovementType movementType, float moveSpeedModifier);
    Routine StraightStep(Vec2 target, MovementType movementType, float moveSpeedModifier);
    /// A straight move to each point of the agent's path to the nearest free spot, then the arrival.
    Routine ClosestFreeSpaceMove(MovementType movementType, float moveSpeedModifier);
    void StopMoves();
    void TrackMove(Routine move);
    /// After a step: turn towards it, and sort again in the next frame.
    void FaceAndResort(float stepX);

    Ref<ShadowBehaviour> _shadow;
    float _facingDirection = 0;
    float _turnSpeed = 0.1f;
    /// How near a path point must come to count as reached, squared.
    float _sqrTurnDistance = 0.3f;

private:
    void HandleDestinationReached();

    Inject<ShadowFactory> _shadowFactory;
    Inject<StartableManager> _startableManager;
    Inject<FurnitureManager> _furnitureManager{IfBound};
    /// Rooms for developers have no snapshot mode.
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
    Inject<MapContextManager> _mapContextManager;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    Inject<Camera> _mainCamera;
    Ref<CameraPanner> _cameraPanner;
    std::vector<RoutineHandle> _moveRoutines;
};

}  // namespace Purrlane
