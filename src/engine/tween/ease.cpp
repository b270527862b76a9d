/*
 * Computes eased progress and spring-like following, without any state of its own. Evaluate
 * reduces each ease to the "in" form of its family, which EaseIn works out, and mirrors it as
 * needed. The SmoothDamp overloads all end in the float one, which takes one axis a step further
 * and updates the caller's velocity.
 */
#include "engine/tween/ease.h"

namespace Engine {
namespace {

// Four parabolas that meet at height 1. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 /
// 2.75, and the last ends at 1 for t = 1.
float Bounce(float t) {
    const auto arc = [t](float middle, float top) {
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + top;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The other two forms of each family are this one turned round.
float EaseIn(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::InSine: return 1 - std::cos(t * Math::Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Math::Pi / period);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::InBounce: return 1 - Bounce(1 - t);
        default: return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The ends are settled here because some formulas miss them: InExpo gives about 0.001 at 0.
    if (ease == Ease::Linear || !(t > 0 && t < 1)) return Math::Clamp01(t);
    // Relies on the order of the enum: Linear is 0, then each family has In, Out and InOut.
    // OutCubic is 8, so form is 1 and family is 7, InCubic.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(family, t, overshoot, 0.3f);
    if (form == 1) return 1 - EaseIn(family, 1 - t, overshoot, 0.3f);
    // Both halves use the "in" curve at double speed and half height: InOutQuad at 0.75 takes 0.5,
    // gets 0.25, halves it to 0.125 and returns 0.875.
    const float half = EaseIn(family, 2 * std::min(t, 1 - t), overshoot * 1.525f, 0.45f) / 2;
    return t < 0.5f ? half : 1 - half;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    // The exact solution of the spring, not an approximation, so a long step stays stable. With
    // smoothTime 1, deltaTime 0.5, offset 10 and no velocity, the offset becomes 20 / e, about
    // 7.36.
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float nextOffset = (offset + drift) * decay;
    const bool passesTarget = offset * nextOffset < 0;
    velocity = passesTarget ? 0 : (velocity - stiffness * drift) * decay;
    return passesTarget ? target : target + nextOffset;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime)};
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    const float reach = maxSpeed * smoothTime;
    Vec2 offset = target - current;
    const float distance = glm::length(offset);
    // With maxSpeed 100 and smoothTime 0.2, a target 300 away is taken as 20 away in the same
    // direction.
    if (distance > reach && distance > 0) offset *= reach / distance;
    const Vec2 next = SmoothDamp(current, current + offset, velocity, smoothTime, deltaTime);
    // Past the real target means there.
    if (glm::dot(target - current, target - next) < 0) {
        // A velocity left over would carry the next step off the target again.
        velocity = Vec2(0);
        return target;
    }
    return next;
}

}  // namespace Engine
