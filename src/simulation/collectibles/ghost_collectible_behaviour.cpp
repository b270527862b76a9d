/*
 * Keeps a ghost pickup over a moving target and reports its taps. Setting a target stops the
 * running routines and starts one that moves and sorts the ghost once a frame until the target is
 * gone. Position includes BoneOffset, while sorting uses the target's own position.
 */
#include "simulation/collectibles/ghost_collectible_behaviour.h"

#include <cmath>

#include "engine/rig/rig.h"
#include "simulation/ai/ai_base.h"
#include "simulation/animation/animator_base.h"

namespace Purrlane {

REGISTER_COMPONENT(GhostCollectibleBehaviour);

namespace {

/// Sorting orders a world unit of height, so that the ghost sorts like what it follows.
constexpr float OrdersPerUnit = 1000;

}  // namespace

// Does not call the base version, so the tap neither collects nor touches the world.
void GhostCollectibleBehaviour::OnTapStart(PointerEvent& event) {
    if (TapDelegate) TapDelegate->HandleCollectibleChildTapped();
}

void GhostCollectibleBehaviour::SetTarget(Ref<Node> target) {
    // Ends the earlier pursuit, so two routines never pull the ghost to different places.
    StopAllRoutines();
    _targetTransform = target;
    _moveRoutine = StartRoutine(FollowTarget());
}

void GhostCollectibleBehaviour::SetTargetBone(Ref<Node> target, Ref<AnimatorBase> animator,
                                              const std::string& boneName) {
    StopAllRoutines();
    _targetTransform = target;
    _targetAnimator = animator;
    _moveRoutine = StartRoutine(FollowBone(boneName));
}

void GhostCollectibleBehaviour::JumpToPoint(Vec2 point) {
    GetNode().SetPosition(point + BoneOffset);
}

void GhostCollectibleBehaviour::StopFollowing() {
    _moveRoutine.Stop();
}

void GhostCollectibleBehaviour::SortBy(Vec2 position) {
    // Lower means further in front: y = 1.5 gives order -1500, y = -2 gives 2000.
    if (_itemIcon) _itemIcon->SetSortingOrder(static_cast<int>(-(position.y * OrdersPerUnit)));
}

Routine GhostCollectibleBehaviour::FollowTarget() {
    while (_targetTransform) {
        const Vec2 position = _targetTransform->Position();
        JumpToPoint(position);
        SortBy(position);
        co_await NextFrame();
    }
}

// Takes the name by value because the routine outlives the caller's string.
Routine GhostCollectibleBehaviour::FollowBone(std::string bone) {
    const Ref<Rig> rig = _targetAnimator ? _targetAnimator->SkeletonView : Ref<Rig>();
    if (!rig || !rig->HasBone(bone)) co_return;
    while (_targetTransform && rig) {
        const Vec2 point = rig->BonePosition(bone);
        GetNode().SetPosition(point + BoneOffset);
        // With the bone at y = 2 and the target at y = 1 the order is -1000, level with the target
        // rather than behind it.
        SortBy(_targetTransform->Position());
        co_await NextFrame();
    }
}

}  // namespace Purrlane
