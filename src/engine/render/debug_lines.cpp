/*
 * Keeps the lines asked for in one runtime-held list and turns each into a thin quad on a draw
 * list. Drawing, counting and adding all reach it through `Current`, so `AddTo` shows only lines
 * asked for in the frame it runs in.
 */
#include "engine/render/debug_lines.h"

#include <array>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

struct Line {
    Vec2 From;
    Vec2 To;
    Color Tint;
};

struct DebugLineList : Object {
    std::int64_t Frame = -1;
    std::vector<Line> Lines;

    // Lines of an earlier frame are forgotten before the first of this one's is kept or drawn.
    std::vector<Line>& Current() {
        if (Frame != Time::Frame()) {
            Frame = Time::Frame();
            Lines.clear();
        }
        return Lines;
    }
};

}  // namespace

void DebugLines::Draw(Vec2 from, Vec2 to, Color color) {
    Runtime::Get<DebugLineList>().Current().push_back({from, to, color});
}

int DebugLines::Count() {
    return static_cast<int>(Runtime::Get<DebugLineList>().Current().size());
}

void DebugLines::AddTo(DrawList& list) {
    const std::vector<Line>& lines = Runtime::Get<DebugLineList>().Current();
    if (lines.empty()) return;
    // World coordinates need the identity transform, whatever was drawn before; the three settings
    // stay changed afterwards.
    list.SetTransform(Affine());
    list.SetAlpha(1);
    list.SetAdditive(false);
    // In world units: at 40 pixels per unit, 2 / 2 / 40 = 0.025.
    const float halfWidth = WidthInPixels / 2 / list.PixelsPerUnit();
    for (const Line& line : lines) {
        const Vec2 along = line.To - line.From;
        const float length = glm::length(along);
        // A line without length has no direction, and the division below would give NaN.
        if (length <= 0) continue;
        const Vec2 side = Vec2(-along.y, along.x) / length * halfWidth;
        const std::array<Vec2, 4> corners{line.From - side, line.To - side, line.To + side, line.From + side};
        // Widened by `side`, since a level or upright line would otherwise have an empty area,
        // which `AddFan` skips.
        const Rect area{glm::min(line.From, line.To) - glm::abs(side), glm::max(line.From, line.To) + glm::abs(side)};
        list.AddFan(Texture::White(), corners, area, Rect{}, line.Tint);
    }
}

}  // namespace Engine
