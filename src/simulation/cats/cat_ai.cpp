/*
 * Decides what a cat does next and switches between the routines that do it. Setup caches the
 * behaviour and instance and connects the cat to bubbles, minigames, furniture mode and snapshot
 * mode; Unsubscribe undoes the event subscriptions. Tick makes a decision only while the action is
 * Unsure, so a routine hands control back by returning to it. SetCurrentAction is the one place
 * here that changes the action, stopping the old task before starting the new. Taps and interrupts
 * come from outside and share the minigame offer and the furniture target with the routines.
 */
#include "simulation/cats/cat_ai.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/lounge/cat_station_behaviour.h"
#include "layout/lounge/cat_station_instance.h"
#include "minigames/framework/minigame_manager.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "progression/goals/goal_manager.h"
#include "progression/hints/hints_manager.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_manager.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/collectibles/collectible_manager.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/sessions/cat_interaction_instance.h"
#include "simulation/sessions/interaction_manager.h"
#include "simulation/sessions/thought_bubble_manager.h"
#include "simulation/widgets/cat_name_renderer.h"
#include "simulation/widgets/reward_hearts_renderer.h"

namespace Purrlane {
namespace {

constexpr Vec2 HeartsOverTheHead{0, 1};

}  // namespace

// Empty when the cat has no animator, so callers that may run without one test the result.
Ref<CatAnimator> CatAI::CatAnimatorRef() const {
    return Animator ? Ref<IRenderer>(Animator).As<CatAnimator>() : Ref<CatAnimator>();
}

void CatAI::Setup() {
    // Both are cached first because the steps below rely on them: SetMinigamesEnabled registers
    // _catInstance, and the event handlers reach the cat through _catBehaviour.
    _catBehaviour = Behaviour.As<CatBehaviour>();
    _catInstance = _catBehaviour->Cat();
    if (_thoughtBubbleManager) {
        const Ref<ThoughtBubble> bubble = _thoughtBubbleManager->CreateEmptyThoughtBubble(Behaviour);
        bubble->BoneOffset = ThoughtBubbleBoneOffset;
        bubble->BubbleOffset = ThoughtBubbleOffset;
        bubble->SetTarget(Behaviour->GetNode());
        bubble->Hide();
        BehaviourThoughtBubble = bubble;
    }
    _catBehaviour->RewardHeartsRenderer->StartFollowBehaviour(_catBehaviour->GetNode(), _catHeadName,
                                                              HeartsOverTheHead);
    SetMinigamesEnabled(true);
    if (_furnitureManager) {
        // The bubble hears furniture mode by itself.
        _furnitureManager->OnFurnitureModeSet.Subscribe(this, &CatAI::HandleFurnitureModeSet);
        // The subscription reports only later changes, so the present state is passed on once by
        // hand. A cat set up while furniture mode is already active would otherwise not hear of
        // it.
        _catBehaviour->HandleFurnitureModeSet(_furnitureManager->IsFurnitureModeActiveOrUIStillShowing());
    }
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Subscribe(this, [this] {
            if (_catBehaviour) _catBehaviour->HandleSnapshotModeEntered();
        });
        _snapshotModeUIController->OnHidden.Subscribe(this, [this] {
            if (_catBehaviour) _catBehaviour->HandleSnapshotModeExited();
        });
    }
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, 0);
}

void CatAI::Tick(float deltaTime) {
    if (PauseAI() || !Behaviour) return;
    // A session outranks nearly everything in DetermineNextAction, so no choice is made until the
    // sessions are loaded. Otherwise a cat that belongs to one could be sent wandering first.
    if (_interactionManager && !_interactionManager->InteractionsLoaded) {
        Log::Info("Waiting for interactions to load");
        return;
    }
    if (CurrentAction == CatAction::Unsure) DetermineNextAction();
}

void CatAI::DetermineNextAction() {
    if (_catBehaviour->IsDragging) return SetCurrentAction(CatAction::Disabled);
    if (InteractionInstance) return SetCurrentAction(CatAction::InteractWithCustomer);
    if (TargetCatStation) return SetCurrentAction(CatAction::InteractWithStation);
    if (_isTired) return SetCurrentAction(CatAction::Wait);
    if (Random::Value() <= P_INTERACTIVE_FURNITURE) return SetCurrentAction(CatAction::InteractWithFurniture);
    if (WantsToSleepOnFurniture()) return SetCurrentAction(CatAction::SleepOnFurniture);
    if (WantsToScratchPost()) return SetCurrentAction(CatAction::ScratchPost);
    if (ShouldActPlayful()) return SetCurrentAction(CatAction::ActPlayful);
    if (ShouldActGoofy()) return SetCurrentAction(CatAction::ActGoofy);
    // The point is chosen before the switch, because a routine can take its first step inside
    // SetCurrentAction.
    FindRandomValidPoint();
    SetCurrentAction(CatAction::MoveToPoint);
}

