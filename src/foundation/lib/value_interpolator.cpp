#include "foundation/lib/value_interpolator.h"

namespace Quillmoor {
namespace {

float StepAlong(float difference, float seconds, float rateMult, float minRate) {
    const float distance = std::abs(difference);
    return std::copysign(std::min(distance, std::max(seconds * minRate, distance * seconds * rateMult)), difference);
}

}  // namespace

float ValueInterpolator::Update(float seconds) {
    const float difference = GoalValue - CurrentValue;
    const float ease = EasingCurve(difference);
    const float step = std::max(ease * MinRate * seconds * GoalValue, ease * std::abs(difference) * seconds * RateMult);
    LastValue = CurrentValue;
    return CurrentValue += (difference < 0 ? -1.0f : 1.0f) * std::min(std::abs(difference), step);
}

void ValueInterpolator::Interpolate(float seconds, Getter<float> goal, Getter<float> current, Setter<float> set,
                                    float rateMult, float minRate) {
    const float value = current();
    set(value + StepAlong(goal() - value, seconds, rateMult, minRate));
}

void ValueInterpolator::Interpolate(float seconds, Getter<Vec2> goal, Getter<Vec2> current, Setter<Vec2> set,
                                    float rateMult, float minRate) {
    constexpr float neverZero = 0.001f;
    const Vec2 value = current();
    const Vec2 way = goal() - value;
    const float distance = glm::length(way) + neverZero;
    set(value + way / distance * StepAlong(distance, seconds, rateMult, minRate));
}

void ValueInterpolator::InterpolateLooped(float seconds, float loopMax, Getter<float> goal, Getter<float> current,
                                          Setter<float> set, float rateMult, float minRate) {
    const float value = current();
    const float down = std::fmod(goal() - value - loopMax, loopMax);
    const float up = std::fmod(down + loopMax, loopMax);
    const float way = std::abs(down) <= std::abs(up) ? down : up;
    set(std::fmod(value + StepAlong(way, seconds, rateMult, minRate) + loopMax, loopMax));
}

}  // namespace Quillmoor
