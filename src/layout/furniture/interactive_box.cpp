/*
 * Splits the box's skeleton into a back and a front part and keeps both sorted around the cat.
 * Start launches the split, which finishes a frame later; the base's per-frame update calls
 * SortSkeleton, which works before and after it. A visit runs as a routine that plays cat and box
 * together, waits for StopCatInteraction to lower the shared flag, then restores the cat's shadow.
 */
#include "layout/furniture/interactive_box.h"

#include "engine/core/log.h"
#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_manager.h"
#include "simulation/animation/animator_base.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

REGISTER_COMPONENT(InteractiveBox);
REGISTER_COMPONENT(InteractiveToyBox);

void InteractiveBox::Start() {
    // The base start comes first because it looks up the interaction point; MoveInteractionPoint
    // does nothing without one.
    InteractiveFurnitureAnimatorBase::Start();
    MoveInteractionPoint(_interactionPointOffset);
    StartRoutine(SetupRendererSeparators());
}

Routine InteractiveBox::SetupRendererSeparators() {
    co_await NextFrame();
    const auto data = SkeletonView ? SkeletonView->Data() : nullptr;
    const int slot = data ? data->SlotIndex(SeparatorSlot) : RigPose::None;
    if (slot == RigPose::None) {
        Log::Warning("The rig of {0} has no slot \"{1}\" to split at", GetNode().Path(), SeparatorSlot);
        co_return;
    }
    // Group is an index into the rig's groups, and the back is the group just before it. With the
    // slot in group 1, Groups[0] becomes the back and Groups[1] the front; group 0 would leave no
    // index for a back.
    const int front = data->Slots[slot].Group;
    if (front == 0) {
        Log::Warning("The rig of {0} has nothing behind \"{1}\"", GetNode().Path(), SeparatorSlot);
        co_return;
    }
    const int base = _animationRenderer ? _animationRenderer->SortingOrder() : 0;
    _baseRenderer = AddPart(data->Groups[front - 1], base);
    _frontSideRenderer = AddPart(data->Groups[front], base + frontPanelOffset);
}

Ref<Renderer> InteractiveBox::AddPart(const std::string& group, int sortingOrder) {
    const Ref<Node> node = Node::Create(group, SkeletonView->GetNode());
    const Ref<RigPart> part = node->AddComponent<RigPart>();
    part->SetSortingLayer(SkeletonView->SortingLayer());
    part->SetSortingOrder(sortingOrder);
    return part;
}

void InteractiveBox::SortSkeleton() {
    const Ref<Purrlane::FurnitureBehaviour> piece = FurnitureBehaviour();
    // If the piece stands at order 120, the back draws at 120 and the front panel at 125, which
    // leaves room for the cat at 121.
    const int base = CalculateSortingOrderFromCoordinate((piece ? piece->GetNode() : GetNode()).Position());
    // Until the split, the skeleton draws the whole box at the back's place.
    if (_animationRenderer) _animationRenderer->SetSortingOrder(base);
    if (_baseRenderer) _baseRenderer->SetSortingOrder(base);
    if (_frontSideRenderer) _frontSideRenderer->SetSortingOrder(base + frontPanelOffset);
}

Routine InteractiveBox::RunCatInteraction(std::shared_ptr<CatInstance> cat) {
    const Ref<BehaviourBase> body = BodyOf(cat);
    if (const Ref<CatAI> mind = MindOf(cat)) {
        mind->SetAnimation(HopIn, false);
        mind->QueueAnimation(SitIn);
    }
    if (const Ref<AnimatorBase> renderer = CatRendererOf(cat)) {
        renderer->ReferenceBehaviour = FurnitureBehaviour();
        renderer->OffsetSortingOrder(CatSortingOffset);
        renderer->SetFaceLeft(true);
    }
    if (body) body->SetShadowVisible(false);
    PlayOnPiece(HopIn, false);
    if (SkeletonView && SkeletonView->Data()) SkeletonView->Queue(SitIn, true);

    co_await WaitWhileInteracting();

    // The body is looked up again because the cat may have lost it during the wait. While
    // furniture mode or its panel is still up, the shadow stays hidden.
    if (const Ref<BehaviourBase> stillThere = BodyOf(cat)) {
        if (!_furnitureManager || !_furnitureManager->IsFurnitureModeActiveOrUIStillShowing()) {
            stillThere->SetShadowVisible(true);
        }
    }
    PlayOnPiece(HopIn, false);
}

void InteractiveBox::StopCatInteraction() {
    // This lowers the flag; the visit's routine notices on a later frame and then plays its
    // closing HopIn over the loop started here.
    InteractiveFurnitureAnimatorBase::StopCatInteraction();
    PlayOnPiece(SitIn, true);
}

}  // namespace Purrlane
