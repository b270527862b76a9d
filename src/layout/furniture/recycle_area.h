#pragma once

#include "engine/input/pointer_event.h"
#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The bin at the corner of the furniture panel on which a carried piece is sold. It slides in while a placed piece
/// is dragged and grows while the finger is over it; a drop counts only once it has finished sliding in.
class RecycleArea : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void Fields(Archive& archive) override;

    void Show();
    void Hide(bool instant);
    bool IsPointInRecycleArea() const { return _isPointerOver && !_isHidden; }
    bool IsHidden() const { return _isHidden; }

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

private:
    void Awake() override;
    void SetCatchesTouches(bool catches);

    Vec2 _hiddenOffset{-120, 0};
    float _animationSpeed = 0.3f;
    float _scaleSpeed = 0.1f;
    float _highlightScale = 1.2f;
    Ref<Node> _recycleImage;
    /// The area that the finger enters, which takes no touches while the bin is away.
    Ref<Image> _boxCollider;
    bool _isPointerOver = false;
    bool _isHidden = true;
};

}  // namespace Purrlane