MapID CatAI::CatMap() const {
    return MapContextManager::GetMapIDForPosition(Behaviour->GetNode().Position());
}

bool CatAI::IsFirstTrait(int trait) const {
    const auto row = _catInstance->DataAs<CatInfoData>();
    // Only the first trait counts: a cat with Playful in second place does not act playful. A
    // missing row or an empty list matches nothing.
    return row && !row->Traits.empty() && static_cast<int>(row->Traits.front()) == trait;
}

bool CatAI::WantsToSleepOnFurniture() const {
    // The draw comes first, so that a failed one skips the walk over all the furniture.
    if (Random::Value() > P_SLEEP_FURNITURE) return false;
    const MapID map = CatMap();
    for (const auto& piece : _worldManager->GetAllFurnitureInWorld()) {
        const Ref<Component> body = piece->Behaviour;
        if (!body || MapContextManager::GetMapIDForPosition(body->GetNode().Position()) != map) continue;
        // Only a piece's first spot counts.
        const Ref<FurnitureInteraction> spot = body->GetNode().GetComponentInChildren<FurnitureInteraction>();
        if (!spot) continue;
        const bool isBed =
            std::ranges::find(_catSleepInteractionTypes, spot->InteractionType) != _catSleepInteractionTypes.end();
        // Reports only that a free bed exists on the cat's map; nothing is reserved here, and the
        // spot may be taken before the cat gets there.
        if (isBed && !spot->Occupied) return true;
    }
    return false;
}

bool CatAI::WantsToScratchPost() const {
    if (!_furnitureManager) return false;
    // The spots come first, so that a café without a free post draws no number.
    if (_furnitureManager->UnoccupiedFurnitureInteractionPoints(FurnitureInteractionType::CatScratch).empty()) {
        return false;
    }
    return Random::Value() < P_SCRATCH;
}

bool CatAI::ShouldActPlayful() const {
    return IsFirstTrait(static_cast<int>(CatTrait::Playful)) && Random::Value() <= P_ACT_PLAYFUL;
}

bool CatAI::ShouldActGoofy() const {
    return !_isTired && IsFirstTrait(static_cast<int>(CatTrait::Goofy)) && Random::Value() <= P_ACT_GOOFY;
}

bool CatAI::WantsToInteractWithInteractiveFurniture() const {
    return Random::Value() <= P_INTERACTIVE_FURNITURE;
}

void CatAI::SetCurrentAction(CatAction action) {
    // Asking for the current action again does not restart its routine. To repeat an action, the
    // cat has to pass through another one, such as Unsure.
    if (action == CurrentAction) return;
    // The member is emptied before the task is stopped, so that code run by the stop finds no
    // current task and cannot stop the same one twice.
    if (_currentRunningTask) std::exchange(_currentRunningTask, nullptr)->StopTask(true);
    // Has to read the old action, so it stands before the assignment.
    if (CurrentAction == CatAction::UpOnSurface && Animator) Animator->SetMode(AnimationMode::Jumping_Down);
    CurrentAction = action;
    // Say this switch is number 7 and the routine's first step switches again. The counter is then
    // 8, the 7 held here no longer matches, and the outer call leaves the inner one's task in
    // place.
    const int switchNumber = ++_actionSwitches;
    if (std::optional<Routine> routine = RoutineFor(action)) {
        auto task = RunTask(std::move(*routine));
        // A routine that switched to a follow-up in its first step has stopped itself and started the follow-up's
        // task, which is the one to keep: its own would be a finished task, and the follow-up could not be stopped.
        if (switchNumber == _actionSwitches) _currentRunningTask = std::move(task);
    }
    _hasDoneInitialAction = true;
}

