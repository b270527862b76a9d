#pragma once

#include <numbers>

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
/// points straight up from the first card of the kind the tutorial asks for, and while that card is further along
/// the strip it points down at the tab that brings it. The arrow's picture points along its diagonal, up and to
/// the left, from the corner that stands on the card; the node above it turns it.
class DragHint : public HintBase {
public:
    /// The furniture strip's arrow turns this far from its picture's diagonal: straight up.
    static constexpr float FurnitureArrowRotation = -45.0f;
    /// Turned the other way, it points down at a tab.
    static constexpr float TabArrowRotation = FurnitureArrowRotation + 180.0f;
    /// From the corner that stands on the card to the arrow's tip, as the picture draws it: 1.22 along each axis.
    static constexpr float ArrowTipDistance = 1.22f * std::numbers::sqrt2_v<float>;
    /// How far into the tab, as a share of its height, the arrow's tip reaches.
    static constexpr float TabTipDepth = 0.1f;
    static constexpr const char* CaptionLayer = "Dragging";
    /// The arrow's nudge toward its target, along the picture's diagonal, and half its period.
    static constexpr Vec2 NudgeOffset{-0.08f, 0.08f};
    static constexpr float NudgeSeconds = 0.45f;

    void SetDisplayWidget(bool active) override;

    bool IsArrowShowing() const;
    bool IsCaptionShowing() const;
    /// The card it starts from (or the tab it points at), and the customer it points at over the cat picker.
    Ref<Node> Origin() const { return _origin; }
    Ref<Node> Target() const { return _target; }
    /// The arrow's turn, in degrees anticlockwise.
    float ArrowRotation() const { return _arrowPivot ? _arrowPivot->Rotation() : 0.0f; }

    void Fields(Archive& archive) override;

protected:
    void OnInjected() override;
    void Start() override;
    void LateUpdate() override;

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
    bool _pointsAtTarget = false;
    /// The strip scrolls under it, so it looks again every frame for the card or the tab.
    bool _overFurnitureStrip = false;

    Inject<WorldManager> _worldManager;
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
    Inject<CatSelectionUIController> _catSelectionUIController;
    Inject<FurnitureModeUIController> _furnitureModeUIController;
};

}  // namespace Purrlane
