/*
 * Draws crosses and box outlines with debug lines, recomputing their points from the node on each
 * update. DebugShape::Update runs the sequence: it checks the developer setting, calls UpdateShape
 * to refresh measurements, then DrawShape to compute points and emit lines. That order matters to
 * DebugRectangle, whose DrawShape uses the Size that UpdateShape has just copied.
 */
#include "shell/ui/dev/debug_shapes.h"

#include "engine/render/debug_lines.h"
#include "engine/scene/node.h"
#include "shell/app/global_settings.h"

namespace Purrlane {

REGISTER_COMPONENT(DebugCross);
REGISTER_COMPONENT(DebugRectangle);
REGISTER_COMPONENT(DebugSquare);

namespace {

// Corners in the order bottom left, top left, top right, bottom right, joined all the way round.
std::array<Vec2, 4> CornersAround(Vec2 centre, Vec2 size) {
    const Vec2 half = size / 2.0f;
    // For a centre of (3, 2) and a size of (4, 2), half is (2, 1) and the corners are (1, 1), (1,
    // 3), (5, 3) and (5, 1).
    return {Vec2(centre.x - half.x, centre.y - half.y), Vec2(centre.x - half.x, centre.y + half.y),
            Vec2(centre.x + half.x, centre.y + half.y), Vec2(centre.x + half.x, centre.y - half.y)};
}

void DrawOutline(const std::array<Vec2, 4>& corners, Engine::Color color) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder closes the outline: at i = 3 the next index is 4 % 4 = 0, the first
        // corner.
        Engine::DebugLines::Draw(corners[i], corners[(i + 1) % corners.size()], color);
    }
}

}  // namespace

void DebugShape::Fields(Archive& archive) {
    archive("AutoUpdate", AutoUpdate);
}

void DebugShape::Update() {
    // The settings are injected with IfBound, so they may be absent, and then nothing is drawn.
    if (!_globalSettings || !_globalSettings->EnableDeveloperFeatures) return;
    UpdateShape();
    DrawShape();
}

void DebugCross::Fields(Archive& archive) {
    DebugShape::Fields(archive);
    archive("Size", Size);
    archive("Color", Color);
}

void DebugCross::DrawShape() {
    const Vec2 centre = GetNode().Position();
    const float half = Size / 2;
    Points = {Vec2(centre.x - half, centre.y), Vec2(centre.x + half, centre.y), Vec2(centre.x, centre.y - half),
              Vec2(centre.x, centre.y + half)};
    Engine::DebugLines::Draw(Points[0], Points[1], Color);
    Engine::DebugLines::Draw(Points[2], Points[3], Color);
}

void DebugRectangle::Fields(Archive& archive) {
    DebugShape::Fields(archive);
    archive("Color", Color);
}

void DebugRectangle::UpdateShape() {
    // Overwritten on each drawn update, so a Size set by hand would not last.
    Size = GetNode().Size();
}

void DebugRectangle::DrawShape() {
    Corners = CornersAround(GetNode().Position(), Size);
    DrawOutline(Corners, Color);
}

void DebugSquare::Fields(Archive& archive) {
    DebugShape::Fields(archive);
    archive("Size", Size);
    archive("Color", Color);
}

void DebugSquare::DrawShape() {
    Corners = CornersAround(GetNode().Position(), Vec2(Size));
    DrawOutline(Corners, Color);
}

}  // namespace Purrlane
