#pragma once

#include "engine/core/math.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// Four insets, in canvas units.
struct Padding {
    float Top = 0;
    float Bottom = 0;
    float Left = 0;
    float Right = 0;

    Vec2 LowerLeftInset() const { return {Left, Bottom}; }
    Vec2 UpperRightInset() const { return {Right, Top}; }
};

}  // namespace Purrlane
