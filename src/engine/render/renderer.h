#pragma once

#include "engine/core/color.h"
#include "engine/render/sorting.h"

namespace Engine {

class DrawList;

/// Something that is drawn. Every kind can stand in the world or inside a canvas, where masks and groups apply to it.
class Renderer : public Sorted {
public:
    void Fields(Archive& archive) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// What is drawn, in the node's units.
    virtual Rect LocalBounds() const { return GetNode().LocalRect(); }
    Rect Bounds() const { return GetNode().LocalToWorld().Bounds(LocalBounds()); }

    /// The list is set to the node's transform.
    virtual void Draw(DrawList& list) = 0;

    /// Drawn as light.
    bool IsAdditive = false;

private:
    void EnterStage(Stage& stage) override;

    Color _color;
};

/// Something that a finger can land on.
class Touchable {
public:
    virtual ~Touchable() = default;
    virtual bool IsAt(Vec2 worldPoint) const = 0;
    virtual Rect TouchBounds() const = 0;
};

}  // namespace Engine
