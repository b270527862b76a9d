/*
 * Runs a timer that sends one idle cat at a time to ask for attention. Injection sets the first
 * due time and subscribes to XP gains, which switch the feature on by level. Each tick compares
 * the clock with the due time, triggers a choice and sets the next time.
 */
#include "simulation/cats/mini_interaction_manager.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "foundation/lib/list_extensions.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {
namespace {

/// What a cat is too busy for.
bool IsBusy(CatAction action) {
    // Actions not listed count as idle, so a new action that must not be interrupted has to be
    // added here.
    switch (action) {
        case CatAction::WaitForMinigame:
        case CatAction::WaitForMiniInteraction:
        case CatAction::SleepOnFurniture:
        case CatAction::InteractWithFurniture:
        case CatAction::InteractWithStation:
        case CatAction::ScratchPost: return true;
        default: return false;
    }
}

}  // namespace

void MiniInteractionManager::OnInjected() {
    _nextMiniInteractionTime = DateTime::UtcNow() + GetIntervalUntilNextInteraction();
    _inventoryManager->OnPlayerGainedXP.Subscribe(this,
                                                  &MiniInteractionManager::CheckIfPlayerEligibleForMiniInteractions);
}

void MiniInteractionManager::CheckIfPlayerEligibleForMiniInteractions(float level) {
    // Set anew at each gain: 2.9 leaves it off, 3.0 turns it on.
    MiniInteractionsEnabled = level >= EligibleLevel;
}

TimeSpan MiniInteractionManager::GetIntervalUntilNextInteraction() const {
    return TimeSpan::FromSeconds(Random::Range(MinimumMiniInteractionInterval, MaximumMiniInteractionInterval));
}

void MiniInteractionManager::Tick() {
    // While they are off the time is not pushed on, so the first one comes as soon as the player may have it.
    if (!MiniInteractionsEnabled || DateTime::UtcNow() < _nextMiniInteractionTime) return;
    TriggerNewMiniInteraction();
    // Counted from now, not from the missed time, so a tick ten minutes late asks once and then
    // waits 15 to 25 seconds. It also moves on when no cat was eligible.
    _nextMiniInteractionTime = DateTime::UtcNow() + GetIntervalUntilNextInteraction();
}

// Checks neither the level nor the due time; those belong to Tick, so a direct call acts at once
// and leaves the timer as it was.
void MiniInteractionManager::TriggerNewMiniInteraction() {
    std::vector<Ref<CatAI>> eligible;
    for (const auto& cat : _catManager->GetAllFreeCats()) {
        if (!cat->IsInWorld || cat->GetMapID() != _mapContextManager->CurrentMapContext()) continue;
        const Ref<CatBehaviour> body = cat->Behaviour.As<CatBehaviour>();
        const Ref<CatAI> mind = body ? body->CatMind() : Ref<CatAI>();
        if (mind && !IsBusy(mind->CurrentAction)) eligible.push_back(mind);
    }
    if (eligible.empty()) return;
    const Ref<CatAI> chosen = ListExtensions::RandomItem(eligible);
    std::vector<MiniInteraction> kinds{MiniInteraction::CatKnead, MiniInteraction::CatStretch};
    if (Scenes::FindWithTag(ScratchPostTag)) kinds.push_back(MiniInteraction::PostScratch);
    chosen->StartWaitingForMiniInteraction(ListExtensions::RandomItem(kinds));
}

}  // namespace Purrlane
