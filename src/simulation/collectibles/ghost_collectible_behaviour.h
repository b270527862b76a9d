#pragma once

#include <string>

#include "simulation/collectibles/collectible_behaviour.h"
#include "simulation/sessions/target_follower.h"

namespace Purrlane {

class AIBase;
class AnimatorBase;

/// A pickup that hovers over something, usually a bone of a cat's head, and follows it frame by frame. It never
/// collects itself: a tap tells the mind that owns it, which decides.
class GhostCollectibleBehaviour : public CollectibleBehaviour, public ITargetFollower {
public:
    using GhostFactory = Engine::Factory<GhostCollectibleBehaviour>;

    static constexpr Vec2 DefaultBoneOffset{0, 0.8f};

    void OnTapStart(PointerEvent& event) override;

    // ITargetFollower.
    void SetTarget(Ref<Node> target) override;
    void SetTargetBone(Ref<Node> target, Ref<AnimatorBase> animator, const std::string& boneName) override;
    void JumpToPoint(Vec2 point) override;
    Ref<Node> TargetTransform() const override { return _targetTransform; }
    void SetTargetTransform(Ref<Node> target) override { _targetTransform = target; }
    Ref<AnimatorBase> TargetAnimator() const override { return _targetAnimator; }
    void SetTargetAnimator(Ref<AnimatorBase> animator) override { _targetAnimator = animator; }

    void StopFollowing();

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
