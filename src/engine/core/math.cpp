/*
 * Moves values by limited steps, measures angles, and builds, bounds and inverts 2D transforms.
 * Vanishing lengths and determinants are caught before their quotient is used, and give fixed
 * results. Vectors and rectangles pass through an archive as plain arrays of numbers.
 */
#include "engine/core/math.h"

#include "engine/core/archive.h"

namespace Engine {

float Math::MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec2 Math::MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative step, when equal points would otherwise divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec2 Math::Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2();
}

float Math::SignedAngle(Vec2 from, Vec2 to) {
    const float lengths = std::sqrt(SquaredLength(from) * SquaredLength(to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN. The cross product then
    // sets the sign: (1,0) to (0,1) is 90, the reverse -90.
    const float degrees = std::acos(Clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
    return from.x * to.y - from.y * to.x >= 0 ? degrees : -degrees;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * Math::DegreesToRadians);
    const float cosine = std::cos(degrees * Math::DegreesToRadians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute values give the extent whichever way the axes point: a 2 by 4 rectangle turned 90
    // degrees gets 4 by 2.
    const Vec2 size = glm::abs(X * rect.Width()) + glm::abs(Y * rect.Height());
    return Rect::FromCenter(Point(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const float scale = 1 / Determinant();
    if (!std::isfinite(scale)) return {{}, {}, {}};
    Affine inverse{Vec2(Y.y, -X.y) * scale, Vec2(-Y.x, X.x) * scale};
    // Needs the inverted axes first. Scale 2 with origin (4,0) gives axes of length 0.5 and origin
    // (-2,0).
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

void Transfer(Archive& archive, Vec2& vector) {
    if (archive.IsReading() && archive.Source().IsNumber()) {
        vector = Vec2(archive.Source().AsFloat());
        return;
    }
    std::array numbers{vector.x, vector.y};
    archive.Value(numbers);
    vector = {numbers[0], numbers[1]};
}

void Transfer(Archive& archive, Rect& rect) {
    std::array numbers{rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y};
    archive.Value(numbers);
    rect = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

}  // namespace Engine
