/*
 * Builds and drives a toy's skeleton and runs the cat's visits. Setup stores the instance, loads
 * the rig, sets the still sprite and does the shared start-up, which Start then repeats. A visit
 * is a routine governed by IsInteractingWithCat: starting raises the flag, stopping lowers it, and
 * the routine polls it once a frame. Derived kinds override the routine, the sorting or the skin
 * name and build on the helpers at the end.
 */
#include "layout/furniture/interactive_furniture_animator.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_animator.h"
#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/furniture_manager.h"
#include "simulation/animation/animator_base.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

REGISTER_COMPONENT(InteractiveFurnitureAnimatorBase);

// Forwards to the animators' own formula so that toys and cats are ordered on one scale.
int InteractiveFurnitureAnimatorBase::CalculateSortingOrderFromCoordinate(Vec2 position) {
    return AnimatorBase::CalculateSortingOrderFromCoordinate(position);
}

void InteractiveFurnitureAnimatorBase::Setup(std::shared_ptr<FurnitureInstance> instance,
                                             Ref<ResourceManager> resourceManager,
                                             Ref<FurnitureManager> furnitureManager) {
    Instance = std::move(instance);
    _resourceManager = resourceManager;
    _furnitureManager = furnitureManager;
    // The order matters: SkeletonSetup reads Instance for the rig and skin, and RunBaseStartUp
    // dereferences BasicFurnitureAnimator, so both must be set by then.
    SkeletonSetup();
    BasicFurnitureAnimator = GetNode().GetComponentInChildren<FurnitureAnimator>(Include::Inactive);
    BasicFurnitureAnimator->Renderer()->SetSprite(_resourceManager->GetSpriteFromFurnitureID(Instance->ItemID));
    RunBaseStartUp();
}

void InteractiveFurnitureAnimatorBase::SkeletonSetup() {
    const Ref<Node> skeleton = GetNode().Find(SkeletonPath);
    // A missing skeleton node is a broken template and throws, while a missing rig is merely
    // logged: the piece then lives on without animations, as PlayOnPiece checks for data.
    if (!skeleton) throw std::logic_error(GetNode().Path() + " has no " + SkeletonPath);
    SkeletonView = skeleton->GetComponent<Rig>();
    const auto data = ResourceManager::GetInteractiveFurnitureSkeletonDataAsset(Instance->ItemID);
    if (!data) Log::Warning("Furniture {0} has no rig of a toy; it stands still", Instance->ItemID);
    SkeletonView->SetData(data);
    // The skin is chosen after the data is set, since a skin name has meaning only within a rig.
    if (data) SkeletonView->SetSkin(FindInitialSkinName());
    _animationRenderer = GetNode().GetComponentInChildren<Rig>(Include::Inactive);
}

void InteractiveFurnitureAnimatorBase::RunBaseStartUp() {
    FurnitureInteraction = GetNode().GetComponentInChildren<Purrlane::FurnitureInteraction>(Include::Inactive);
    const auto data = Instance->DataAs<FurnitureInfoData>();
    BasicFurnitureAnimator->GetNode().SetLocalPosition({data->RendererOffsetX, data->RendererOffsetY});
    // This method runs more than once, and exchange returns the old flag while setting it, so the
    // second run does not subscribe again. Without a manager the flag stays false, and a later run
    // can still subscribe.
    if (_furnitureManager && !std::exchange(_listensToFurnitureMode, true)) {
        _furnitureManager->OnFurnitureModeSet.Subscribe(this,
                                                        &InteractiveFurnitureAnimatorBase::HandleFurnitureModeSet);
    }
    const Ref<Purrlane::FurnitureBehaviour> piece = FurnitureBehaviour();
    // The still front is hidden unless the piece is being carried. The check matters on the repeat
    // from Start, when a piece may already be in the player's hand and must keep its still.
    if ((!piece || !piece->PickedUp) && BasicFurnitureAnimator->ForegroundRenderer()) {
        BasicFurnitureAnimator->ForegroundRenderer()->SetEnabled(false);
    }
}

