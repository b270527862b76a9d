#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace Engine {

class Archive;

/// A point or direction; y is up. `glm::length`, `glm::distance`, `glm::dot` and the rest of GLM apply.
using Vec2 = glm::vec2;

namespace Math {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// NaN gives `min`. Unlike `std::clamp` it is defined for `min` > `max`.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value >= min ? (value > max ? max : value) : min;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
/// Towards zero. These conversions stop at the ends of `int`, and NaN gives 0.
inline int TruncateToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, INT32_MIN, INT32_MAX));
}
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Wraps into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}
inline bool Approximately(float a, float b) {
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}
inline float SquaredLength(Vec2 vector) {
    return glm::dot(vector, vector);
}

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
/// The zero vector stays zero.
Vec2 Normalized(Vec2 vector);
/// Degrees, anticlockwise from the first direction to the second; 0 when either has no length.
float SignedAngle(Vec2 from, Vec2 to);

}  // namespace Math

/// An upright rectangle.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool IsEmpty() const { return !(Max.x > Min.x && Max.y > Min.y); }
    /// (0,0) is `Min` and (1,1) is `Max`.
    Vec2 PointAt(Vec2 fraction) const { return Min + Size() * fraction; }
    /// The edges count as inside.
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D transform: where the two axes and the origin end up.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Point(Vec2 point) const { return Direction(point) + Origin; }
    Vec2 Direction(Vec2 direction) const { return X * direction.x + Y * direction.y; }
    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    /// A transform that flattens everything has no inverse; then the result maps every point to the origin.
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), Point(inner.Origin)};
    }
};

/// In files a vector is `[x, y]` or one number for both, and a rectangle is `[minX, minY, maxX, maxY]`.
void Transfer(Archive& archive, Vec2& vector);
void Transfer(Archive& archive, Rect& rect);

}  // namespace Engine
