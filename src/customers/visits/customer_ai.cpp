/*
 * Runs one customer's visit as a state machine. While `CurrentAction` is `Unsure`, `Tick` picks
 * the next action from the customer's `Arrived` and `Paid` flags, its position and its
 * `InteractionInstance`; `SetCurrentAction` then stops the running task and starts the routine for
 * the new action. A routine ends by going back to `Unsure` or by naming the next action itself.
 * Taps, the cat picker and playful cats can break in from outside. `Setup` must link the body
 * before anything else is called, and `Release` cuts that link again.
 */
#include "customers/visits/customer_ai.h"
#include "progression/tutorial/tutorial_ui_controller.h"

#include "customers/bio/customer_bio_panel.h"
#include "customers/body/customer_animator.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/widgets/customer_name_renderer.h"
#include "customers/widgets/customer_timer.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/colour_reference.h"
#include "layout/furniture/furniture_manager.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "progression/hints/hints_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "simulation/animation/animator_base.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/picker/cat_selection_ui_controller.h"
#include "simulation/entities/door_behaviour.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/entities/map_context_switchable.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/world_bounds.h"
#include "simulation/sessions/cat_interaction_instance.h"
#include "simulation/sessions/interaction_manager.h"
#include "simulation/sessions/thought_bubble.h"
#include "simulation/sessions/thought_bubble_manager.h"
#include "simulation/widgets/behaviour_widget.h"
#include "simulation/widgets/cat_name_renderer.h"

namespace Purrlane {

DateTime CustomerAI::Now() const {
    return _timeManager->GetTime();
}

float CustomerAI::PlayerLevel() const {
    return _inventoryManager->GetPlayerLevel();
}

void CustomerAI::Setup(Ref<CustomerBehaviour> behaviour, Ref<IRenderer> renderer) {
    _behaviour = behaviour;
    Behaviour = behaviour;
    Animator = renderer;
    _customer = behaviour->Customer();
    BehaviourThoughtBubble = behaviour->ThoughtBubble;
    // This needs the body, the animator and the bubble, so it comes after all three are set. The
    // bubble then stays hidden until the customer waits for service.
    FollowHeadWithBubble();
    HideThoughtBubble();
    // The furniture manager and the snapshot controller may be absent and are checked wherever
    // they are used; the dialogue manager is required.
    if (_furnitureManager) {
        _furnitureManager->OnFurnitureModeSet.Subscribe(this, [this](bool active) {
            if (_behaviour) _behaviour->HandleFurnitureModeSet(active);
        });
    }
    _modalDialogueManager->OnCustomerBioPanelOpened.Subscribe(
        this, [this](Ref<CustomerBioPanel> panel) { HandleCustomerBioOpened(panel); });
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Subscribe(this, [this] {
            if (_behaviour) _behaviour->HandleSnapshotModeEntered();
        });
        _snapshotModeUIController->OnHidden.Subscribe(this, [this] {
            if (_behaviour) _behaviour->HandleSnapshotModeExited();
        });
    }
    // The snapshot events report only changes, so a customer set up while snapshot mode is already
    // showing gets its collider state here.
    behaviour->SetCollidersActive(!(_snapshotModeUIController && _snapshotModeUIController->IsShowing));
    _subscribed = true;
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, 0);
}

void CustomerAI::StartWidgetRoutines() {
    if (!_behaviour) return;
    const Ref<CustomerAnimator> animator = Animator.As<CustomerAnimator>();
    // A renderer that is not a `CustomerAnimator` has no skeleton node to offer, so the widgets
    // follow the body's own node.
    const NodeRef skeleton = animator ? NodeRef(animator->GetNode()) : NodeRef(_behaviour->GetNode());
    if (_behaviour->CustomerTimer) _behaviour->CustomerTimer->StartFollowBehaviour(skeleton, HeadBoneName, {0, 1});
    if (_behaviour->LevelRenderer)
        _behaviour->LevelRenderer->StartFollowBehaviour(skeleton, HeadBoneName, {-0.375f, 1.5f});
    if (_behaviour->NameTag)
        _behaviour->NameTag->StartFollowBehaviour(skeleton, RootBoneName, _behaviour->NameTag->Offset);
}

