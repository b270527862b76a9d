#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/layout.h"

namespace Engine {

/// A renderer that fills its node's rectangle. While `CatchesTouches` it catches them on all of that, even at alpha 0.
class Graphic : public Renderer, public Touchable, public ILayoutSource {
public:
    void Fields(Archive& archive) override;
    bool IsAt(Vec2 worldPoint) const override;
    Rect TouchBounds() const override { return GetNode().LocalToWorld().Bounds(TouchRect()); }

    bool CatchesTouches = false;
    /// How far beyond its rectangle it is still touched.
    float TouchPadding = 0;

private:
    void EnterStage(Stage& stage) override;
    Rect TouchRect() const;
};

}  // namespace Engine
