/*
 * Dresses a piece of furniture in its sprites and keeps an optional front sprite layered over the
 * main one. Awake finds the renderers, SetFurnitureSprite fills them, and Update reorders the
 * front when the draw order is marked dirty. Tints and resets go to both, so the halves match.
 */
#include "layout/furniture/furniture_animator.h"

#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "simulation/animation/animator_base.h"

namespace Purrlane {

REGISTER_COMPONENT(FurnitureAnimator);
REGISTER_COMPONENT(FurnitureRoot);

void FurnitureAnimator::Awake() {
    RendererBase::Awake();
    if (const Ref<Node> front = GetNode().FindInDepth("ForegroundRenderer")) {
        _foregroundRenderer = front->GetComponent<SpriteRenderer>();
        // The main sprite is the one that is not the front.
        for (const Ref<SpriteRenderer>& sprite : GetNode().GetComponentsInChildren<SpriteRenderer>(Include::Inactive)) {
            if (sprite != _foregroundRenderer) {
                _renderer = sprite;
                break;
            }
        }
    }
}

void FurnitureAnimator::SetFurnitureSprite(const FurnitureInfoData& data) {
    _renderer->SetSprite(_resourceManager->GetSpriteFromFurnitureID(data.ID));
    if (!_foregroundRenderer) return;
    // Passing null clears the front of a piece that does not use one, and Update then skips it.
    _foregroundRenderer->SetSprite(
        data.UsesForegroundRenderer ? _resourceManager->GetForegroundSpriteFromFurnitureID(data.ID) : nullptr);
}

void FurnitureAnimator::Update() {
    // Read before the base update, so the choice rests on the flag as it stood when the frame
    // began.
    const bool resort = _drawOrderDirty;
    RendererBase::Update();
    if (!resort || !_foregroundRenderer || !_foregroundRenderer->GetSprite()) return;
    // The front sorts by its own lower edge: a computed order of 40 becomes 42.
    const float bottom = _foregroundRenderer->Bounds().Min.y;
    _foregroundRenderer->SetSortingOrder(
        AnimatorBase::CalculateSortingOrderFromCoordinate({GetNode().Position().x, bottom}) + ForegroundOrderOffset);
}

void FurnitureAnimator::SetRendererTint(Color colour) {
    RendererBase::SetRendererTint(colour);
    if (_foregroundRenderer) _foregroundRenderer->SetColor(colour);
}

void FurnitureAnimator::ResetRendererTint() {
    RendererBase::ResetRendererTint();
    if (_foregroundRenderer) _foregroundRenderer->SetColor(Color::White());
}

}  // namespace Purrlane