void CustomerAI::Tick(float) {
    // While the AI is paused an `Unsure` customer stays `Unsure`, and the decision is made on the
    // first tick after the pause.
    if (!PauseAI() && _behaviour && CurrentAction == CustomerAction::Unsure) DetermineNextAction();
}

bool CustomerAI::ShouldEnter() const {
    return _customer && !_customer->Arrived;
}

bool CustomerAI::HasConcludedCatInteraction() const {
    return InteractionInstance && InteractionInstance->InteractionHasConcluded;
}

// Leaving and paying both need a concluded session; the `Paid` flag alone decides between them.
bool CustomerAI::ShouldLeave() const {
    return HasConcludedCatInteraction() && _customer->Paid;
}

// A suspended session is neither running nor concluded, so it matches none of the session checks
// here.
bool CustomerAI::ShouldInteractWithCat() const {
    return InteractionInstance && !InteractionInstance->InteractionHasConcluded &&
           !InteractionInstance->InteractionIsSuspended;
}

bool CustomerAI::ShouldReturnToWaitingArea() const {
    return !InteractionInstance && !_waitingAreaBounds->IsPointInBounds(_behaviour->GetNode().Position());
}

bool CustomerAI::ShouldWaitForService() const {
    return !InteractionInstance;
}

bool CustomerAI::ShouldPay() const {
    return HasConcludedCatInteraction() && !_customer->Paid;
}

// The first match wins. A new customer enters, waits for service, interacts once a session is
// linked, waits for the reward when it concludes unpaid, and leaves once paid. `Enter` has to come
// first: a customer still at the door, outside the waiting area, would otherwise be sent there
// without ever being marked as arrived.
void CustomerAI::DetermineNextAction() {
    if (ShouldEnter()) return SetCurrentAction(CustomerAction::Enter);
    if (ShouldLeave()) return SetCurrentAction(CustomerAction::Leave);
    if (ShouldInteractWithCat()) return SetCurrentAction(CustomerAction::InteractWithCat);
    if (ShouldReturnToWaitingArea()) return SetCurrentAction(CustomerAction::MoveToWaitingArea);
    if (InteractionInstance) {
        if (ShouldPay()) return SetCurrentAction(CustomerAction::WaitForReward);
        // Only a suspended session gets this far, and the customer strolls to a random point
        // meanwhile.
        TargetPoint = _navigationManager->FindRandomPointInWorldArea();
        return SetCurrentAction(CustomerAction::MoveToPoint);
    }
    SetCurrentAction(CustomerAction::WaitForService);
}

void CustomerAI::OpenDoor(bool entering) {
    if (_door && _door->Animator()) _door->Animator()->StartOpenDoor(DoorOpenSeconds, entering);
}

void CustomerAI::SetCurrentAction(CustomerAction action) {
    // A missing, inactive or disabled body makes the call do nothing: the old action and its task
    // stay as they are.
    if (!_behaviour || !_behaviour->GetNode().IsActiveInHierarchy() || !_behaviour->IsEnabled()) return;
    // Asking for the current action does not restart it. It has to pass through another action,
    // such as `Unsure`, to begin again.
    if (action == CurrentAction) return;
    // The old task must stop before the new one starts, or two routines would steer the same body.
    if (_currentRunningTask) _currentRunningTask->StopTask(true);
    _currentRunningTask = nullptr;
    CurrentAction = action;
    std::optional<Routine> routine;
    switch (action) {
        case CustomerAction::Wait: routine = RunWait(3); break;
        case CustomerAction::WaitForService: routine = RunWaitForService(); break;
        case CustomerAction::MoveToWaitingArea: routine = RunReturnToWaitingArea(); break;
        case CustomerAction::MoveToPoint: BeginMoveToPoint(TargetPoint, false, false, true); break;
        case CustomerAction::InteractWithCat: routine = RunInteractWithCat(); break;
        case CustomerAction::WaitForReward: routine = RunWaitForReward(); break;
        case CustomerAction::Enter:
            OpenDoor(true);
            routine = RunEnter();
            break;
        case CustomerAction::Leave: routine = RunLeave(); break;
        case CustomerAction::ReactToPlayfulCat: routine = RespondToPlayfulCat(); break;
        // `Unsure` starts no routine, so setting it just stops the old task and leaves the choice
        // to the next tick.
        default: break;
    }
    if (routine) _currentRunningTask = RunTask(std::move(*routine));
}

