#pragma once

#include <string>

#include "foundation/lib/prelude.h"

namespace Purrlane {

class AnimatorBase;

/// Something that floats after an entity: a thought bubble, a token hovering over a cat's head. It follows a node, or
/// a bone of an animator's skeleton, and can be put down at a point plus its own offset.
class ITargetFollower {
public:
    virtual ~ITargetFollower() = default;

    virtual Ref<Node> TargetTransform() const = 0;
    virtual void SetTargetTransform(Ref<Node> target) = 0;
    virtual Ref<AnimatorBase> TargetAnimator() const = 0;
    virtual void SetTargetAnimator(Ref<AnimatorBase> animator) = 0;
    virtual void SetTarget(Ref<Node> target) = 0;
    virtual void SetTargetBone(Ref<Node> target, Ref<AnimatorBase> animator, const std::string& boneName) = 0;
    virtual void JumpToPoint(Vec2 point) = 0;
};

}  // namespace Purrlane
