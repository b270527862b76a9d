/*
 * Gives a cat's record a body in the world, and decides when that body is seen, touched, carried
 * or held. The factory creates the body and binds the record, which brings in the data row, the
 * animator and a new mind. A drag runs from PickUp through OnDrag to OnEndDrag, with IsDragging as
 * the switch that the input, trigger and shadow code all read. The picker's strip reports through
 * trigger events, and the flag they leave decides at the drop whether the cat stays in the room. A
 * cat taken by a customer is moved each tick by the bone it hangs on.
 */
#include "simulation/cats/cat_behaviour.h"

#include <cmath>

#include "customers/visits/customer_instance.h"
#include "engine/core/log.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "minigames/framework/minigame_manager.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "progression/hints/hints_manager.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shell/ui/strips/scroll_rect_card.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_assignable.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/personality_animations_data.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_agent.h"
#include "simulation/navigation/world_bounds.h"
#include "simulation/widgets/cat_name_renderer.h"
#include "simulation/widgets/reward_hearts_renderer.h"

namespace Purrlane {

REGISTER_COMPONENT(CatBehaviour);

namespace {

/// A body this near x = 0 has not been placed yet.
constexpr float NotPlacedX = 0.01f;

}  // namespace

Ref<CatBehaviour> CatBehaviourFactory::Create(const std::shared_ptr<CatInstance>& cat) {
    const Ref<CatBehaviour> body = Engine::Factory<CatBehaviour>::Create();
    body->SetInstance(cat);
    // Before the game has started no event is raised, so listeners hear only of cats that arrive
    // during play.
    if (_startableManager->IsGameStarted()) _catManager->OnNewCatEnteredWorld.Raise(cat);
    return body;
}

void CatBehaviour::Awake() {
    BehaviourBase::Awake();
    Node& node = GetNode();
    if (const Ref<Node> renderer = node.Find("CatRenderer")) {
        // Inactive children are collected too; a part left out of this list would never be
        // switched by SetRenderersActive.
        for (const Ref<Renderer>& part : renderer->GetComponentsInChildren<Renderer>(Include::Inactive)) {
            _skeletonRenderers.push_back(part);
        }
    }
    NavigationAgent = node.GetComponent<Purrlane::NavigationAgent>();
    _collider = node.GetComponent<CircleCollider>();
    GenerateShadow();
    if (const Ref<Node> hearts = node.Find("HeartRewards")) {
        RewardHeartsRenderer = hearts->GetComponent<Purrlane::RewardHeartsRenderer>();
    }
}

// The cast is unchecked: the item held by this body must be a CatInstance. With no item the result
// is null.
std::shared_ptr<CatInstance> CatBehaviour::Cat() const {
    return std::static_pointer_cast<CatInstance>(ItemInstance);
}

Ref<CatAI> CatBehaviour::CatMind() const {
    return Ref<AIBase>(AI).As<CatAI>();
}

// The data row may be missing. The cat then shows its item ID as its name, gets an empty resource
// tag and keeps the animator without personality animations.
void CatBehaviour::SetInstance(const std::shared_ptr<CatInstance>& cat) {
    const auto row = _dataManager->CatsDB.GetByID(cat->ItemID);
    cat->Data = row;
    cat->SetBehaviour(*this);
    if (const Ref<Node> name = GetNode().Find("CatNameRenderer")) {
        CatNameRenderer = name->GetComponent<Purrlane::CatNameRenderer>();
        CatNameRenderer->SetText(row ? _localizationManager->GetString(row->Name) : cat->ItemID);
        CatNameRenderer->StartFollowBehaviour(GetNode(), "Head", {0, 0.62f});
    }
    _animator = GetNode().Find("CatRenderer")->GetComponent<CatAnimator>();
    _animator->SetupAnimator(row ? row->ResourceTag : "");
    // Only the first trait counts, and the first matching entry wins: a cat with two traits moves
    // by the one listed first.
    if (row && !row->Traits.empty()) {
        for (const auto& personality : _dataManager->PersonalityAnimationsDB.Items) {
            if (personality->Trait != row->Traits.front()) continue;
            _animator->SetPersonalityAnimations(*personality);
            break;
        }
    }
    _animator->ReferenceBehaviour = nullptr;
    AI = _catAIFactory->Create();
    // The mind gets its body and animator before Setup runs, so that both are there for it.
    AI->Behaviour = this;
    AI->Animator = Ref<IRenderer>(_animator);
    CatMind()->Setup();
    _startableManager->RegisterForStartup(this);
    UpdateRenderersAndColliders();
}

void CatBehaviour::GameStarted() {
    if (CatNameRenderer) CatNameRenderer->SetWidgetActive(false);
    RefreshNavigationStatusForCat();
    // Both counts must be zero, so this happens only in a world where nothing has been done yet.
    // After a single minigame or interaction, a cat loaded at the start no longer asks for
    // brushing.
    if (_worldManager->GetTotalInteractionCount() == 0 && _worldManager->GetNumMinigamesCompleted() == 0) {
        if (_minigameManager) _minigameManager->StartMinigame(Cat(), MinigameType::Brush);
    }
}

void CatBehaviour::RefreshNavigationStatusForCat() {
    if (NavigationAgent) NavigationAgent->ReserveCurrentPosition();
}

void CatBehaviour::Tick() {
    BehaviourBase::Tick();
    if (!IsAttachedToCustomerBone || !_targetRig || !_animator || !_animator->SkeletonView) return;
    // The cat's "Body" bone sits on the customer's bone.
    const Vec2 offset = _targetRig->BonePosition(_targetBone) - _animator->SkeletonView->BonePosition(_catBodyBone);
    // The whole node moves by the gap between the two bones. With the customer's bone at (3, 2)
    // and the cat's at (1, 1.5) the gap is (2, 0.5), so a node at (1, 1) goes to (3, 1.5).
    // Repeating it each tick follows both animations.
    GetNode().SetPosition(GetNode().Position() + offset);
}

void CatBehaviour::OnTapStart(PointerEvent& event) {
    if (const Ref<CatAI> mind = CatMind()) mind->HandleBehaviourTap(event);
}

void CatBehaviour::PickUp(PointerEvent& event, Ref<ScrollRectCard> card) {
    _statisticsManager->TrySendMarkEvent(TutorialGoalID(_tutorialUIController), TrackedEvent::CatDragged);
    // Set before the mind is interrupted: from here on IsUndisturbed is false, which ends a wait
    // still running.
    IsDragging = true;
    // The animator must stop setting the sorting order while the cat is on the dragging layer.
    // OnEndDrag undoes this, the layer and the minigame switch below.
    _animator->ShouldUpdateRendererSortingOrder = false;
    _animator->SetSortingLayer(DraggingLayerName);
    if (const Ref<CatAI> mind = CatMind()) {
        mind->FullInterrupt();
        mind->SetMinigamesEnabled(false);
    }
    _card = card;
    JumpToPoint(PointerWorldPoint(event));
    // The press began on the card, so the event is pointed at this node for the drag to go on
    // here.
    event.DragTarget = GetNode();
}

Vec2 CatBehaviour::PointerWorldPoint(const PointerEvent& event) const {
    return _camera->ScreenToWorld(event.Position);
}

void CatBehaviour::JumpToPoint(Vec2 point) {
    GetNode().SetPosition(point);
    // A jump can carry the cat into another map, so what is shown and touchable is worked out
    // again.
    UpdateRenderersAndColliders();
}

void CatBehaviour::OnDrag(PointerEvent& event) {
    // A cat is carried only from its card in the picker: a drag that starts on a walking cat pans the view.
    if (!IsDragging) return SwitchInputToCameraPanner(event);
    SetShadowVisible(false);
    JumpToPoint(PointerWorldPoint(event));
    const Ref<ICatAssignable> target = _itemSelectionScrollViewManager->GetTargetCatAssignable();
    const Ref<ICatAssignable> found = GetOverlappedTarget(target);
    // The target left behind is told once, since the field is emptied as the call is made.
    if (_lastAssignableOverlapped && found != _lastAssignableOverlapped) {
        std::exchange(_lastAssignableOverlapped, nullptr)->DraggingCatExit();
    }
    if (found) {
        _lastAssignableOverlapped = found;
        // When the picker has a target, the search returns that one or nothing, so this branch is
        // taken on every frame over it. With no target chosen, whatever lies under the cat is told
        // to drop its highlight instead.
        if (found == target) {
            found->DraggingCatEnter(Cat());
        } else if (!target) {
            found->DraggingCatExit();
        }
    }
}

// The drag state is undone before the drop is judged, so every way out below leaves a cat that is
// no longer dragged. The drop ends with a target taking the cat, the strip taking it back, or a
// landing in the room.
void CatBehaviour::OnEndDrag(PointerEvent& event) {
    SetShadowVisible(true);
    const Ref<CatAI> mind = CatMind();
    if (mind) mind->SetMinigamesEnabled(true);
    _animator->ShouldUpdateRendererSortingOrder = true;
    _animator->SetSortingLayer(DefaultLayerName);
    _lastAssignableOverlapped = nullptr;
    IsDragging = false;
    const Ref<ICatAssignable> target = _itemSelectionScrollViewManager->GetTargetCatAssignable();
    if (const Ref<ICatAssignable> found = GetOverlappedTarget(target)) {
        found->DraggingCatExit();
        // An accepted cat leaves here with its card still out of the picker; EndInteraction puts
        // the card back later. A refused one falls through and is set down like any other.
        if (found->CanAssignCat(Cat())) return found->AssignCat(Cat());
    } else if (target) {
        target->DraggingCatExit();
    }
    if (_mapBoundsManager) {
        if (const Ref<WorldBounds> bounds = _mapBoundsManager->GetCurrentWorldBounds()) {
            // A cat let go outside the walkable world is moved to the nearest point inside it.
            if (!bounds->IsPointInBounds(GetNode().Position())) {
                JumpToPoint(bounds->GetClosestInBoundsPoint(GetNode().Position()));
            }
        }
    }
    PutCardBack();
    if (_worldManager->GetTotalInteractionCount() == 0 && _hintsManager) _hintsManager->TryShowDragHint();
    // The body is about to be destroyed, so there is no landing to play.
    if (_overlappedWithScrollView) return RemoveFromWorld();
    Land();
}

// The squash comes at the touch of the floor and springs back past its rest, so that the cat seems to have weight.
// Only the drawn cat squashes: the body keeps the size by which it is touched and dropped.
void CatBehaviour::Land() {
    if (!_animator) return;
    const Ref<Node> drawn = _animator->GetNode();
    // A second drop within the landing time would otherwise leave two tweens pulling at the same
    // scale.
    Tween::KillAll(drawn);
    // Width starts at 1.15 and height at 0.85. The easing overshoots, so the width dips a little
    // under 1 and the height rises a little over it before both rest at 1.
    drawn->SetScale(LandingSquash);
    Tween::Scale(drawn, Vec2(1), LandingSeconds).Ease(Ease::OutBack);
}

Ref<ICatAssignable> CatBehaviour::GetOverlappedTarget(Ref<ICatAssignable> searchTarget) const {
    // The radius follows the node's scale, and the absolute value keeps it positive for a mirrored
    // node: 0.4 at a scale of -1.5 gives 0.6. A body without a collider uses 0.5.
    const float radius = _collider ? _collider->Radius * std::abs(GetNode().Scale().x) : 0.5f;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(GetNode().Position(), radius)) {
        if (!collider || collider->GetNode().Tag != ICatAssignable::Tag) continue;
        Ref<ICatAssignable> assignable;
        // The tag alone is not enough: the components are tried in turn for one that implements
        // the interface, and a tagged node without one is passed over.
        for (const Ref<Component>& component : collider->GetNode().GetComponents<Component>()) {
            assignable = component.As<ICatAssignable>();
            if (assignable) break;
        }
        if (!assignable) continue;
        // The search goes on past other targets, so the wanted one is found even where several
        // overlap. Without a wanted one the first hit is returned, which need not be the nearest.
        if (searchTarget && assignable != searchTarget) continue;
        return assignable;
    }
    return {};
}