Routine CustomerAI::RunWait(float seconds) {
    if (Animator) Animator->SetMode(AnimationMode::Idle);
    co_await Seconds(seconds);
}

Routine CustomerAI::RunEnter() {
    // The customer is put at the door before it is given a place in the waiting area, so that the
    // walk starts from there.
    _behaviour->GetNode().SetPosition(_navigationManager->GetDoorPosition());
    if (_behaviour->CustomerTimer) _behaviour->CustomerTimer->Hide();
    _customer->ArriveTime = Now();
    _customerManager->SetWaitingCustomerPosition(false);
    bool playedEntrance = false;
    while (true) {
        // A frame passes before the first look at the target. The entrance animation plays once,
        // and only if the customer is still on its way by then.
        co_await NextFrame();
        if (_behaviour->HasReachedTarget) break;
        if (!playedEntrance && Animator) Animator->PlayAnimationOneShot("Walk_Enter");
        playedEntrance = true;
    }
    // Without this flag `DetermineNextAction` would choose `Enter` again and put the customer back
    // at the door.
    _customer->Arrived = true;
    // The field is written directly because `SetCurrentAction` would stop the task this routine is
    // running in.
    CurrentAction = CustomerAction::Unsure;
}

Routine CustomerAI::RunReturnToWaitingArea() {
    _customerManager->SetWaitingCustomerPosition(false);
    while (!_behaviour->HasReachedTarget) co_await NextFrame();
    CurrentAction = CustomerAction::Unsure;
}

bool CustomerAI::ShouldDisplayLevelRenderer() const {
    // Picky customers and VIPs shown as such do not display a level.
    return !_customer->IsPicky && !_customerManager->VIPCustomerShouldAppearAsVIP(*_customer);
}

void CustomerAI::FollowHeadWithBubble() {
    if (!BehaviourThoughtBubble || !_behaviour) return;
    // The bubble is tied to the head again at setup, on each walk and each time it is displayed.
    BehaviourThoughtBubble->SetTargetBone(_behaviour->GetNode(), Animator.As<AnimatorBase>(), HeadBoneName);
}

void CustomerAI::FillThoughtBubble() {
    if (!BehaviourThoughtBubble) return;
    const Color tint =
        ColourReference::GetColour(_customer->IsPicky ? ColourEnum::UnaffordableRed : ColourEnum::BrownColourText);
    if (_customerManager->VIPCustomerShouldAppearAsVIP(*_customer)) {
        // The cast is unchecked: `VIPCustomerShouldAppearAsVIP` must be true only for a
        // `VIPCustomerInstance`. Such a bubble shows just the traits uncovered so far, not all the
        // wishes.
        const auto vip = std::static_pointer_cast<VIPCustomerInstance>(_customer);
        _thoughtBubbleManager->SetupTraitsForThoughtBubble(BehaviourThoughtBubble, vip->UnlockedTraits, tint);
    } else if (!_customer->IsPicky && _customer->DesiresSpecificCat()) {
        // If the cat or its data cannot be found, the bubble keeps what it held before.
        const auto cat = _worldManager->GetCatForItemID(_customer->DesiredCatID);
        const auto data = cat ? cat->DataAs<CatInfoData>() : nullptr;
        if (const Ref<ThoughtBubble> bubble = BehaviourThoughtBubble.As<ThoughtBubble>(); bubble && data) {
            _thoughtBubbleManager->SetSpecificCatForThoughtBubble(bubble, data->ResourceTag);
        }
    } else {
        _thoughtBubbleManager->SetupTraitsForThoughtBubble(
            BehaviourThoughtBubble, _customerManager->GetDesiredTraitsForCustomer(*_customer), tint);
    }
}

