#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class GlobalSettings;

/// A developer's outline around its object's position, drawn as debug lines every frame of a developer build: a cross
/// at a point, or the outline of an area. Builds for players draw nothing.
class DebugShape : public Component {
public:
    void Fields(Archive& archive) override;

    /// Read by nobody: every shape draws each frame.
    bool AutoUpdate = true;

protected:
    virtual void UpdateShape() {}
    virtual void DrawShape() = 0;

private:
    void Update() override;

    Inject<GlobalSettings> _globalSettings{IfBound};
};

/// A plus sign of `Size` across, centred on the object: where a bone or an interaction point is.
class DebugCross : public DebugShape {
public:
    void Fields(Archive& archive) override;

    float Size = 0.1f;
    Engine::Color Color;
    /// Left, right, bottom, top.
    std::array<Vec2, 4> Points{};

protected:
    void DrawShape() override;
};

/// The outline of the object's own layout rectangle: a rule area or a bounds.
class DebugRectangle : public DebugShape {
public:
    void Fields(Archive& archive) override;

    Vec2 Size;
    Engine::Color Color;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> Corners{};

protected:
    void UpdateShape() override;
    void DrawShape() override;
};

/// A square of `Size` a side, centred on the object.
class DebugSquare : public DebugShape {
public:
    void Fields(Archive& archive) override;

    float Size = 1;
    Engine::Color Color;
    std::array<Vec2, 4> Corners{};

protected:
    void DrawShape() override;
};

}  // namespace Purrlane