void InteractiveFurnitureAnimatorBase::Start() {
    RendererBase::Start();
    // Without an instance there is no data to place the sprite by, so an animator that was never
    // set up skips the shared step.
    if (Instance) RunBaseStartUp();
}

void InteractiveFurnitureAnimatorBase::Update() {
    RendererBase::Update();
    SortSkeleton();
}

void InteractiveFurnitureAnimatorBase::SortSkeleton() {
    if (_animationRenderer)
        _animationRenderer->SetSortingOrder(CalculateSortingOrderFromCoordinate(GetNode().Position()));
}

Ref<Purrlane::FurnitureBehaviour> InteractiveFurnitureAnimatorBase::FurnitureBehaviour() const {
    return Instance && Instance->Behaviour ? Instance->Behaviour.As<Purrlane::FurnitureBehaviour>()
                                           : Ref<Purrlane::FurnitureBehaviour>();
}

// A visit.

void InteractiveFurnitureAnimatorBase::StartCatInteraction(const std::shared_ptr<CatInstance>& cat) {
    // The flag must be up before the routine starts, or WaitWhileInteracting would find it down
    // and the visit would end at once.
    IsInteractingWithCat = true;
    StartRoutine(RunCatInteraction(cat));
}

void InteractiveFurnitureAnimatorBase::StopCatInteraction() {
    // Nothing is cancelled here: the routine leaves its wait when it next checks the flag, and can
    // then do its closing steps.
    IsInteractingWithCat = false;
}

Routine InteractiveFurnitureAnimatorBase::RunCatInteraction(std::shared_ptr<CatInstance>) {
    co_await WaitWhileInteracting();
}

Routine InteractiveFurnitureAnimatorBase::WaitWhileInteracting() {
    while (IsInteractingWithCat) co_await NextFrame();
}

std::string InteractiveFurnitureAnimatorBase::FindInitialSkinName() const {
    // By default the skin bears the item's ID, so one rig can hold the skins of several pieces; a
    // kind with other skin names overrides this.
    return Instance->ItemID;
}

void InteractiveFurnitureAnimatorBase::ReserveCellsForCat() {
    throw std::logic_error("ReserveCellsForCat is not implemented for " + Instance->ItemID);
}

// Helpers for the kinds.

void InteractiveFurnitureAnimatorBase::MoveInteractionPoint(Vec2 localPosition) {
    if (FurnitureInteraction) FurnitureInteraction->GetNode().SetLocalPosition(localPosition);
}

void InteractiveFurnitureAnimatorBase::PlayOnPiece(const std::string& animation, bool loops) {
    // A rig without data has no animations to play, so the request is dropped.
    if (SkeletonView && SkeletonView->Data()) SkeletonView->Play(animation, loops);
}

Ref<BehaviourBase> InteractiveFurnitureAnimatorBase::BodyOf(const std::shared_ptr<CatInstance>& cat) {
    return cat && cat->Behaviour ? cat->Behaviour.As<BehaviourBase>() : Ref<BehaviourBase>();
}

Ref<CatAI> InteractiveFurnitureAnimatorBase::MindOf(const std::shared_ptr<CatInstance>& cat) {
    // The lookup goes from instance to body to mind, and CatRendererOf adds the animator. A gap at
    // any step yields an empty reference, so callers test the result rather than the cat.
    const Ref<BehaviourBase> body = BodyOf(cat);
    return body && body->AI ? body->AI.As<CatAI>() : Ref<CatAI>();
}

Ref<AnimatorBase> InteractiveFurnitureAnimatorBase::CatRendererOf(const std::shared_ptr<CatInstance>& cat) {
    const Ref<CatAI> mind = MindOf(cat);
    return mind && mind->Animator ? Ref<IRenderer>(mind->Animator).As<AnimatorBase>() : Ref<AnimatorBase>();
}

}  // namespace Purrlane