// True when the one cat this customer came for is busy with a customer while this one has no
// session. Picky customers, and those without a particular cat in mind, never give up this way.
bool CustomerAI::ShouldGiveUpWaitingAndLeave() const {
    if (_customer->IsPicky || !_customer->DesiresSpecificCat()) return false;
    const auto cat = _worldManager->GetCatForItemID(_customer->DesiredCatID);
    const Ref<CatBehaviour> body = cat ? cat->Behaviour.As<CatBehaviour>() : Ref<CatBehaviour>();
    return body && body->IsInteractingWithCustomer && !InteractionInstance;
}

// Shows the wishes and then watches every frame for a session, a lost cat, a cat being offered and
// the moments to show hints. It ends when a session is linked or when the customer gives up.
Routine CustomerAI::RunWaitForService() {
    // The wait starts again each time the customer moves up the line. One the player has picked already waits for a
    // cat: her pose, with the lead-in it may still be playing, stays as it is.
    if (Animator && Animator->GetCurrentMode() != AnimationMode::Waiting) Animator->SetMode(AnimationMode::Idle);
    if (ShouldDisplayLevelRenderer()) _behaviour->SetDisplayLevelRenderer(true);
    DisplayThoughtBubble();
    FillThoughtBubble();
    const double startTime = Time::Now();
    // This is fixed when the wait starts, whereas the tap delay below reads the level each frame.
    // A player who levels up during the wait gets the new tap delay at once but keeps the drag
    // hint rule.
    const bool needsDragHint = PlayerLevel() < NewPlayerLevel;
    double tapHintStart = startTime;
    while (true) {
        if (InteractionInstance || ShouldGiveUpWaitingAndLeave()) {
            _behaviour->SetTapHintTextActive(false);
            if (_hintsManager) _hintsManager->HideDragHint();
            // The check is repeated a frame later, so a customer whose own session is linked in
            // between does not walk out because its cat has become busy.
            co_await NextFrame();
            if (ShouldGiveUpWaitingAndLeave()) SetCurrentAction(CustomerAction::Leave);
            co_return;
        }
        const Ref<ICatAssignable> target =
            _itemSelectionScrollViewManager ? _itemSelectionScrollViewManager->GetTargetCatAssignable() : nullptr;
        const bool isTarget = target && target == Ref<ICatAssignable>(_behaviour);
        // The grace time keeps the customer from reacting again and again while it stays the
        // target. The time is noted even if she is already in the waiting pose.
        if (isTarget && Now() - _lastOverlapReaction > TimeSpan::FromMilliseconds(ReactionGraceMilliseconds)) {
            _lastOverlapReaction = Now();
            if (Animator && Animator->GetCurrentMode() != AnimationMode::Waiting)
                Animator->SetMode(AnimationMode::Wait_No_Pre);
        }
        if (needsDragHint && Time::Now() - startTime > DragHintSeconds) UpdateDragHint(isTarget);
        const bool anySession = !_worldManager->GetAllCatInteractions().empty();
        // The tap hint's clock is pushed forward while any session runs or any customer is the
        // target, so the delay counts quiet time only. If the last session ends 30 seconds into
        // the wait, the delay runs from there.
        if (anySession || target) tapHintStart = Time::Now();
        const float tapDelay = PlayerLevel() < NewPlayerLevel ? TapHintSecondsForNewPlayers : TapHintSeconds;
        const bool furniture = _furnitureManager && _furnitureManager->IsFurnitureModeActiveOrUIStillShowing();
        const bool snapshot = _snapshotModeUIController && _snapshotModeUIController->IsShowing;
        _behaviour->SetTapHintTextActive(!anySession && Time::Now() - tapHintStart >= tapDelay && !target &&
                                         !furniture && !snapshot);
        co_await NextFrame();
    }
}

Routine CustomerAI::RunWaitForReward() {
    co_await NextFrame();
    CanRunMinigame = false;
    Pay();
    SetCurrentAction(CustomerAction::Leave);
}

