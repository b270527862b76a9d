#pragma once

#include <functional>

#include "engine/core/math.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {

/// Moves a value towards a goal, the faster the farther away it is.
class ValueInterpolator {
public:
    static constexpr float MIN_RATE = 0.2f;
    static constexpr float RATE_MULT = 4;
    template <class T>
    using Getter = const std::function<T()>&;
    template <class T>
    using Setter = const std::function<void(T)>&;

    float Update(float seconds);

    static void Interpolate(float seconds, Getter<float> goal, Getter<float> current, Setter<float> set,
                            float rateMult = RATE_MULT, float minRate = MIN_RATE);
    static void Interpolate(float seconds, Getter<Vec2> goal, Getter<Vec2> current, Setter<Vec2> set,
                            float rateMult = RATE_MULT, float minRate = MIN_RATE);
    /// The short way round a circle from 0 to `loopMax`.
    static void InterpolateLooped(float seconds, float loopMax, Getter<float> goal, Getter<float> current,
                                  Setter<float> set, float rateMult = RATE_MULT, float minRate = MIN_RATE);

    /// The smallest step a second, as a fraction of the goal.
    float MinRate = MIN_RATE;
    /// The step a second, as a multiple of the distance left.
    float RateMult = RATE_MULT;
    float GoalValue = 0;
    float CurrentValue = 0;
    float LastValue = 0;
    /// A factor on the step, by the difference left.
    std::function<float(float)> EasingCurve = [](float) { return 1.0f; };
};

}  // namespace Quillmoor
