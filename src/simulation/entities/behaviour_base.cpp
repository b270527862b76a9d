#include "simulation/entities/behaviour_base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "layout/furniture/furniture_manager.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "shell/app/item_instance.h"
#include "simulation/ai/ai_base.h"
#include "simulation/animation/renderer_interface.h"
#include "simulation/camera/camera_panner.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_agent.h"
#include "simulation/widgets/shadow_behaviour.h"

namespace Purrlane {
namespace {

/// An entity this near the line x = 0 has not been placed yet, and the modes leave it as it is.
constexpr float NotPlacedX = 0.01f;
constexpr float ArrivalDistance = 0.00001f;
constexpr float ShadowOpacity = 0.2f;
constexpr Vec2 ShadowOffset{0, -0.1f};
constexpr Vec2 DefaultShadowSize{0.9f, 0.4f};

}  // namespace

float BehaviourBase::MovementTypesToSpeeds(MovementType type) {
    switch (type) {
        case MovementType::Walk: return 1.0f;
        case MovementType::Run: return 2.1f;
        case MovementType::Crawl: return 0.6f;
    }
    return 1.0f;
}

void BehaviourBase::OnInjected() {
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, 0);
}

void BehaviourBase::Awake() {
    OnDestinationReached.Subscribe(this, &BehaviourBase::HandleDestinationReached);
    _cameraPanner = _mainCamera->GetNode().GetComponentInChildren<CameraPanner>(Include::Inactive);
    _startableManager->RegisterForTickUpdates(this);
}

void BehaviourBase::OnDestroy() {
    if (AI) {
        UnloadResource();
        AI->Unsubscribe();
    }
    if (_startableManager) _startableManager->UnregisterForTickUpdates(this);
    if (_mapContextSwitchableManager) _mapContextSwitchableManager->DeregisterForMapContextSwitching(this);
}

void BehaviourBase::HandleDestinationReached() {
    if (AI) AI->BehaviourHasReachedTarget();
}

void BehaviourBase::Tick() {
    if (AI) AI->Tick(Time::Delta());
}

void BehaviourBase::UpdateRenderersAndColliders() {
    const Vec2 position = GetNode().Position();
    // At the origin an entity has not been placed yet, so no mode hides it: the rule reads x alone.
    if (std::abs(position.x) < NotPlacedX) return;
    const bool inMap = MapContextManager::GetMapIDForPosition(position) == _mapContextManager->CurrentMapContext();
    const bool furnitureMode = _furnitureManager && _furnitureManager->IsFurnitureModeActive();
    const bool snapshotMode = _snapshotModeUIController && _snapshotModeUIController->IsShowing;
    SetRenderersActive(!furnitureMode && inMap);
    SetCollidersActive(!furnitureMode && !snapshotMode && inMap);
}

void BehaviourBase::SetRenderersActive(bool active) {
    for (const Ref<Renderer>& renderer : GetNode().GetComponentsInChildren<Renderer>(Include::Active)) {
        renderer->SetEnabled(active);
    }
    SetShadowVisible(active);
}

void BehaviourBase::SetCollidersActive(bool active) {
    for (const Ref<Collider>& collider : GetNode().GetComponentsInChildren<Collider>(Include::Active)) {
        collider->SetEnabled(active);
    }
}

void BehaviourBase::StopMoves() {
    for (const RoutineHandle& move : std::exchange(_moveRoutines, {})) move.Stop();
}

void BehaviourBase::TrackMove(Routine move) {
    _moveRoutines.push_back(StartRoutine(std::move(move)));
}

void BehaviourBase::BeginMoveToPoint(Vec2 point, MovementType movementType, bool forceMove, float moveSpeedModifier,
                                     bool nextBest) {
    if (NavigationAgent) NavigationAgent->UnreserveLastDestination();
    StopMoves();
    if (MapContextManager::GetMapIDForPosition(GetNode().Position()) != MapContextManager::GetMapIDForPosition(point)) {
        return Log::Warning("Navigation agent in different map from destination!");
    }
    if (!NavigationAgent || forceMove) return TrackMove(StraightMove(point, movementType, moveSpeedModifier));
    NavigationAgent->PathToPoint(point, nextBest);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(NavigationAgent->GetPathLength()));
    for (int index = 0; index < NavigationAgent->GetPathLength(); ++index) {
        points.push_back(NavigationAgent->GetPoint(index));
    }
    TrackMove(FollowPath(std::move(points), NavigationAgent->PeekDestination(), movementType, moveSpeedModifier));
}

void BehaviourBase::MoveToClosestFreeSpace(MovementType movementType, float moveSpeedModifier) {
    if (!NavigationAgent) return StopMoves();
    NavigationAgent->UnreserveLastDestination();
    StopMoves();
    TrackMove(ClosestFreeSpaceMove(movementType, moveSpeedModifier));
}

