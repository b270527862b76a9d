/*
 * Gives a graphic its touch area and puts it on the stage, where it is offered for touches only
 * while it catches them.
 */
#include "engine/ui/graphic.h"

#include "engine/render/stage.h"

namespace Engine {

REGISTER_TYPE(Graphic);

void Graphic::Fields(Archive& archive) {
    Renderer::Fields(archive);
    archive("touch", CatchesTouches);
    archive("touchPadding", TouchPadding);
}

Rect Graphic::TouchRect() const {
    const Rect rect = GetNode().LocalRect();
    return {rect.Min - TouchPadding, rect.Max + TouchPadding};
}

bool Graphic::IsAt(Vec2 worldPoint) const {
    // A node scaled to 0 has no inverse to take the point through, so it is tested first.
    return GetNode().LocalToWorld().Determinant() != 0 && TouchRect().Contains(GetNode().ToLocal(worldPoint));
}

void Graphic::EnterStage(Stage& stage) {
    stage.Add(*this, this, CatchesTouches ? this : nullptr);
}

}  // namespace Engine
