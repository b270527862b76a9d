// The cat's waits for a tap: a little moment of attention with a token over its head, and a minigame behind an alert.

#include "engine/core/log.h"
#include "foundation/data/time_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "minigames/framework/minigame_initiator_manager.h"
#include "minigames/framework/minigame_manager.h"
#include "progression/hints/hints_manager.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/collectibles/collectible_ai.h"
#include "simulation/collectibles/collectible_manager.h"
#include "simulation/collectibles/ghost_collectible_behaviour.h"
#include "simulation/sessions/thought_bubble_manager.h"

namespace Purrlane {

// A missing body counts as disturbed, so the wait loops that poll this each frame end by
// themselves when the cat is picked up, gets an interaction or loses its body.
bool CatAI::IsUndisturbed() const {
    return !InteractionInstance && _catBehaviour && !_catBehaviour->IsDragging;
}

void CatAI::StartWaitingForMiniInteraction(MiniInteraction kind) {
    // The flag belongs to the shared manager. The test comes before anything is changed, so a
    // refused call leaves the cat doing what it did.
    if (_minigameManager && _minigameManager->IsMinigameWaitingToStart) return;
    StopInteractingWithFurniture();
    _isWaitingForMiniInteraction = true;
    _currentMiniInteraction = kind;
    FullInterrupt();
    if (kind == MiniInteraction::PostScratch) {
        // It goes scratching with no token; a tap on it later only clears the wait, and pays nothing.
        SetCurrentAction(CatAction::ScratchPost);
        return;
    }
    _miniInteractionTask = RunTask(RunWaitForMiniInteraction());
    SetCurrentAction(CatAction::WaitForMiniInteraction);
}

// The wait ends in one of three ways: the deadline passes, the cat is disturbed, or a tap clears
// the waiting flag. All of them run into the same clean-up, which tells them apart by that flag.
Routine CatAI::RunWaitForMiniInteraction() {
    if (Animator) Animator->SetMode(AnimationMode::Sad);
    CreateHoveringCollectible();
    const DateTime deadline = _timeManager->GetTime() + TimeSpan::FromSeconds(MiniInteractionWaitSeconds);
    while (_timeManager->GetTime() < deadline && IsUndisturbed() && _isWaitingForMiniInteraction) {
        co_await NextFrame();
    }
    EndMiniInteraction();
}

// Without a collectible manager no token appears, and the cat waits all the same; a tap then takes
// the branch for a wait with no token. The position given here is only the starting one, since the
// token is then bound to the head bone.
void CatAI::CreateHoveringCollectible() {
    if (!_collectibleManager) return;
    const Vec2 above = Behaviour->GetNode().Position() + Vec2(0, TokenRise);
    const Ref<GhostCollectibleBehaviour> token =
        _collectibleManager->CreateGhostCollectible(Currency::Tokens, MiniInteractionTokens, above, false);
    _hoveringCollectible = Ref<AIBase>(token->AI).As<CollectibleAI>();
    token->TapDelegate = this;
    const Ref<AnimatorBase> animator = Animator ? Ref<IRenderer>(Animator).As<AnimatorBase>() : Ref<AnimatorBase>();
    token->SetTargetBone(Behaviour->GetNode(), animator, _catHeadName);
}

Ref<GhostCollectibleBehaviour> CatAI::HoveringToken() const {
    return _hoveringCollectible ? _hoveringCollectible->Behaviour.As<GhostCollectibleBehaviour>()
                                : Ref<GhostCollectibleBehaviour>();
}

// Also called when no wait is on, as before each minigame wait, and then it changes no action.
// After a tap the flag is already down, so the early return leaves the action to the completion
// routine; resetting it here would cut the kneading or stretching short.
void CatAI::EndMiniInteraction() {
    if (_miniInteractionTask) std::exchange(_miniInteractionTask, nullptr)->StopTask(true);
    if (const Ref<GhostCollectibleBehaviour> token = HoveringToken()) Destroy(Ref<Node>(token->GetNode()));
    _hoveringCollectible = nullptr;
    if (!_isWaitingForMiniInteraction) return;
    _isWaitingForMiniInteraction = false;
    if (_hintsManager && Behaviour) _hintsManager->StopGuidingTowards(Behaviour);
    SetCurrentAction(CatAction::Unsure);
}

void CatAI::HandleCollectibleChildTapped() {
    // Once the completion routine has lowered the flag, a further tap does nothing, so one wait
    // pays once.
    if (!_isWaitingForMiniInteraction) return;
    const Ref<GhostCollectibleBehaviour> token = HoveringToken();
    // Scratching is the one kind that shows no token, and so pays nothing.
    if (!token) {
        _isWaitingForMiniInteraction = false;
        return;
    }
    token->StopFollowing();
    // The old task is stopped before its handle is overwritten, or it would run on with nothing
    // left to stop it by.
    if (_currentRunningTask) std::exchange(_currentRunningTask, nullptr)->StopTask(true);
    _currentRunningTask = RunTask(RunCompleteMiniInteraction());
}

Routine CatAI::RunCompleteMiniInteraction() {
    _catBehaviour->Meow();
    _isWaitingForMiniInteraction = false;
    // The token is collected and the reference dropped before the first pause. The wait routine,
    // which wakes in the meantime, then finds no token to destroy.
    if (const Ref<GhostCollectibleBehaviour> token = HoveringToken()) _hoveringCollectible->Collect(token);
    _hoveringCollectible = nullptr;
    // Kneading lasts a fixed time, stretching as long as its animation reports. Other kinds go
    // straight on to the next action.
    if (_currentMiniInteraction == MiniInteraction::CatKnead) {
        Animator->SetAnimation("Sit_Knead");
        co_await Seconds(KneadSeconds);
    } else if (_currentMiniInteraction == MiniInteraction::CatStretch) {
        co_await Seconds(PlayAnimationAndGetDuration("Stretch"));
    }
    // This stops the routine's own task, which then ends here.
    SetCurrentAction(CatAction::Unsure);
}

void CatAI::StartWaitingForMinigame(MinigameType type) {
    if (!Behaviour) {
        Log::Warning("StartWaitingForMinigame Error: Behaviour is null");
        // The flag must not stay up for a cat that cannot wait, because while it is up every cat
        // refuses a mini interaction.
        if (_minigameManager) _minigameManager->SetMinigameWaitingToStart(false);
        return;
    }
    if (_minigameManager) _minigameManager->SetMinigameWaitingToStart(true);
    StopInteractingWithFurniture();
    // A mini interaction still waiting is closed first: closing it sets the action to Unsure,
    // which would overwrite the minigame wait if it came after.
    EndMiniInteraction();
    switch (type) {
        case MinigameType::Brush:
        case MinigameType::GiveCatTreat:
        case MinigameType::CatToy:
        case MinigameType::ThrowCatTreat:
            MoveInterrupt();
            SetCurrentAction(CatAction::WaitForMinigame);
            _minigameTask = RunTask(RunWaitForMinigame(type));
            break;
        case MinigameType::CleanPawPrints:
            // The paw prints stay on the floor until tapped; the cat carries on.
            if (_minigameInitiatorManager) _minigameInitiatorManager->CreateMinigameInitiator(_catInstance);
            break;
        default: break;
    }
}

Routine CatAI::RunWaitForMinigame(MinigameType type) {
    _pendingMinigame = type;
    DisplayThoughtBubble();
    if (Animator) Animator->SetMode(AnimationMode::Sad);
    if (_thoughtBubbleManager && BehaviourThoughtBubble)
        _thoughtBubbleManager->SetThoughtBubbleAlert(BehaviourThoughtBubble);
    if (_hintsManager) _hintsManager->GuideTowards(Behaviour);
    const DateTime deadline = _timeManager->GetTime() + TimeSpan::FromSeconds(MAX_SECS_TO_WAIT_FOR_MINIGAME);
    // Raised just before the loop, which it keeps alive: whatever lowers it ends the wait at the
    // next check.
    _canRunMinigame = true;
    while (_timeManager->GetTime() < deadline && IsUndisturbed() && _canRunMinigame) co_await NextFrame();
    // The body can be destroyed while the routine sleeps between frames. This branch does the same
    // resets but leaves out the hint and the thought bubble, which are tied to the body.
    if (!Behaviour) {
        Log::Warning("Cat AI is still running after cat behaviour has been destroyed");
        if (_minigameManager) _minigameManager->SetMinigameWaitingToStart(false);
        _canRunMinigame = false;
        _minigameTask = nullptr;
        SetCurrentAction(CatAction::Unsure);
        co_return;
    }
    if (_hintsManager) _hintsManager->StopGuidingTowards(Behaviour);
    // Timeout and disturbance both come through here. Lowering the manager's flag lets cats wait
    // for mini interactions again.
    if (_minigameManager) _minigameManager->SetMinigameWaitingToStart(false);
    _canRunMinigame = false;
    _minigameTask = nullptr;
    HideThoughtBubble();
    SetCurrentAction(CatAction::Unsure);
    co_await NextFrame();
}

}  // namespace Purrlane
