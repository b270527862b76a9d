#include "simulation/animation/renderer_base.h"

#include "engine/render/sprite.h"
#include "simulation/animation/animator_base.h"

namespace Purrlane {

REGISTER_COMPONENT(RendererBase);

void RendererBase::Awake() {
    _renderer = GetNode().GetComponentInChildren<SpriteRenderer>(Include::Inactive);
}

void RendererBase::SetResourcePath(const std::string& path) {
    _renderer->SetSprite(Sprite::Find(path));
}

Vec2 RendererBase::GetRendererSize() const {
    return _renderer->Bounds().Size();
}

void RendererBase::SetRendererTint(Color colour) {
    _renderer->SetColor(colour);
}

void RendererBase::ResetRendererTint() {
    _renderer->SetColor(Color::White());
}

void RendererBase::SetSortingLayer(const std::string& sortingLayer) {
    _renderer->SetSortingLayer(sortingLayer);
}

void RendererBase::SetAnimatorOffset(Vec2 offset) {
    GetNode().SetLocalPosition(offset);
}

void RendererBase::UnsetRendererSprite() {
    if (_renderer) _renderer->SetSprite(nullptr);
}

void RendererBase::Update() {
    if (!std::exchange(_drawOrderDirty, false) || !_renderer) return;
    // By the bottom edge, so that a tall piece sorts where it stands. That is the centre less half the height for a
    // centred sprite; the café's art has its pivot at the front edge, so the edge is read from the bounds.
    const float bottom = _renderer->Bounds().Min.y;
    _renderer->SetSortingOrder(AnimatorBase::CalculateSortingOrderFromCoordinate({GetNode().Position().x, bottom}));
}

}  // namespace Purrlane
