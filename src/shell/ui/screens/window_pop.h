#pragma once

#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// How a window whose screen has no motion of its own comes and goes: it pops in from a little smaller, just past
/// its size and back, and shrinks a little as it goes. The sequence belongs to the window.
struct WindowPop {
    static constexpr float From = 0.85f;
    static constexpr float Over = 1.04f;
    static constexpr float Seconds = 0.25f;
    static constexpr float OutSeconds = 0.12f;
};

Routine PopWindowIn(Ref<Node> window);
Routine PopWindowOut(Ref<Node> window);

}  // namespace Purrlane