Routine CustomerAI::RunLeave() {
    // Listeners hear of the departure before the walk begins, while the session is still linked.
    OnCustomerStartLeave.Raise();
    HideThoughtBubble();
    _behaviour->SetDisplayLevelRenderer(false);
    // No destination task is asked for here; the loop below watches for the arrival itself.
    BeginMoveToPoint(_navigationManager->GetDoorPosition(), false, false, true);
    bool waved = false;
    while (!_behaviour->HasReachedTarget) {
        // The farewell pose is set once, the first time the customer is inside the waiting area on
        // the way out. A path that misses the area has none.
        if (!waved && _waitingAreaBounds->IsPointInBounds(_behaviour->GetNode().Position())) {
            if (Animator) Animator->SetMode(AnimationMode::Leaving);
            waved = true;
        }
        co_await NextFrame();
    }
    // The session is kept until the door is reached and is destroyed before the customer is
    // removed.
    if (InteractionInstance) _interactionManager->DestroyCatInteractionInstance(InteractionInstance);
    // The local copy keeps the customer alive throughout `RemoveCustomer`, even if that call makes
    // the AI drop its own reference.
    const std::shared_ptr<CustomerInstance> customer = _customer;
    OpenDoor(false);
    _customerManager->RemoveCustomer(customer);
    SetCurrentAction(CustomerAction::Unsure);
}

Routine CustomerAI::RespondToPlayfulCat() {
    RespondingToPlayfulCat = true;
    const Ref<CustomerAnimator> animator = Animator.As<CustomerAnimator>();
    // Without a `CustomerAnimator` the length is 0, and the customer goes back to `Unsure` without
    // a reaction to wait for.
    const float length = animator ? animator->PlayAnimationAndGetDuration("Talk_Listen") : 0;
    co_await Seconds(length);
    RespondingToPlayfulCat = false;
    SetCurrentAction(CustomerAction::Unsure);
}

Routine CustomerAI::WaitForDestination(bool faceLeftAtDestination) {
    while (!_behaviour->HasReachedTarget) co_await NextFrame();
    // Reaching any such destination counts as arriving, so the next decision does not send the
    // customer back through the door.
    _customer->Arrived = true;
    CurrentAction = CustomerAction::Unsure;
    if (Animator) Animator->SetFaceLeft(faceLeftAtDestination);
}

void CustomerAI::BeginMoveToPoint(Vec2 point, bool forceMove, bool waitForEnd, bool faceLeftAtDestination) {
    if (!_behaviour) return;
    const float factor = Random::Range(WalkSpeedMin, WalkSpeedMax);
    TargetPoint = point;
    FollowHeadWithBubble();
    _behaviour->BeginMoveToPoint(point, MovementType::Walk, forceMove, factor, false);
    if (Animator) {
        // The body and its animation get the same random factor, so the steps match the speed.
        // `BehaviourHasReachedTarget` sets the animation back to 1.
        Animator->SetAnimationSpeedModifier(factor);
        Animator->SetMode(AnimationMode::Walking);
    }
    // Without `waitForEnd` nothing here notes the arrival, so the caller has to watch for it, as
    // `RunLeave` does.
    if (waitForEnd) _destinationTask = RunTask(WaitForDestination(faceLeftAtDestination));
}

// Carrying has its own speed range and pose. Unlike a walk it does not tie the bubble to the head
// again and starts no destination task.
void CustomerAI::BeginCarryToPoint(Vec2 point, bool forceMove) {
    if (!_behaviour) return;
    const float factor = Random::Range(CarrySpeedMin, CarrySpeedMax);
    TargetPoint = point;
    _behaviour->BeginMoveToPoint(point, MovementType::Walk, forceMove, factor, false);
    if (Animator) {
        Animator->SetAnimationSpeedModifier(factor);
        Animator->SetMode(AnimationMode::Carrying);
    }
}

void CustomerAI::BehaviourHasReachedTarget() {
    if (Animator) Animator->SetAnimationSpeedModifier(1);
}

