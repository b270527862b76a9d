/*
 * Runs a piece of furniture through its life in the world: set-up from its record, selection,
 * dragging over the grid, and the drop that places, buys, sells or stores it. A drag frees the
 * blocked cells, snaps and tests the spot each time, and leaves the decision to OnEndDrag.
 * Purchases and sales finish later, in the answer handlers of their dialogues. PickedUp,
 * _firstDragFrame and _isRemoved carry the state between these calls, while the record keeps the
 * spot to return to. InitializeWithInstance has to run before Start, which reads the record and
 * the components found there.
 */
#include "layout/furniture/furniture_behaviour.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_animator.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "layout/furniture/recycle_area.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/navigation_obstacle.h"
#include "simulation/widgets/shadow_behaviour.h"

namespace Purrlane {

REGISTER_COMPONENT(FurnitureBehaviour);

namespace {

/// An entity this near the line x = 0 has not been placed yet.
constexpr float NotPlacedX = 0.01f;
/// How far below the tag's anchor a preview's price tag hangs.
constexpr float PriceTagLength = 0.5f;
constexpr float NeedMoreTokensLifetime = 2.5f;
constexpr float NeedMoreTokensDistance = 100;
/// A floor object's shadow lies this share of its height lower, under its foot rather than its middle.
constexpr float FloorObjectShadowDrop = 0.125f;

/// The kinds that block their cells: Normal, Wall, FloorObject and InteractiveFurniture. Rugs lie under everything.
bool IsObstacleType(FurnitureType type) {
    // Each bit stands for one enum value and is shifted down to the lowest place. A type of value
    // 2 gives 0x403, whose low bit is 1, so it blocks; value 1 gives 0x806 and does not. Values
    // must stay below 32, the width of the mask.
    constexpr unsigned ObstacleTypeMask = 0x100d;
    return (ObstacleTypeMask >> static_cast<unsigned>(type)) & 1u;
}

}  // namespace

Ref<FurnitureBehaviour> FurnitureBehaviour::Factory::Create(const std::shared_ptr<FurnitureInstance>& instance) {
    const Ref<FurnitureBehaviour> piece = Engine::Factory<FurnitureBehaviour>::Create();
    piece->InitializeWithInstance(instance);
    return piece;
}

// The record is linked first, because Data() is dereferenced further down without a null check.
// Inactive children are searched too, so the animator is found even while its node is hidden.
void FurnitureBehaviour::InitializeWithInstance(const std::shared_ptr<FurnitureInstance>& instance) {
    instance->SetBehaviour(*this);
    _animator = GetNode().GetComponentInChildren<FurnitureAnimator>(Include::Inactive);
    AI = _container->New<FurnitureAI>();
    AI->Behaviour = *this;
    AI->Animator = Ref<IRenderer>(_animator.Get(), _animator.Id());
    NavigationObstacle = GetNode().GetComponent<Purrlane::NavigationObstacle>();
    SnapToGrid = GetNode().GetComponent<Purrlane::SnapToGrid>();
    _collider = GetNode().GetComponent<BoxCollider>();
    if (const Ref<Node> frame = GetNode().Find("SelectionSprite"))
        _selectionSprite = frame->GetComponent<SpriteRenderer>();
    if (const Ref<Node> mark = GetNode().Find("RemoveSprite")) _removeSprite = mark->GetComponent<SpriteRenderer>();
    SetSelectionEffectVisible(false);
    SetRemoveEffectVisible(false);
    // Only furniture that offers an interaction gets interaction points.
    if (Data()->InteractionTag != FurnitureInteractionType::None) _interactionFactory->Create(instance);
}

// The cast is unchecked: ItemInstance must hold a FurnitureInstance. An empty pointer stays empty.
std::shared_ptr<FurnitureInstance> FurnitureBehaviour::Instance() const {
    return std::static_pointer_cast<FurnitureInstance>(ItemInstance);
}

// Null as long as no record is linked; most callers here dereference the result directly and rely
// on the link.
std::shared_ptr<FurnitureInfoData> FurnitureBehaviour::Data() const {
    return ItemInstance ? ItemInstance->DataAs<FurnitureInfoData>() : nullptr;
}

// Start and resources.

void FurnitureBehaviour::Start() {
    BehaviourBase::Start();
    LoadResource();
    // Has to follow LoadResource, which puts both sprites of a floor object on one layer; this
    // call moves the front to its own and gives walls theirs.
    UpdateSortingLayer(*Data());
}

// A preview that goes by any way takes its price tag with it.
void FurnitureBehaviour::OnDestroy() {
    DestroyPriceTag();
    BehaviourBase::OnDestroy();
}

// The order matters: the sprite gives the height that GenerateHitbox needs, the hitbox gives the
// size of the selection frame, and the shadow must exist before MoveShadow can lower it.
void FurnitureBehaviour::LoadResource() {
    const FurnitureInfoData& data = *Data();
    _animator->SetFurnitureSprite(data);
    GenerateHitbox();
    ResizeSelectionBox();
    // A post lets the café send a cat scratching for a moment of attention.
    if (data.InteractionTag == FurnitureInteractionType::CatScratch) GetNode().Tag = "Scratch_Post";
    if (data.FurnitureType != FurnitureType::Wall) {
        if (data.FurnitureType == FurnitureType::Rug) {
            SetAnimatorSortingLayer("Rug");
        } else if (data.InteractionTag != FurnitureInteractionType::CatScratch) {
            // Walls, rugs and scratching posts go without a shadow.
            GenerateShadow();
        }
        if (data.FurnitureType == FurnitureType::FloorObject) {
            SetAnimatorSortingLayer("FloorObject");
            MoveShadow();
        }
    }
    // A piece still in the player's hand must not block cells; its drop does that later.
    if (!PickedUp) RefreshFurnitureNavigation(true);
}

// Sizes the obstacle and the collider from the grid cells, with a margin of 0.1, then lifts the
// sprite so that its lower edge lies a quarter cell above the bottom of the box. With cells of
// 0.5, a 2 by 1 piece gets a box of 1.1 by 0.6; a sprite 2 high is raised by 1 - 0.3 + 0.125 =
// 0.825.
void FurnitureBehaviour::GenerateHitbox() {
    const FurnitureInfoData& data = *Data();
    const float cellSize = _navigationManager->GetCellSize();
    const Vec2 hitbox{cellSize * static_cast<float>(data.GridSizeX) + 0.1f,
                      cellSize * static_cast<float>(data.GridSizeY) + 0.1f};
    if (NavigationObstacle) NavigationObstacle->SetHitboxSize(hitbox);
    if (_collider) _collider->Size = hitbox;
    const float rendererHeight = _animator->GetRendererSize().y;
    _rendererOffset = {0, rendererHeight / 2 - hitbox.y / 2 + cellSize / 4};
    _animator->SetAnimatorOffset(_rendererOffset);
}

void FurnitureBehaviour::ResizeSelectionBox() {
    if (_selectionSprite && _collider) _selectionSprite->Size = _collider->Size + SelectionBoxMargin;
}

// Moves the shadow relative to where it is, so a second call would lower it again. A sprite 2 high
// drops it by 0.25.
void FurnitureBehaviour::MoveShadow() {
    if (!_shadow) return;
    const Vec2 at = _shadow->GetNode().LocalPosition();
    _shadow->GetNode().SetLocalPosition({at.x, at.y - FloorObjectShadowDrop * _animator->GetRendererSize().y});
}

// Restores the resting layer of the type, which also undoes the raised layer used during a drag.
void FurnitureBehaviour::UpdateSortingLayer(const FurnitureInfoData& data) {
    switch (data.FurnitureType) {
        case FurnitureType::FloorObject:
            SetAnimatorSortingLayer("FloorObject");
            // The body stays on the floor object layer while its front joins the default one, so
            // the two are sorted on different layers.
            if (data.UsesForegroundRenderer && _animator->ForegroundRenderer()) {
                _animator->ForegroundRenderer()->SetSortingLayer("Default");
            }
            break;
        case FurnitureType::Rug:
        case FurnitureType::Wall: SetAnimatorSortingLayer("Rug"); break;
        default: SetAnimatorSortingLayer("Default");
    }
    MarkForResort();
}

void FurnitureBehaviour::SetAnimatorSortingLayer(const std::string& layer) {
    _animator->SetSortingLayer(layer);
    if (_animator->ForegroundRenderer()) _animator->ForegroundRenderer()->SetSortingLayer(layer);
}

void FurnitureBehaviour::MarkForResort() {
    if (_animator) _animator->SetDrawOrderDirty();
}

void FurnitureBehaviour::UnloadResource() {
    if (_animator) _animator->UnsetRendererSprite();
}

// Visibility.

void FurnitureBehaviour::UpdateRenderersAndColliders() {
    const Vec2 position = GetNode().Position();
    // Visibility is left as it is for an unplaced piece; x = 0.005 returns here, x = 0.02 goes on
    // to the map check.
    if (std::abs(position.x) < NotPlacedX) return;
    // Unlike the other entities, furniture stays in sight in furniture mode; the manager sees to its collider.
    SetRenderersActive(MapContextManager::GetMapIDForPosition(position) == _mapContextManager->CurrentMapContext());
}

void FurnitureBehaviour::SetRenderersActive(bool active) {
    if (_animator) _animator->GetNode().SetActive(active);
    SetShadowVisible(active);
}

void FurnitureBehaviour::SetColliderActive(bool active) {  // NOLINT(bugprone-virtual-near-miss): see the header
    if (_collider) _collider->SetEnabled(active);
}

void FurnitureBehaviour::SetSelectionEffectVisible(bool visible) {
    if (_selectionSprite) _selectionSprite->GetNode().SetActive(visible);
}

void FurnitureBehaviour::SetRemoveEffectVisible(bool visible) {
    if (_removeSprite) _removeSprite->GetNode().SetActive(visible);
}

// The grid.

void FurnitureBehaviour::RefreshFurnitureNavigation(bool on) {
    // Types that do not block are filtered here, so callers may switch any piece on or off without
    // checking its type.
    if (NavigationObstacle && IsObstacleType(Data()->FurnitureType)) NavigationObstacle->SetObstacleActive(on);
}

void FurnitureBehaviour::RefreshNavigationStatusForLoadedFurniture() {
    if (!PickedUp) RefreshFurnitureNavigation(true);
}

// Tests the spot where the node stands now, so the piece has to be moved and snapped first. The
// node must have a NavigationObstacle.
bool FurnitureBehaviour::IsInPlacablePosition() {
    return NavigationObstacle->CanCreateActiveObstacleAtCurrentLocation(Data()->FurnitureType);
}

bool FurnitureBehaviour::IsInRemoveArea(const PointerEvent& event) const {
    // On a screen 1000 high, a pointer at 120 gives 0.12 and counts as inside; one at 200 gives
    // 0.2 and does not.
    return event.Position.y / Screen::Size().y < RemovalZone;
}

void FurnitureBehaviour::ShowGridForThisFurniture() {
    _navigationManager->SetGridVisible(
        true, Data()->FurnitureType == FurnitureType::Wall ? FurnitureArea::Wall : FurnitureArea::Floor);
}

void FurnitureBehaviour::JumpToPoint(float x, float y, bool smooth) {
    GetNode().SetPosition({x, y});
    // The sprites sort by where they stand, so a move needs a fresh sort.
    MarkForResort();
}

void FurnitureBehaviour::SnapToOldPosition() {
    const auto instance = Instance();
    JumpToPoint(instance->preDraggingPositionX, instance->preDraggingPositionY, false);
}

// Selection.

bool FurnitureBehaviour::IsSelectedObject() const {
    // The cast only serves to build a reference for the comparison; the node is not changed.
    return Input::Selected() == Ref<Node>(const_cast<Node&>(GetNode()));
}

void FurnitureBehaviour::OnTapEnd(PointerEvent& event) {
    // A touch that turned into a drag does not select, so panning across a piece leaves the
    // selection alone.
    if (event.IsDragging || !_furnitureManager->IsFurnitureModeActiveOrUIStillShowing()) return;
    Input::Select(GetNode());
}

void FurnitureBehaviour::OnSelect(PointerEvent&) {
    IsSelected = true;
    ResizeSelectionBox();
    SetSelectionEffectVisible(true);
    const Vec2 position = GetNode().Position();
    // Remembers the spot as the one to return to. HasPreDragPosition is not set here, so a piece
    // that was never validly dropped is not sent back to it.
    Instance()->preDraggingPositionX = position.x;
    Instance()->preDraggingPositionY = position.y;
    OnSelected.Raise({Instance(), false, nullptr});
}

void FurnitureBehaviour::OnDeselect(PointerEvent&) {
    IsSelected = false;
    SetSelectionEffectVisible(false);
    OnDeselected.Raise({Instance(), false, nullptr});
}

// Dragging.

void FurnitureBehaviour::PickUp(PointerEvent& event, Ref<ScrollRectCard>) {
    // Selected before the drag is handed over, because OnDrag passes the events of an unselected
    // piece to the camera.
    Input::Select(GetNode());
    PickedUp = true;
    GetNode().SetPosition(event.WorldPosition());
    event.DragTarget = GetNode();
    SnapToGrid->Snap(Data()->GridSizeX, Data()->GridSizeY);
    OnPickedUp.Raise({Instance(), false, nullptr});
}

void FurnitureBehaviour::OnBeginDrag(PointerEvent& event) {
    // Dragging across an unselected piece moves the view instead of the furniture.
    if (!IsSelectedObject()) return SwitchInputToCameraPanner(event);
    if (!_furnitureManager->IsFurnitureModeActiveOrUIStillShowing()) return;
    PickedUp = true;
    OnPickedUp.Raise({Instance(), false, nullptr});
}

// Runs for every movement of the finger. The first frame of a drag lifts the piece off the grid;
// each frame then moves it, snaps it and shows by tint and mark what a drop would do.
void FurnitureBehaviour::OnDrag(PointerEvent& event) {
    if (!IsSelectedObject()) return SwitchInputToCameraPanner(event);
    if (!_furnitureManager->IsFurnitureModeActiveOrUIStillShowing()) return;
    const auto instance = Instance();
    // The exchange clears the flag on the first drag whether or not a tag is made, so a piece gets
    // at most one tag in its life.
    if (std::exchange(_firstDragPreviewCheck, false) && instance->IsPurchasePreview && !_priceTag) CreatePriceTag();
    if (_firstDragFrame) {
        if (!instance->IsPurchasePreview) {
            _furnitureManager->ShowRecycleArea(true);
            // Above the panel, which it may pass over on its way to the recycle area.
            SetAnimatorSortingLayer("UIFrontEffects");
        }
        // The old cells are given up while the piece is carried; a valid drop, a purchase or
        // SnapBack claims cells again.
        RefreshFurnitureNavigation(false);
        // The drag stays with the piece; its box must not hide the bin or the strip from the finger.
        SetColliderActive(false);
    }
    instance->IsPlaced = false;
    _firstDragFrame = false;
    SetShadowVisible(false);

    GetNode().SetPosition(event.WorldPosition());
    MarkForResort();
    // Over the recycle area the piece follows the finger freely: returning here skips the snap and
    // the placement tints.
    if (IsRecycleAreaUnderPointer(event)) {
        SetRemoveEffectVisible(false);
        _animator->ResetRendererTint();
        return;
    }
    // Snapping comes before the test, which looks at the cells under the snapped position.
    SnapToGrid->Snap(Data()->GridSizeX, Data()->GridSizeY);
    if (IsInPlacablePosition()) {
        SetRemoveEffectVisible(false);
        _animator->ResetRendererTint();
    } else if (IsInRemoveArea(event)) {
        SetRemoveEffectVisible(true);
        _animator->SetRendererTint(RemoveZoneTint);
    } else {
        SetRemoveEffectVisible(false);
        _animator->SetRendererTint(InvalidPlacementTint);
    }
}

// Settles the drop. The tests are taken first, then the drag's visual changes are undone, and last
// one branch decides what becomes of the piece.
void FurnitureBehaviour::OnEndDrag(PointerEvent& event) {
    if (!IsSelectedObject() || !_furnitureManager->IsFurnitureModeActiveOrUIStillShowing()) {
        // Armed again even when the drop is ignored, or the next drag would skip its first-frame
        // steps.
        _firstDragFrame = true;
        return;
    }
    const auto instance = Instance();
    const FurnitureInfoData& data = *Data();
    const bool affordable = _furnitureManager->CanAffordFurnitureFromData(Data());
    const bool placeable = IsInPlacablePosition();
    const bool preview = instance->IsPurchasePreview;
    // Money matters only for a preview: an owned piece on free cells is valid even with no tokens
    // left, while an unaffordable preview is not.
    const bool valid = placeable && (affordable || !preview);

    UpdateSortingLayer(data);
    SetColliderActive(true);
    if (preview) {
        if (placeable && !affordable) ShowNeedMoreTokens();
        DestroyPriceTag();
    }
    const bool overRecycle = IsRecycleAreaUnderPointer(event);
    // A piece on bad cells stays marked as picked up until SnapBack or its removal deals with it.
    if (placeable) {
        SetShadowVisible(true);
        PickedUp = false;
    }
    SetRemoveEffectVisible(false);

    // The first match wins: the recycle area goes before the strip, and both go before a valid
    // cell.
    if (overRecycle) {
        ShowRecycleDialogue();
    } else if (IsInRemoveArea(event)) {  // NOLINT(bugprone-branch-clone): as the last branch, for another reason
        RemoveFurniture(false);
    } else if (valid) {
        // This drop becomes the spot that later failed drags return to.
        instance->HasPreDragPosition = true;
        instance->IsPlaced = true;
        const Vec2 position = GetNode().Position();
        instance->preDraggingPositionX = position.x;
        instance->preDraggingPositionY = position.y;
        if (preview) {
            // A preview does not block its cells yet; that waits until the purchase is accepted.
            ShowPurchaseDialogue();
        } else {
            RefreshFurnitureNavigation(true);
            if (_audioManager) _audioManager->PlaySFX(AudioEvent::DropCustomisation);
        }
    } else if (instance->HasPreDragPosition) {
        SnapBack();
        if (_audioManager) _audioManager->PlaySFX(AudioEvent::DropCustomisation);
    } else {
        // With no earlier spot to return to, such as for a preview the player cannot afford, the
        // piece leaves the world.
        RemoveFurniture(false);
    }

    _furnitureManager->ShowRecycleArea(false);
    // Raised after refused drops too, so listeners must look at the flag. The local pointer keeps
    // the record alive even if the piece was just removed.
    OnPlaced.Raise({instance, valid, nullptr});
    _firstDragFrame = true;
}

bool FurnitureBehaviour::IsRecycleAreaUnderPointer(const PointerEvent&) const {
    // While the panel is hidden or not bound, no drop can count as recycling.
    if (!_furnitureModeUIController || !_furnitureModeUIController->IsShowing) return false;
    const Ref<RecycleArea> area = _furnitureModeUIController->GetRecycleArea();
    return area && area->IsPointInRecycleArea();
}

// The position is restored before the obstacle is switched on, so that the old cells are blocked
// and not those under the failed drop.
void FurnitureBehaviour::SnapBack() {
    SnapToOldPosition();
    _animator->ResetRendererTint();
    SetShadowVisible(true);
    RefreshFurnitureNavigation(true);
    Instance()->IsPlaced = true;
    PickedUp = false;
}

// The price tag.

void FurnitureBehaviour::CreatePriceTag() {
    const Vec2 size = _animator->GetRendererSize();
    _priceTag = _priceTagFactory->Create();
    _priceTag->SetText(Format("{0}", Data()->Cost));
    // Measured from the sprite's middle: for a sprite 2 wide and 1 high the anchor is (-0.9, 0.4),
    // shifted by the same offset as the sprite.
    _priceTag->SetTarget(GetNode(), Vec2{EdgeTagMargin.x - size.x / 2, size.y / 2 + EdgeTagMargin.y} + _rendererOffset,
                         PriceTagLength);
}

// May be called repeatedly: the reference is emptied at the end, and an empty one returns at once.
// The tag lets go of the piece before it is destroyed.
void FurnitureBehaviour::DestroyPriceTag() {
    if (!_priceTag) return;
    _priceTag->SetTarget({}, {}, 0);
    Destroy(Ref<Node>(_priceTag->GetNode()));
    _priceTag = {};
}

void FurnitureBehaviour::ShowNeedMoreTokens() {
    if (!_floatyTextFactory) return;
    _floatyTextFactory->Create(TOOLTIP_NEED_MORE_TOKENS, GetNode().Position(), NeedMoreTokensLifetime, {}, true,
                               NeedMoreTokensDistance);
}

// The dialogues.

void FurnitureBehaviour::ShowPurchaseDialogue() {
    const FurnitureInfoData& data = *Data();
    _modalDialogueManager->CreateNotificationDialogue(
        "DIALOGUE_PURCHASE_FURNITURE_TITLE",
        Format(_localizationManager->GetString("DIALOGUE_PURCHASE_FURNITURE_DESCRIPTION"),
               _localizationManager->GetString(data.Name), data.Cost),
        true, {this, &FurnitureBehaviour::HandlePurchaseAnswer}, "",
        Rect::FromCenter(GetNode().Position() + _rendererOffset, _animator->GetRendererSize()),
        _resourceManager ? _resourceManager->GetPreviewOrDefaultSpriteFromFurnitureID(data.ID) : nullptr);
}

void FurnitureBehaviour::HandlePurchaseAnswer(bool accepted) {
    // The piece may have left the world while the question was open, and must not be bought then.
    if (_isRemoved) return;
    if (!accepted) return RemoveFurniture(false);
    const auto instance = Instance();
    // Cleared before buying, so from here on the piece is treated as owned.
    instance->IsPurchasePreview = false;
    _furnitureManager->BuyFurniture(instance);
    RefreshFurnitureNavigation(true);
    if (_audioManager) _audioManager->PlaySFX(AudioEvent::DropCustomisation);
}

// The question names half the price as the return, so a piece costing 80 shows 40.
void FurnitureBehaviour::ShowRecycleDialogue() {
    const FurnitureInfoData& data = *Data();
    _modalDialogueManager->CreateNotificationDialogue(
        "DIALOGUE_RECYCLE_FURNITURE_TITLE",
        Format(_localizationManager->GetString("DIALOGUE_RECYCLE_FURNITURE_DESCRIPTION"),
               _localizationManager->GetString(data.Name), data.Cost / 2),
        true, {this, &FurnitureBehaviour::HandleRecycleAnswer});
}

void FurnitureBehaviour::HandleRecycleAnswer(bool accepted) {
    // A pause while the question was open may have put the piece away already: it must not be paid for or stored twice.
    if (_isRemoved) return;
    if (accepted) {
        if (_audioManager) _audioManager->PlaySFX(AudioEvent::RecycleFurniture);
        RemoveFurniture(true);
    } else if (Instance()->HasPreDragPosition) {
        // A refused sale returns the piece to its last valid spot, since it was dropped over the
        // panel.
        SnapBack();
    } else {
        RemoveFurniture(false);
    }
}

// Leaving the world.

void FurnitureBehaviour::RemoveFurniture(bool recycle) {
    // Only the first call gets through; later ones, from a late answer or a cancelled drag, do
    // nothing.
    if (std::exchange(_isRemoved, true)) return;
    Instance()->HasPreDragPosition = false;
    if (IsSelectedObject()) Input::Select({});
    // A piece that leaves the world leaves no obstacle behind.
    if (NavigationObstacle) RefreshFurnitureNavigation(false);
    // Comes last, when selection and cells are already released and the manager can take over the
    // record.
    _furnitureManager->RemoveFurniture(Instance(), recycle);
}

// Ends a drag that gets no regular drop. It does nothing unless the piece is in hand, so it can be
// called on any piece.
void FurnitureBehaviour::CancelFurnitureDrag() {
    if (!PickedUp || _isRemoved) return;
    if (IsSelectedObject()) Input::Select({});
    const auto instance = Instance();
    if (instance->IsPurchasePreview) {
        DestroyPriceTag();
        instance->HasPreDragPosition = false;
        instance->IsPlaced = false;
        PickedUp = false;
        RemoveFurniture(false);
    } else if (instance->HasPreDragPosition) {
        SnapBack();
        // SnapBack leaves the layer alone, so the raised one from the drag is reset here.
        UpdateSortingLayer(*Data());
    } else {
        RemoveFurniture(false);
    }
    SetRemoveEffectVisible(false);
    // The drag switched the collider off; it returns only if furniture mode is still active.
    SetColliderActive(_furnitureManager->IsFurnitureModeActive());
    _furnitureManager->ShowRecycleArea(false);
}

}  // namespace Purrlane
