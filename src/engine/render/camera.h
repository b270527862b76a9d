#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace Engine {

class DrawList;

/// Looks at the world around its node. The newest enabled camera without a target is the main one, and fills the
/// screen.
class Camera : public Component {
public:
    /// Empty when there is none.
    static Ref<Camera> Main();
    void Fields(Archive& archive) override;

    /// In world units. Until it is set, 5, or 5.8 on a screen more than twice as high as wide.
    float HalfHeight() const;
    void SetHalfHeight(float halfHeight) { _halfHeight = halfHeight; }
    /// Width over height.
    float Aspect() const;
    /// The part of the world that it sees.
    Rect View() const;

    /// Screen points are pixels and viewport points fractions, both from the lower left.
    Vec2 ScreenToWorld(Vec2 point) const { return ViewportToWorld(point / PixelSize()); }
    Vec2 WorldToScreen(Vec2 point) const { return WorldToViewport(point) * PixelSize(); }
    Vec2 ViewportToWorld(Vec2 point) const { return View().PointAt(point); }
    Vec2 WorldToViewport(Vec2 point) const { return (point - View().Min) / View().Size(); }

    void BuildDrawList(DrawList& list, int width, int height) const;
    /// Draws what it sees now into a new picture. `drawn`, when given, gets the nodes that drew into it, or into the
    /// block `drawnWithin` of it (pixels from the top left).
    Bitmap Capture(int width, int height, std::vector<Ref<Node>>* drawn = nullptr,
                   std::optional<PixelRect> drawnWithin = {}) const;

    Color Background = Color::Clear();
    /// Drawn anew before every frame that is shown.
    TexturePtr Target;
    /// When set, all else is left out.
    Ref<Node> Subject;
    bool DrawsCanvases = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 PixelSize() const;

    float _halfHeight = 0;
};

/// What the player sees.
namespace Screen {

/// In pixels.
Vec2 Size();
/// The main camera's view, or without one that of a camera at the origin.
Rect View();
Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);

/// Draws the cameras' targets, and then makes the screen's list.
const DrawList& BuildDrawList();
/// Draws the screen as it is now, with or without a window.
Bitmap Capture();
/// Draws the screen as it is now and keeps a block of it, in pixels from the top left; `drawn`, when given, gets the
/// nodes that drew into the block.
Bitmap CaptureBlock(const PixelRect& block, std::vector<Ref<Node>>* drawn = nullptr);
/// Draws an area of the world, of one subtree or of all, into a new picture.
Bitmap CaptureArea(const Rect& worldArea, int width, int height, Ref<Node> subject = {},
                   Color background = Color::Clear());

}  // namespace Screen
}  // namespace Engine