void CustomerAI::CatActingPlayfulToThisCustomer(bool shouldFaceLeft) {
    // The facing is set even if the customer is already reacting, in which case the action below
    // is ignored.
    if (Animator) Animator->SetFaceLeft(shouldFaceLeft);
    SetCurrentAction(CustomerAction::ReactToPlayfulCat);
}

// What a tap does depends on the action: it collects the payment, opens or closes the cat picker,
// or takes up a minigame offer. During a session without an offer it only brings up the timer and
// the name for a moment.
void CustomerAI::HandleBehaviourTap() {
    switch (CurrentAction) {
        case CustomerAction::WaitForReward: Pay(); break;
        case CustomerAction::WaitForService:
            // A tap while the picker slides is dropped; one while it shows closes it.
            if (_catSelectionUIController && !_catSelectionUIController->IsAnimating()) {
                if (_catSelectionUIController->IsShowing) {
                    _catSelectionUIController->HideUI();
                } else {
                    if (_menuManager) _menuManager->DeselectAllButtons(false);
                    _catSelectionUIController->ShowScrollView(Ref<ICatAssignable>(_behaviour));
                    SetWaiting();
                }
            }
            // The tap is reported for any customer waiting for service, including a tap that the
            // sliding picker drops.
            if (_statisticsManager) {
                _statisticsManager->TrySendMarkEvent(TutorialGoalID(_tutorialUIController),
                                                     TrackedEvent::CustomerTapped);
            }
            break;
        case CustomerAction::InteractWithCat:
            if (!CanRunMinigame) {
                if (_behaviour->CustomerTimer) _behaviour->CustomerTimer->PeekAtWidget(WidgetPeekSeconds);
                if (_behaviour->NameTag) _behaviour->NameTag->PeekAtWidget(WidgetPeekSeconds);
                break;
            }
            [[fallthrough]];
        default: AcceptMinigameOffer(); break;
    }
}

// `Deselect` undoes this. The pose also serves as a mark: `RunWaitForService` does not set a
// customer in `Waiting` back to `Idle` when the wait starts again.
void CustomerAI::SetWaiting() {
    if (Animator) Animator->SetMode(AnimationMode::Waiting);
    if (BehaviourThoughtBubble) BehaviourThoughtBubble->SetFocus(true);
    if (_behaviour && _behaviour->NameTag) _behaviour->NameTag->TryShow();
}

void CustomerAI::HandleBackButton() {
    if (!_itemSelectionScrollViewManager) return;
    _itemSelectionScrollViewManager->HideScrollView(true);
    // Closing the strip may leave this customer as its target; she then stays in the waiting pose.
    if (_itemSelectionScrollViewManager->GetTargetCatAssignable() == Ref<ICatAssignable>(_behaviour)) SetWaiting();
}

void CustomerAI::Deselect() {
    if (!_behaviour) return;
    _behaviour->SetGlowActive(false);
    _behaviour->IsSelected = false;
    _behaviour->SetInteractionColliderEnabled(false);
    if (_behaviour->NameTag) _behaviour->NameTag->Hide();
    if (BehaviourThoughtBubble) BehaviourThoughtBubble->SetFocus(false);
    // The pose is reset only during the wait for service, so deselecting does not disturb a walk
    // or a session.
    if (CurrentAction == CustomerAction::WaitForService && Animator) Animator->SetMode(AnimationMode::Idle);
}

void CustomerAI::MoveInterrupt() {
    if (_behaviour) _behaviour->CancelMove();
}

void CustomerAI::AnimatorInterrupt() {
    if (Animator) Animator->SetMode(AnimationMode::Idle);
}

void CustomerAI::FullInterrupt() {
    MoveInterrupt();
    AnimatorInterrupt();
    AIInterrupt();
}

void CustomerAI::DisplayThoughtBubble() {
    AIBase::DisplayThoughtBubble();
    FollowHeadWithBubble();
    // The base call comes first, and the red attention icon for picky customers is applied on top
    // of it.
    if (_customer && _customer->IsPicky) {
        if (const Ref<ThoughtBubble> bubble = BehaviourThoughtBubble.As<ThoughtBubble>()) {
            bubble->SetAttentionIconTint(ColourReference::GetColour(ColourEnum::UnaffordableRed));
        }
    }
}