Routine BehaviourBase::ClosestFreeSpaceMove(MovementType movementType, float moveSpeedModifier) {
    HasReachedTarget = false;
    NavigationAgent->PathToClosestFreeSpace();
    while (NavigationAgent && NavigationAgent->HasNextPoint()) {
        const Vec2 point = NavigationAgent->GetNextPoint();
        // Each step is a move of its own, with its own arrival.
        co_await StraightMove(point, movementType, moveSpeedModifier);
        FaceAndResort(0);
    }
    HasReachedTarget = true;
    OnDestinationReached.Raise();
}

void BehaviourBase::CancelMove() {
    if (NavigationAgent) {
        NavigationAgent->UnreserveLastDestination();
        NavigationAgent->ReserveCurrentPosition();
    }
    StopMoves();
}

void BehaviourBase::RefreshNavigation() {
    if (NavigationAgent) NavigationAgent->ReserveCurrentPosition();
}

Routine BehaviourBase::StraightMove(Vec2 target, MovementType movementType, float moveSpeedModifier) {
    HasReachedTarget = false;
    co_await StraightStep(target, movementType, moveSpeedModifier);
    HasReachedTarget = true;
    OnDestinationReached.Raise();
}

Routine BehaviourBase::StraightStep(Vec2 target, MovementType movementType, float moveSpeedModifier) {
    Node& node = GetNode();
    while (glm::distance(node.Position(), target) > ArrivalDistance) {
        const float step = MovementTypesToSpeeds(movementType) * moveSpeedModifier * Time::Delta();
        node.SetPosition(Math::MoveTowards(node.Position(), target, step));
        FaceAndResort(target.x - node.Position().x);
        co_await NextFrame();
    }
}

Routine BehaviourBase::FollowPath(std::vector<Vec2> points, Vec2 destination, MovementType movementType,
                                  float moveSpeedModifier) {
    HasReachedTarget = false;
    Node& node = GetNode();
    const float speed = MovementTypesToSpeeds(movementType) * moveSpeedModifier;
    // The steering keeps one number, in two units at once: its start and every correction are degrees, while the
    // heading reads it as radians. That is the steering law. A correction in degrees turns the heading at about 5.7
    // times the remaining error a second, and the first value sends the walker off in some direction from which it
    // swings onto its path within a fraction of a second. In one unit it would turn 57 times slower and circle the
    // points instead of reaching them.
    const auto heading = [this] {
        return Vec2(std::cos(_facingDirection - ANGLE_CORRECTION), std::sin(_facingDirection - ANGLE_CORRECTION));
    };
    // The walk sets off facing the first point that it still has to reach, so that it turns onto its path from where
    // it stands rather than swinging out from a heading that the law would draw: a swing from beside a piece of
    // furniture crosses it.
    const auto firstAhead = std::ranges::find_if(points, [&](const Vec2& waypoint) {
        return Math::SquaredLength(node.LocalPosition() - waypoint) > _sqrTurnDistance;
    });
    const Vec2 ahead = (firstAhead != points.end() ? *firstAhead : destination) - node.LocalPosition();
    if (Math::SquaredLength(ahead) > 0) _facingDirection = std::atan2(ahead.y, ahead.x) + ANGLE_CORRECTION;
    for (const Vec2& waypoint : points) {
        while (Math::SquaredLength(node.LocalPosition() - waypoint) > _sqrTurnDistance) {
            const float delta = Time::Delta();
            _facingDirection += Math::SignedAngle(heading(), waypoint - node.LocalPosition()) * _turnSpeed * delta;
            const Vec2 turned = heading();
            node.SetLocalPosition(node.LocalPosition() + turned * speed * delta);
            FaceAndResort(turned.x);
            co_await NextFrame();
        }
    }
    co_await StraightStep(destination, movementType, moveSpeedModifier);
    HasReachedTarget = true;
    OnDestinationReached.Raise();
}

void BehaviourBase::FaceAndResort(float stepX) {
    if (!AI || !AI->Animator) return;
    if (stepX != 0) AI->Animator->SetFaceLeft(stepX < 0);
    AI->Animator->SetDrawOrderDirty();
}

void BehaviourBase::GenerateShadow() {
    if (_shadow) Destroy(Ref<Node>(_shadow->GetNode()));
    _shadow = _shadowFactory->CreateUnder(GetNode());
    _shadow->SetOpacity(ShadowOpacity);
    if (const Ref<BoxCollider> box = GetNode().GetComponent<BoxCollider>()) {
        _shadow->GetNode().SetLocalPosition(ShadowOffset);
        _shadow->SetSize(box->Size);
    } else {
        _shadow->SetSize(DefaultShadowSize);
    }
}

void BehaviourBase::SetShadowVisible(bool visible) {
    if (_shadow) _shadow->SetShadowVisible(visible);
}

void BehaviourBase::SwitchInputToCameraPanner(PointerEvent& event) {
    if (_cameraPanner) _cameraPanner->GrabInProgressDrag(event);
}

}  // namespace Purrlane
