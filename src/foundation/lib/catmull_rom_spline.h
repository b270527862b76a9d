#pragma once

#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"

/// Points on a smooth curve through control points.
namespace Quillmoor::CatmullRomSpline {

/// From `p1` at 0 to `p2` at 1.
inline Vec2 CalculateCatmullRomPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t * t * t);
}

constexpr int CatmullRomClampListPos(int pos, int length, bool loop = false) {
    if (!loop) return Math::Clamp(pos, 0, length - 1);
    if (pos < 0) return length - 1;
    return pos < length ? pos : std::min(pos - length, 1);
}

/// On the stretch that starts at the control `p`.
inline Vec2 CalculateCatmullRomPoint(float t, int p, const std::vector<Ref<Node>>& controls, bool loop = false) {
    const auto near = [&](int offset) {
        return controls.at(CatmullRomClampListPos(p + offset, static_cast<int>(controls.size()), loop))->Position();
    };
    return CalculateCatmullRomPoint(t, near(-1), controls.at(p)->Position(), near(1), near(2));
}

}  // namespace Quillmoor::CatmullRomSpline