std::optional<Routine> CatAI::RoutineFor(CatAction action) {
    switch (action) {
        case CatAction::Wait: return RunWait();
        case CatAction::MoveToPoint: return Wander();
        case CatAction::Disabled: return RunDisable();
        case CatAction::InteractWithCustomer: return RunInteractWithCustomer();
        case CatAction::ScratchPost: return RunScratchPost();
        case CatAction::SleepOnFurniture: return RunSleepOnFurniture();
        case CatAction::ActPlayful: return RunActPlayful();
        case CatAction::ActGoofy: return RunActGoofy();
        case CatAction::InteractWithFurniture: return RunInteractWithFurniture();
        case CatAction::InteractWithStation: return RunInteractWithStation();
        // These actions, Unsure among them, are plain states with no task of their own. Unsure
        // lasts until the next Tick decides; the others last until something calls
        // SetCurrentAction.
        default: return std::nullopt;
    }
}

void CatAI::MoveInterrupt() {
    if (Behaviour) Behaviour->CancelMove();
}

void CatAI::AnimatorInterrupt() {
    if (Animator) Animator->SetMode(AnimationMode::Idle);
}

void CatAI::FullInterrupt() {
    MoveInterrupt();
    SetCurrentAction(CatAction::Unsure);
    // Comes after the switch, because leaving UpOnSurface sets Jumping_Down there and the cat has
    // to end in Idle.
    AnimatorInterrupt();
    // Withdraws an offer that was not taken up: the flag, the manager's waiting state, the task
    // and the bubble go together, so that a later tap does not open a game nobody is offering.
    if (_canRunMinigame) {
        if (_minigameManager) _minigameManager->SetMinigameWaitingToStart(false);
        _canRunMinigame = false;
        _minigameTask = nullptr;
        HideThoughtBubble();
    }
    if (TargetFurnitureInteraction) {
        // Frees the spot for others. WantsToSleepOnFurniture skips occupied beds, so a spot left
        // marked would stay out of use. The reference itself is dropped last, since the steps
        // between still need it.
        TargetFurnitureInteraction->Occupied = false;
        StopToyOf(*TargetFurnitureInteraction);
        // A cat lifted out of a box no longer sorts by the box.
        if (const Ref<CatAnimator> animator = CatAnimatorRef()) {
            animator->ReferenceBehaviour = nullptr;
            animator->ResetRendererSortingOrders();
        }
        TargetFurnitureInteraction = nullptr;
    }
}

void CatAI::BeginMoveToPoint(Vec2 targetPoint, MovementType movementType, bool forceMove, bool nextBest) {
    // A cat in a customer's arms, or whose session is about to pause or end, stays where the session puts it.
    if (InteractionInstance &&
        (_catBehaviour->IsAttachedToCustomerBone || InteractionInstance->InteractionShouldSuspend ||
         InteractionInstance->InteractionShouldConclude)) {
        return;
    }
    TargetPoint = targetPoint;
    Behaviour->BeginMoveToPoint(targetPoint, movementType, forceMove, 1, nextBest);
    if (Animator) {
        // Any type other than Walk shows the running pose. When the check above returns early,
        // neither the target nor the pose changes.
        Animator->SetMode(movementType == MovementType::Walk ? AnimationMode::Walking : AnimationMode::Running);
    }
}

bool CatAI::FindRandomValidPoint() {
    // Without a navigation manager the previous TargetPoint stays, and the result is true all the
    // same.
    if (_navigationManager) TargetPoint = _navigationManager->FindRandomPointInWorldArea();
    return true;
}

void CatAI::HandleFurnitureModeSet(bool active) {
    if (Behaviour) Behaviour->HandleFurnitureModeSet(active);
}

// A tap has one meaning, tested in this order: the station's if the cat is assigned to one, then a
// waiting mini-interaction, then a peek at the name, and a minigame only when one is on offer.
void CatAI::HandleBehaviourTap(PointerEvent& event) {
    if (_catInstance->IsAssignedToStation) {
        // A cat at a station is part of it: the station takes the tap.
        const auto station = TargetCatStation ? TargetCatStation->Behaviour.As<CatStationBehaviour>() : nullptr;
        if (station) station->OnTapEnd(event);
        return;
    }
    if (!_canRunMinigame) {
        if (_isWaitingForMiniInteraction) return HandleCollectibleChildTapped();
        if (_goalManager) _goalManager->SendAnalyticIfRelevant(TrackedEvent::CatTapped);
        _catBehaviour->CatNameRenderer->PeekAtWidget(NamePeekSeconds);
        return;
    }
    // While the last minigame's window is still on its way out the tap is refused, and the offer stays.
    if (_minigameManager && !_minigameManager->CanOpenMinigameWindow()) return;
    HideThoughtBubble();
    if (_hintsManager) _hintsManager->StopGuidingTowards(Behaviour);
    // Cleared before the game is created, so that a second tap falls into the branch above and
    // does not open another.
    _canRunMinigame = false;
    if (_furnitureManager && _furnitureManager->IsFurnitureModeActiveOrUIStillShowing()) return;
    if (_minigameManager) _minigameManager->CreateMinigame(_catInstance, _pendingMinigame);
}