// Runs on entering the strip and again while staying over it. The card goes back at once, before
// the finger lifts, and OnTriggerExit takes it out again if the cat is carried away.
void CatBehaviour::HandleOverStrip(const Ref<Collider>& other) {
    if (!IsDragging || !other || other->GetNode().Tag != ScrollRectTag) return;
    _overlappedWithScrollView = true;
    PutCardBack();
}

void CatBehaviour::OnTriggerExit(Ref<Collider> other) {
    if (!IsDragging || !other || other->GetNode().Tag != ScrollRectTag) return;
    _overlappedWithScrollView = false;
    if (_card) _card->RemoveCard();
}

void CatBehaviour::PutCardBack() {
    // A cat that was never pulled from the picker has no card.
    if (_card) _card->InsertCard();
}

void CatBehaviour::RemoveFromWorld() {
    // Comes first, while the body and its mind can still be reached.
    StopMinigames();
    Cat()->IsInWorld = false;
    Destroy(Ref<Node>(GetNode()));
}

void CatBehaviour::Meow() {
    const DateTime now = DateTime::UtcNow();
    // With a cooldown of one second, a meow at 10.0 silences calls up to and including 11.0, and
    // one at 11.1 sounds. Silenced calls do not move the time, so frequent calls cannot keep the
    // cat quiet for good.
    if (now <= _lastMeowTime + TimeSpan::FromSeconds(MeowCooldownSeconds)) return;
    _audioManager->PlaySFX(AudioEvent::CatNoise);
    _lastMeowTime = now;
}

