/*
 * Small pure functions for easing, angles and rounding. The weight curves are polynomials through
 * two shared evaluators, meant for x from 0 to 1; they do not clamp x.
 */
#pragma once

#include "engine/core/math.h"
#include "foundation/lib/prelude.h"

/// Curves, angles and rounding.
namespace Quillmoor::MathExtensions {

/// Overshoots, wobbles and arrives as `time` goes from 0 to 1.
inline float Spring(float from, float to, float time) {
    const float t = Math::Clamp01(time);
    const float wobble = std::sin(t * Math::Pi * (2.5f * t * t * t + 0.2f));
    // At 0 the last factor is 0 and gives `from`; at 1 the extra terms vanish and give `to`.
    return from + (to - from) * (1 + 1.2f * (1 - t)) * (t + std::pow(1 - t, 2.2f) * wobble);
}

/// The nearest multiple, halves away from zero; 0 for a step of 0.
constexpr int RoundIntByStep(int num, int step) {
    if (step == 0) return 0;
    // 64 bits keep the sum from overflowing near the int limits. By 5, half is 2: 7 becomes 9 / 5
    // * 5 = 5, and 8 becomes 10.
    const std::int64_t half = step / 2;
    return static_cast<int>((num < 0 ? num - half : num + half) / step * step);
}

/// 0 at 0, rising towards `maximum`.
inline float LimitExtreme(float value, float maximum) {
    // A value of 2 gives 90% of the maximum and 4 gives 99%; negative values fall below 0.
    return (1 - std::pow(10.0f, -value / 2)) * maximum;
}

inline Vec2 RadianToVector2(float radians, float length = 1) {
    return Vec2(std::cos(radians), std::sin(radians)) * length;
}
inline Vec2 DegreeToVector2(float degrees, float length = 1) {
    return RadianToVector2(degrees * Math::DegreesToRadians, length);
}
inline float CosAngleBetweenVectors(Vec2 a, Vec2 b) {
    // NaN when either vector has no length.
    return glm::dot(a, b) / (glm::length(a) * glm::length(b));
}

constexpr float EvaluateBinomial(float a, float b, float c, float x) {
    return a * x * x + b * x + c;
}
constexpr float EvaluateTrinomial(float a, float b, float c, float d, float x) {
    return a * x * x * x + b * x * x + c * x + d;
}
// Rises fast, then levels off: 0.5 gives 0.75, where WeightHigh gives 0.25.
constexpr float WeightLow(float x) {
    return EvaluateBinomial(-1, 2, 0, x);
}
constexpr float WeightHigh(float x) {
    return x * x;
}
// Steep at both ends and flatter in the middle; WeightHighTri is the reverse. At 0.25 they give
// about 0.34 and 0.16.
constexpr float WeightLowTri(float x) {
    return EvaluateTrinomial(2, -3, 2, 0, x);
}
constexpr float WeightHighTri(float x) {
    return EvaluateTrinomial(-2, 3, 0, 0, x);
}
// One minus WeightHighTri, so it falls from 1 to 0; the next is one minus WeightLowTri.
constexpr float WeightLowInverseTri(float x) {
    return EvaluateTrinomial(2, -3, 0, 1, x);
}
constexpr float WeightHighInverseTri(float x) {
    return EvaluateTrinomial(-2, 3, -2, 1, x);
}

}  // namespace Quillmoor::MathExtensions