void CustomerAI::UpdateDragHint(bool isTarget) {
    if (!_hintsManager || !_catSelectionUIController) return;
    // While the picker shows, a customer that is not the target leaves the hint alone. Each
    // waiting customer may run this every frame, and hiding it here would take it away from the
    // one being offered a cat.
    if (_catSelectionUIController->IsShowing) {
        if (isTarget) _hintsManager->TryShowDragHint();
        return;
    }
    // The furniture strip has a drag hint of its own.
    if (!(_itemSelectionScrollViewManager && _itemSelectionScrollViewManager->IsFurnitureScrollViewOpen()))
        _hintsManager->HideDragHint();
}

void CustomerAI::Unsubscribe() {
    AIBase::Unsubscribe();
    // Whether the body is still linked or not: a released customer's handlers must not outlive it.
    if (_furnitureManager) _furnitureManager->OnFurnitureModeSet.Unsubscribe(this);
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Unsubscribe(this);
        _snapshotModeUIController->OnHidden.Unsubscribe(this);
    }
    _modalDialogueManager->OnCustomerBioPanelOpened.Unsubscribe(this);
    _subscribed = false;
    EndMinigameOffer();
}

void CustomerAI::EndMinigameOffer() {
    SetMinigamesEnabled(false);
    // An open offer would keep the café waiting for a minigame that can no longer start.
    if (_minigameTask) {
        _minigameTask->StopTask(false);
        StopMinigameOffer();
    }
}

void CustomerAI::Release() {
    // A customer taken out of the café at once, on a resume or a restart, ends its offer with it.
    EndMinigameOffer();
    FullInterrupt();
    InteractionInstance = nullptr;
    AIBase::Release();
    // The body is unlinked last, because `FullInterrupt` needs it to cancel the move. From then on
    // methods that check `_behaviour`, such as `SetCurrentAction`, return at once.
    _behaviour = nullptr;
}

TimeSpan CustomerAI::GetTargetTotalTime() const {
    return _customer->TotalSessionTargetTime;
}

TimeSpan CustomerAI::GetTotalInteractionTime() const {
    return Now() - _customer->SessionStartTime;
}

TimeSpan CustomerAI::GetRemainingTotalInteractionTime() const {
    // This goes below zero once the target has passed: 12 minutes into a 10 minute session gives
    // -2 minutes.
    return GetTargetTotalTime() - GetTotalInteractionTime();
}

TimeSpan CustomerAI::GetCurrentInteractionTime() const {
    // The time is capped at the target, so the remaining time below cannot go negative: 40 seconds
    // into a 30 second interaction counts as 30 and leaves 0.
    return std::min(Now() - _customer->CurrentInteractionStartTime, _customer->NextInteractionTarget);
}

TimeSpan CustomerAI::GetRemainingCurrentInteractionTime() const {
    return _customer->NextInteractionTarget - GetCurrentInteractionTime();
}

bool CustomerAI::HasReachedTotalTimeTarget() const {
    return GetTotalInteractionTime() >= GetTargetTotalTime();
}

float CustomerAI::GetTotalTimeProgress() const {
    const TimeSpan target = GetTargetTotalTime();
    // A target of zero or less counts as complete and avoids a division by zero. Otherwise 3 of 12
    // minutes gives 0.25, and 15 of 12 is capped to give 1.
    if (target <= TimeSpan{}) return 1;
    const TimeSpan elapsed = std::min(GetTotalInteractionTime(), target);
    return static_cast<float>(elapsed.TotalSeconds() / target.TotalSeconds());
}

bool CustomerAI::IsThoughtBubbleActive() const {
    return BehaviourThoughtBubble && BehaviourThoughtBubble->GetNode().IsActiveInHierarchy() &&
           BehaviourThoughtBubble->IsEnabled();
}

}  // namespace Purrlane
