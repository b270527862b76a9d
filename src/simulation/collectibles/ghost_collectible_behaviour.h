#pragma once

#include <string>

#include "simulation/collectibles/collectible_behaviour.h"

namespace Purrlane {

class AIBase;
class AnimatorBase;

/// A pickup that hovers over something, usually a bone of a cat's head, and follows it frame by frame. It never
/// collects itself: a tap tells the mind that owns it, which decides.
// TODO(ITargetFollower): implement it, for the bubbles' follow calls
class GhostCollectibleBehaviour : public CollectibleBehaviour {
public:
    using GhostFactory = Engine::Factory<GhostCollectibleBehaviour>;

    static constexpr Vec2 DefaultBoneOffset{0, 0.8f};

    void OnTapStart(PointerEvent& event) override;

    void SetTarget(Ref<Node> target);
    void SetTargetBone(Ref<Node> target, Ref<AnimatorBase> animator, const std::string& boneName);
    void JumpToPoint(Vec2 point);
    void StopFollowing();

    Ref<Node> TargetTransform() const { return _targetTransform; }
    void SetTargetTransform(Ref<Node> target) { _targetTransform = target; }
    Ref<AnimatorBase> TargetAnimator() const { return _targetAnimator; }
    void SetTargetAnimator(Ref<AnimatorBase> animator) { _targetAnimator = animator; }

    /// Told when the ghost is tapped.
    Ref<AIBase> TapDelegate;
    Vec2 BoneOffset = DefaultBoneOffset;

private:
    Routine FollowTarget();
    Routine FollowBone(std::string bone);
    void SortBy(Vec2 position);

    Ref<Node> _targetTransform;
    Ref<AnimatorBase> _targetAnimator;
    RoutineHandle _moveRoutine;
};

}  // namespace Purrlane
