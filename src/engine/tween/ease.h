#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace Engine {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

inline constexpr float DefaultOvershoot = 1.70158f;

/// How far along a motion is at the time `t`. Exactly 0 up to 0 and exactly 1 from 1; `overshoot` shapes the back
/// eases.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

/// One step of following a moving target like a critically damped spring, which arrives in about `smoothTime`.
/// The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);
/// The same, never faster than `maxSpeed` units a second: a far target is taken as no further than the spring covers
/// at that speed in `smoothTime`.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace Engine