void CatAI::DisplayThoughtBubble() {
    if (BehaviourThoughtBubble) {
        const Ref<AnimatorBase> animator = Animator ? Ref<IRenderer>(Animator).As<AnimatorBase>() : Ref<AnimatorBase>();
        // Setup gave the bubble only the node as its target. The head bone is set at each display,
        // with the animator that the cat has at that moment.
        BehaviourThoughtBubble->SetTargetBone(Behaviour->GetNode(), animator, _catHeadName);
    }
    AIBase::DisplayThoughtBubble();
}

void CatAI::SetMinigamesEnabled(bool enabled) {
    if (!_minigameManager) return;
    const auto cat = _catInstance;
    if (!enabled) {
        // Switching off drops every registration of the cat, while switching on adds the four
        // types below.
        _minigameManager->DeregisterForAllMinigames(cat);
        return;
    }
    for (const MinigameType type :
         {MinigameType::Brush, MinigameType::CleanPawPrints, MinigameType::GiveCatTreat, MinigameType::ThrowCatTreat}) {
        _minigameManager->RegisterForMinigame(type, cat);
    }
}

void CatAI::SetNonInteractionMinigamesEnabled(bool enabled) {
    if (!_minigameManager) return;
    const auto cat = _catInstance;
    // Narrower than SetMinigamesEnabled: only these two types change, and the registrations for
    // paw prints and thrown treats stay as they are.
    for (const MinigameType type : {MinigameType::Brush, MinigameType::GiveCatTreat}) {
        if (enabled) {
            _minigameManager->RegisterForMinigame(type, cat);
        } else {
            _minigameManager->DeregisterForMinigame(type, cat);
        }
    }
}

void CatAI::Unsubscribe() {
    AIBase::Unsubscribe();
    EndMiniInteraction();
    if (_furnitureManager) _furnitureManager->OnFurnitureModeSet.Unsubscribe(this);
    // A bubble lives as long as its cat.
    if (BehaviourThoughtBubble) BehaviourThoughtBubble->Kill();
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Unsubscribe(this);
        _snapshotModeUIController->OnHidden.Unsubscribe(this);
    }
    // A cat that goes before its startup has run must not stay on the manager's list, so its
    // animator and behaviour are both taken off.
    if (const Ref<CatAnimator> animator = CatAnimatorRef()) _startableManager->DeregisterForStartup(animator);
    if (_catBehaviour) _startableManager->DeregisterForStartup(_catBehaviour);
}

void CatAI::SetAnimation(const std::string& animation, bool loop) {
    // Needs an animator, as do QueueAnimation and PlayAnimationAndGetDuration; unlike
    // AnimatorInterrupt, they do not test for one.
    if (loop) {
        Animator->SetAnimation(animation);
    } else {
        Animator->PlayAnimationOneShot(animation);
    }
}

void CatAI::QueueAnimation(const std::string& animation) {
    Animator->QueueAnimation(animation);
}

float CatAI::PlayAnimationAndGetDuration(const std::string& animation) {
    return CatAnimatorRef()->PlayAnimationAndGetDuration(animation);
}

void CatAI::PrintEntityState() const {
    const auto said = [](bool value) { return value ? "true" : "false"; };
    Log::Info("Cat ID: {0}", _catInstance->ItemID);
    Log::Info("_hasDoneInitialAction: {0}", said(_hasDoneInitialAction));
    Log::Info("_canRunMinigame: {0}", said(_canRunMinigame));
    Log::Info("_isWaitingForMiniInteraction: {0}", said(_isWaitingForMiniInteraction));
    Log::Info("_currentAction: {0}", EnumName(CurrentAction));
    Log::Info("_catInstance.IsAssignedToStation: {0}", said(_catInstance->IsAssignedToStation));
    // For this and the two references below, the log tells only whether they are set, not what
    // they point to.
    Log::Info("TargetFurnitureInteraction: {0}", said(static_cast<bool>(TargetFurnitureInteraction)));
    Log::Info("InteractionInstance: {0}", said(InteractionInstance != nullptr));
    Log::Info("TargetCatStation: {0}", said(TargetCatStation != nullptr));
}

}  // namespace Purrlane