void CatBehaviour::StartInteraction() {
    IsInteractingWithCustomer = true;
    SetCollidersActive(false);
    SetShadowVisible(false);
}

// This does not let go of the bone: until UnlockBoneAttachment is called, Tick keeps pulling the
// cat to the customer.
void CatBehaviour::EndInteraction() {
    PutCardBack();
    IsInteractingWithCustomer = false;
    SetCollidersActive(true);
    SetShadowVisible(!IsFurnitureModeOn());
}

void CatBehaviour::StopMinigames() {
    if (const Ref<CatAI> mind = CatMind()) mind->SetMinigamesEnabled(false);
}

// The rig and bone stay stored after an unlock, so LockBoneAttachment alone hangs the cat on the
// same bone again.
void CatBehaviour::AttachToCustomerBone(Ref<BehaviourBase> customerBody, Ref<Rig> customerRig, std::string bone) {
    _targetAssignable = customerBody;
    _targetRig = customerRig;
    _targetBone = std::move(bone);
    IsAttachedToCustomerBone = true;
}

bool CatBehaviour::IsFurnitureModeOn() const {
    // Wider than the test in UpdateRenderersAndColliders, as it also holds while the furniture UI
    // is still on screen.
    return _furnitureManager && _furnitureManager->IsFurnitureModeActiveOrUIStillShowing();
}

