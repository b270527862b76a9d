#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class DrawList;

/// Lines in world space for developers: each one is drawn on the screen over the world, below the canvases, in the
/// frame that asked for it, and is gone on the next, so a caller that wants a line to stay asks again every frame.
namespace DebugLines {

/// How many pixels wide a line is on the screen, whatever the zoom.
inline constexpr float WidthInPixels = 2;

void Draw(Vec2 from, Vec2 to, Color color);
/// The lines asked for during this frame.
int Count();
/// For the engine: adds this frame's lines to the screen's list.
void AddTo(DrawList& list);

}  // namespace DebugLines
}  // namespace Engine
