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
/// points straight up from the first piece. The arrow's picture points along its diagonal, up and to the left; the
/// node above it turns it.
class DragHint : public HintBase {
public:
    /// The furniture strip's arrow turns this far from its picture's diagonal: straight up.
    static constexpr float FurnitureArrowRotation = -45.0f;
    static constexpr const char* CaptionLayer = "Dragging";
    /// The arrow's nudge toward its target, along the picture's diagonal, and half its period.
    static constexpr Vec2 NudgeOffset{-0.08f, 0.08f};
    static constexpr float NudgeSeconds = 0.45f;

    void SetDisplayWidget(bool active) override;

    bool IsArrowShowing() const;
    bool IsCaptionShowing() const;
    /// The card it starts from, and the customer it points at over the cat picker.
    Ref<Node> Origin() const { return _origin; }
    Ref<Node> Target() const { return _target; }
    /// The arrow's turn, in degrees anticlockwise.
    float ArrowRotation() const { return _arrowPivot ? _arrowPivot->Rotation() : 0.0f; }

    void Fields(Archive& archive) override;

protected:
    void OnInjected() override;
    void Start() override;

private:
    void PointFromFurnitureStrip();
    void PointFromCatPicker();
    /// The turn that lays the picture's diagonal onto the way to the target.
    float AngleToTarget() const;
    void PointArrow(float degrees);
    void SetPartsShown(bool arrow, bool caption);
    int AdoptedCats() const;

    Ref<SpriteRenderer> _renderer;
    Ref<TextMesh> _textRenderer;
    Ref<Node> _arrowPivot;
    Ref<Node> _origin;
    Ref<Node> _target;

    Inject<WorldManager> _worldManager;
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
    Inject<CatSelectionUIController> _catSelectionUIController;
    Inject<FurnitureModeUIController> _furnitureModeUIController;
};

}  // namespace Purrlane
