#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "progression/hints/hint_base.h"

namespace Purrlane {

class CatSelectionUIController;
class FurnitureModeUIController;
class ItemSelectionScrollViewManager;
class WorldManager;

/// "Drag me": an arrow from the first card of a strip into the room. Over the cat picker it points from the first
/// cat toward the customer being served, with a caption for a player with one cat; over the furniture strip it
/// points up and away from the first piece.
class DragHint : public HintBase {
public:
    /// The furniture strip's arrow leans this far, in degrees clockwise.
    static constexpr float FurnitureArrowAngle = 45.0f;

    void SetDisplayWidget(bool active) override;

    bool IsArrowShowing() const;
    bool IsCaptionShowing() const;
    /// The card it starts from, and the customer it points at over the cat picker.
    Ref<Node> Origin() const { return _origin; }
    Ref<Node> Target() const { return _target; }

protected:
    void OnInjected() override;
    void Start() override;

private:
    void PointFromFurnitureStrip();
    void PointFromCatPicker();
    /// The angle, in degrees, that turns the picture's corner-to-corner diagonal onto the way to the target.
    float AngleToTarget() const;

    Ref<SpriteRenderer> _renderer;
    Ref<TextMesh> _textRenderer;
    Ref<Node> _origin;
    Ref<Node> _target;

    Inject<WorldManager> _worldManager;
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
    Inject<CatSelectionUIController> _catSelectionUIController;
    Inject<FurnitureModeUIController> _furnitureModeUIController;
};

}  // namespace Purrlane
