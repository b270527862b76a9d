#include "progression/hints/drag_hint.h"

#include <cmath>

#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "engine/tween/tween.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_mode_ui_behaviour.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "shell/app/world_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shell/ui/strips/scroll_rect_tab.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/picker/cat_selection_ui_behaviour.h"
#include "simulation/cats/picker/cat_selection_ui_controller.h"

namespace Purrlane {

REGISTER_COMPONENT(DragHint);

namespace {

/// The centre of a card's rectangle, in the world.
Vec2 CentreOf(const Node& card) {
    return card.WorldRect().Center();
}

/// A strip's cards lie under its card parent, or under its content where it names none.
Ref<Node> CardsOf(const ScrollRectContainer& strip, const Ref<Node>& cardParent) {
    return cardParent ? cardParent : strip.ContentHolder;
}

/// Degrees anticlockwise that turn `from` onto `to`.
float SignedAngle(Vec2 from, Vec2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    return std::atan2(cross, dot) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

void DragHint::Fields(Archive& archive) {
    HintBase::Fields(archive);
    archive("arrow", _renderer);
    archive("caption", _textRenderer);
}

void DragHint::OnInjected() {
    HintBase::OnInjected();
    if (!_renderer) _renderer = GetNode().GetComponentInChildren<SpriteRenderer>(Include::Inactive);
    if (!_textRenderer) _textRenderer = GetNode().GetComponentInChildren<TextMesh>(Include::Inactive);
    if (_renderer) _arrowPivot = _renderer->GetNode().Parent();
}

void DragHint::Start() {
    if (_textRenderer) _textRenderer->SetSortingLayer(CaptionLayer);
    // The arrow nudges toward where the card should go, so that it reads as "this way".
    if (_renderer) {
        const Ref<Node> picture = _renderer->GetNode();
        const Vec2 rest = picture->LocalPosition();
        Tween::LocalMove(picture, rest + NudgeOffset, NudgeSeconds)
            .Ease(Ease::InOutSine)
            .Loops(Tween::Forever, LoopType::Yoyo);
    }
}

// The strips scroll and settle and customers shift on their feet, so a showing arrow keeps to its card and target.
void DragHint::LateUpdate() {
    if (!IsArrowShowing()) return;
    if (_overFurnitureStrip) {
        PointFromFurnitureStrip();
        return;
    }
    if (!_origin || !_origin->IsActiveInHierarchy()) return;
    GetNode().SetPosition(CentreOf(*_origin));
    if (_pointsAtTarget && _target) PointArrow(AngleToTarget());
}

void DragHint::SetDisplayWidget(bool active) {
    HintBase::SetDisplayWidget(active);
    _overFurnitureStrip = false;
    if (!active) {
        SetPartsShown(false, false);
        return;
    }
    if (_itemSelectionScrollViewManager && _itemSelectionScrollViewManager->IsFurnitureScrollViewOpen()) {
        _overFurnitureStrip = true;
        PointFromFurnitureStrip();
    } else if (_catSelectionUIController && _catSelectionUIController->IsShowing) {
        PointFromCatPicker();
    }
}

void DragHint::PointFromFurnitureStrip() {
    const Ref<FurnitureModeUIBehaviour> strip =
        _furnitureModeUIController ? _furnitureModeUIController->Panel() : Ref<FurnitureModeUIBehaviour>();
    const Ref<FurnitureCard> card = strip ? strip->TutorialCard() : Ref<FurnitureCard>();
    if (!card) return;
    _pointsAtTarget = false;
    if (strip->IsCardInView(*card)) {
        _origin = card->GetNode();
        SetPartsShown(true, false);
        PointArrow(FurnitureArrowRotation);
        GetNode().SetPosition(CentreOf(*_origin));
        return;
    }
    // The card waits further along the strip: its tab brings it.
    const Ref<ScrollRectTab> tab = strip->TabHolding(card->ReferencedFurnitureData->FurnitureType);
    if (!tab) {
        SetPartsShown(false, false);
        return;
    }
    _origin = tab->GetNode();
    SetPartsShown(true, false);
    PointArrow(TabArrowRotation);
    const Rect rect = _origin->WorldRect();
    const Vec2 tip{rect.Center().x, rect.Max.y - rect.Height() * TabTipDepth};
    GetNode().SetPosition(tip + Vec2(0, ArrowTipDistance));
}

void DragHint::PointFromCatPicker() {
    for (const auto& customer : _worldManager->GetAllCustomersInWorld()) {
        const Ref<CustomerBehaviour> body = customer->Behaviour.As<CustomerBehaviour>();
        if (body && body->GetSelected()) _target = body->GetNode();
    }
    // The first card that shows: the strip puts the shown ones first. With none, there is nothing to drag.
    const Ref<CatSelectionUIBehaviour> strip = _catSelectionUIController->Strip();
    const Ref<Node> cards = strip ? CardsOf(*strip, strip->CardParent) : Ref<Node>();
    _origin = cards && cards->ChildCount() > 0 && cards->Child(0).IsActive() ? Ref<Node>(cards->Child(0)) : Ref<Node>();
    if (!_origin) {
        SetPartsShown(false, false);
        return;
    }
    SetPartsShown(true, AdoptedCats() <= 1 || (_textRenderer && _textRenderer->IsEnabled()));
    GetNode().SetPosition(CentreOf(*_origin));
    // With no customer picked the arrow points up into the room, as over the furniture strip.
    _pointsAtTarget = static_cast<bool>(_target);
    PointArrow(_target ? AngleToTarget() : FurnitureArrowRotation);
}

float DragHint::AngleToTarget() const {
    const Vec2 size = _renderer && _renderer->GetSprite() ? _renderer->LocalBounds().Size() : Vec2(1.0f);
    const Vec2 diagonal{-size.x, size.y};
    return SignedAngle(diagonal, _target->Position() - GetNode().Position());
}

void DragHint::PointArrow(float degrees) {
    if (_arrowPivot) _arrowPivot->SetRotation(degrees);
}

void DragHint::SetPartsShown(bool arrow, bool caption) {
    if (_renderer) _renderer->SetEnabled(arrow);
    if (_textRenderer) _textRenderer->SetEnabled(caption);
}

int DragHint::AdoptedCats() const {
    int adopted = 0;
    for (const auto& cat : _worldManager->GetAllCats()) adopted += cat->Level > 0 ? 1 : 0;
    return adopted;
}

bool DragHint::IsArrowShowing() const {
    return GetNode().IsActiveInHierarchy() && _renderer && _renderer->IsEnabled();
}

bool DragHint::IsCaptionShowing() const {
    return GetNode().IsActiveInHierarchy() && _textRenderer && _textRenderer->IsEnabled();
}

}  // namespace Purrlane