void CatBehaviour::SetRenderersActive(bool active) {
    for (const Ref<Renderer>& renderer : _skeletonRenderers) {
        if (renderer) renderer->SetEnabled(active);
    }
    // A cat in the hand casts no shadow, however often it is shown again on the way.
    SetShadowVisible(active && !IsDragging);
}

void CatBehaviour::UpdateRenderersAndColliders() {
    const Vec2 position = GetNode().Position();
    // For an unplaced body the map cannot be told from its position, so renderers and colliders
    // stay as they are.
    if (std::abs(position.x) < NotPlacedX) return;
    const MapID shown = _mapContextManager->CurrentMapContext();
    const bool inMap = MapContextManager::GetMapIDForPosition(position) == shown;
    const bool furnitureMode = _furnitureManager && _furnitureManager->IsFurnitureModeActive();
    const bool snapshotMode = _snapshotModeUIController && _snapshotModeUIController->IsShowing;
    const auto cat = Cat();
    const bool atStation = shown == MapID::Lounge && cat && cat->IsAssignedToStation;
    // A cat at a lounge station is drawn whenever the lounge is shown, even in furniture mode,
    // which hides the others. It still cannot be touched then.
    SetRenderersActive((inMap && !furnitureMode) || atStation);
    // Snapshot mode takes away only the touch: cats stay visible, but taps do not reach them.
    SetCollidersActive(inMap && !furnitureMode && !snapshotMode);
}

}  // namespace Purrlane
