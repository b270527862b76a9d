/*
 * Schedules minigame offers and guards the one window they are played in. Tick counts down a timer
 * per settings row; a type that runs out joins the pending list and is retried until it can start.
 * Starting asks a registered cat or customer to wait, or places the chest. CreateMinigame then
 * opens the window and DestroyMinigame closes it. The waiting and active flags span that path and
 * hold back the timers and further offers. InitializeMinigameStates has to run before hosts
 * register, since it makes the lists they go into.
 */
#include "minigames/framework/minigame_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/lib/list_extensions.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_initiator_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/transaction_instance.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

namespace {

// Lets Candidates return a reference even for a type that has no list.
const std::vector<std::shared_ptr<ItemInstance>> NoCandidates;

bool IsCustomerType(MinigameType type) {
    switch (type) {
        case MinigameType::Coffee:
        case MinigameType::MakeSalad:
        case MinigameType::MakeSundae:
        case MinigameType::MakeSmoothie:
        case MinigameType::MakeWaffles: return true;
        default: return false;
    }
}

bool IsCatType(MinigameType type) {
    switch (type) {
        case MinigameType::Brush:
        case MinigameType::CleanPawPrints:
        case MinigameType::GiveCatTreat:
        case MinigameType::CatToy:
        case MinigameType::ThrowCatTreat: return true;
        default: return false;
    }
}

/// Whole seconds toward zero, held within a 32-bit count.
TimeSpan WholeSeconds(TimeSpan span) {
    // Truncation drops the fraction on either side of zero: -90.7 becomes -90, and 90.7 becomes
    // 90. The clamp comes before the integer cast, so a huge span cannot overflow it.
    const double seconds = std::trunc(span.TotalSeconds());
    const double held = std::clamp(seconds, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                   static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return TimeSpan{static_cast<std::int64_t>(held) * TimeSpan::TicksPerSecond};
}

}  // namespace

void MinigameManager::OnInjected() {
    _inventoryManager->OnCurrencyModified.Subscribe(this, &MinigameManager::HandleCurrencyModified);
    _mapContextSwitchableManager->RegisterForMapContextSwitching(Ref<IMapContextSwitchable>(this, Id()), 0);
}

// Loads the settings rows and starts their timers. Pending types are dropped, but hosts already
// registered stay in their lists.
void MinigameManager::InitializeMinigameStates() {
    _random = RandomGenerator(static_cast<std::uint64_t>(_timeManager->GetUnixTime()));
    _minigameSettings = _dataManager->MinigameSettingsDB.Items;
    _minigameSettingsDictionary.clear();
    _pendingMinigames.clear();
    for (const auto& row : _minigameSettings) {
        _minigameTimers[row->Type] = row->Type == MinigameType::OpenCompartments
                                         ? ChestCountdown(row->Cadence)
                                         : TimeSpan::FromSeconds(row->Cadence - GetRandomReduceTime(row->Cadence));
        // Indexing creates an empty list if there is none. RegisterForMinigame turns away types
        // without one.
        _minigameAvailableInstances[row->Type];
        _minigameSettingsDictionary[row->Type] = row;
    }
}

// Restarts the timers alone; pending types, registered hosts and the loaded settings stay as they
// are.
void MinigameManager::ResetMinigameTimers() {
    for (const auto& row : _minigameSettings) {
        _minigameTimers[row->Type] = row->Type == MinigameType::OpenCompartments
                                         ? ChestCountdown(row->Cadence)
                                         : TimeSpan::FromSeconds(row->Cadence - GetRandomReduceTime(row->Cadence));
    }
}

// The reduction never takes a timer below minResetCooldown. If that were 60 and the cadence 300,
// the draw would run from 0 to 240 and the timer from 300 down to 60. A cadence at or under the
// minimum is not reduced.
float MinigameManager::GetRandomReduceTime(float cadence) {
    return _random.Range(0.0f, std::max(0.0f, cadence - minResetCooldown));
}

TimeSpan MinigameManager::ChestCountdown(float cadence) const {
    // Last placement minus now, so the span is negative once a chest has been placed. Placed 100
    // seconds ago with a cadence of 300, the result is -100 + 300 = 200 seconds left; after 301
    // seconds it is -1, and the chest is due.
    const TimeSpan sincePlaced = _worldManager->GetLastVideoMinigamePlayTime() - _timeManager->GetTime();
    return WholeSeconds(sincePlaced) + TimeSpan::FromSeconds(cadence);
}

// Sets two gates that Tick reads: one level below which nothing is scheduled, and one for each
// row. Rows have to be loaded first, or there is nothing to mark.
void MinigameManager::CheckIfPlayerEligibleForMinigames() {
    const float level = _inventoryManager->GetPlayerLevel();
    StopMinigames = level < strictMinigameLevelReq;
    for (const auto& row : _minigameSettings) row->PlayerMeetsLevelRequirement = level >= row->MinPlayerLevel;
}

void MinigameManager::HandleCurrencyModified(const InventoryManager::Receipt& receipt) {
    if (receipt && receipt->TransactionInstance && receipt->TransactionInstance->Currency == Currency::XP) {
        CheckIfPlayerEligibleForMinigames();
    }
}

// Does its work at most once per TickSeconds, and takes the time that really passed off the
// timers, so a late check loses nothing.
void MinigameManager::Tick() {
    const auto now = static_cast<float>(Time::Now());
    const float elapsed = now - _lastCheckTime;
    if (elapsed < TickSeconds) return;
    // Updated before the stop check, so time spent stopped is not charged to the timers later.
    _lastCheckTime = now;
    if (StopMinigames) return;
    for (const auto& row : _minigameSettings) {
        if (!row->Enabled || !row->PlayerMeetsLevelRequirement) continue;
        const MinigameType type = row->Type;
        const bool idle = !IsMinigameWaitingToStart && !IsMinigameActive;
        // Timers rest while an offer is waiting or being played. Once some type is pending, the
        // other types count on only if they have a candidate.
        if (idle && (_pendingMinigames.empty() || !Candidates(type).empty())) {
            if (type == MinigameType::OpenCompartments) {
                // Worked out anew from the clock rather than counted down, so skipped ticks do not
                // delay the chest.
                _minigameTimers[type] = ChestCountdown(row->Cadence);
            } else {
                _minigameTimers[type] = _minigameTimers[type] - TimeSpan::FromSeconds(elapsed);
            }
        }
        const bool pending = std::ranges::find(_pendingMinigames, type) != _pendingMinigames.end();
        // A timer at exactly zero is not due yet. The search keeps a type from being listed twice
        // while it waits.
        if (!pending && _minigameTimers[type] < TimeSpan{}) _pendingMinigames.push_back(type);
    }
    // A start takes its type out of the list, so walk a copy.
    for (const MinigameType type : std::vector<MinigameType>(_pendingMinigames)) AttemptToStartMinigame(type);
}

// A refusal here leaves the type pending, so the next check tries it again.
void MinigameManager::AttemptToStartMinigame(MinigameType type) {
    if (_timeManager->GetUnixTime() - LastMinigameTimestamp < MIN_TIME_BETWEEN_MINIGAME_SPAWNS) return;
    if (!MinigameCanBePlayed(type)) return;
    IsMinigameWaitingToStart = true;
    // The timer and the pending entry are used up before the start. If no suitable host turns up,
    // the type waits a whole cadence before it is due again.
    _minigameTimers[type] = TimeSpan::FromSeconds(GetCadenceForMinigameType(type));
    std::erase(_pendingMinigames, type);
    StartMinigame(type);
    LastMinigameTimestamp = _timeManager->GetUnixTime();
}

bool MinigameManager::MinigameCanBePlayed(MinigameType type) const {
    if (_mapContextManager->IsMapContextTransitionInProgress()) return false;
    if (IsMinigameWaitingToStart || IsMinigameActive) return false;
    // The chest has no host, so it alone may start without a candidate.
    if (type != MinigameType::OpenCompartments && Candidates(type).empty()) return false;
    const auto row = Settings(type);
    return row &&
           std::ranges::find(row->ValidMapIDs, _mapContextManager->CurrentMapContext()) != row->ValidMapIDs.end();
}

float MinigameManager::GetCadenceForMinigameType(MinigameType type) const {
    for (const auto& row : _minigameSettings) {
        if (row->Type == type) return row->Cadence;
    }
    return 0;
}

void MinigameManager::StartMinigame(MinigameType type) {
    IsMinigameWaitingToStart = true;
    if (IsCustomerType(type)) {
        StartCustomerMinigame(Candidates(type), type);
    } else if (IsCatType(type)) {
        StartCatMinigame(Candidates(type), type);
    } else if (type == MinigameType::OpenCompartments) {
        StartOpenCompartmentsMinigame();
    }
}

void MinigameManager::StartMinigame(std::shared_ptr<ItemInstance> host, MinigameType type) {
    // One offer at a time: of the cats that each ask for the first brushing, the first is offered it. The level gate
    // holds back only the scheduler's own offers, so a new player's very first cat asks to be brushed at once.
    if (!host || IsMinigameWaitingToStart || IsMinigameActive) return;
    IsMinigameWaitingToStart = true;
    if (std::dynamic_pointer_cast<CatInstance>(host)) {
        StartCatMinigame({host}, type);
    } else {
        StartCustomerMinigame({host}, type);
    }
}

// Takes the list by value, so filtering leaves the registered hosts untouched. A cat must have a
// body, be on the current map and not be assigned to a station.
void MinigameManager::StartCatMinigame(std::vector<std::shared_ptr<ItemInstance>> candidates, MinigameType type) {
    const MapID map = _mapContextManager->CurrentMapContext();
    std::erase_if(candidates, [map](const std::shared_ptr<ItemInstance>& candidate) {
        const auto cat = std::dynamic_pointer_cast<CatInstance>(candidate);
        return !cat || !cat->Behaviour || cat->GetMapID() != map || cat->IsAssignedToStation;
    });
    const auto chosen = std::static_pointer_cast<CatInstance>(PickCandidate(candidates));
    const Ref<CatBehaviour> body = chosen ? chosen->Behaviour.As<CatBehaviour>() : Ref<CatBehaviour>();
    const Ref<CatAI> mind = body ? body->CatMind() : Ref<CatAI>();
    if (!mind) {
        // The flag was raised before the search for a host. Left up, it would block every later
        // offer and stop the timers.
        IsMinigameWaitingToStart = false;
        return;
    }
    mind->StartWaitingForMinigame(type);
}

// Like the cat version, but with no station check; a host that is not a customer is found out only
// by the cast of its body.
void MinigameManager::StartCustomerMinigame(std::vector<std::shared_ptr<ItemInstance>> candidates, MinigameType type) {
    const MapID map = _mapContextManager->CurrentMapContext();
    std::erase_if(candidates, [map](const std::shared_ptr<ItemInstance>& candidate) {
        return !candidate || !candidate->Behaviour || candidate->GetMapID() != map;
    });
    const auto chosen = PickCandidate(candidates);
    const Ref<CustomerBehaviour> body = chosen ? chosen->Behaviour.As<CustomerBehaviour>() : Ref<CustomerBehaviour>();
    const Ref<CustomerAI> mind = body ? body->CustomerMind() : Ref<CustomerAI>();
    if (!mind) {
        IsMinigameWaitingToStart = false;
        return;
    }
    mind->StartWaitingForMinigame(type);
}

std::shared_ptr<ItemInstance> MinigameManager::PickCandidate(
    const std::vector<std::shared_ptr<ItemInstance>>& candidates) {
    // Null tells the callers that no host is left, and they then lower the waiting flag.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
}

void MinigameManager::StartOpenCompartmentsMinigame() {
    IsMinigameWaitingToStart = true;
    // A null reference is what makes the initiator a chest.
    _minigameInitiatorManager->CreateMinigameInitiator(nullptr);
}

// Adding the same host twice has no effect. A type without a settings row, or a call before
// InitializeMinigameStates, ends in the warning and no registration.
void MinigameManager::RegisterForMinigame(MinigameType type, std::shared_ptr<ItemInstance> instance) {
    const auto list = _minigameAvailableInstances.find(type);
    if (list == _minigameAvailableInstances.end()) {
        Log::Warning("No minigame settings for {0}; nobody can register for it", EnumName(type));
        return;
    }
    if (std::ranges::find(list->second, instance) == list->second.end()) list->second.push_back(std::move(instance));
}

void MinigameManager::DeregisterForMinigame(MinigameType type, const std::shared_ptr<ItemInstance>& instance) {
    const auto list = _minigameAvailableInstances.find(type);
    if (list != _minigameAvailableInstances.end()) std::erase(list->second, instance);
}

void MinigameManager::DeregisterForAllMinigames(const std::shared_ptr<ItemInstance>& instance) {
    for (auto& [type, list] : _minigameAvailableInstances) std::erase(list, instance);
}

// Both checks are needed: DestroyMinigame lowers the flag at once, while the window may still be
// on its way out.
bool MinigameManager::CanOpenMinigameWindow() const {
    return !IsMinigameActive && !_minigameController->IsBusy();
}

void MinigameManager::ActivateMinigame() {
    IsMinigameActive = true;
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, false, {}, true);
}

bool MinigameManager::CreateMinigame(std::shared_ptr<CustomerInstance> customer, MinigameType type) {
    if (!CanOpenMinigameWindow()) return false;
    ActivateMinigame();
    _minigameController->ShowCustomerMinigame(customer, type);
    // The customer was copied into the call above, not moved, because it is still needed here.
    // Without a body the game opens all the same, but nothing watches for the customer leaving.
    const Ref<CustomerBehaviour> body =
        customer && customer->Behaviour ? customer->Behaviour.As<CustomerBehaviour>() : Ref<CustomerBehaviour>();
    _currentCustomerAI = body ? body->CustomerMind() : Ref<CustomerAI>();
    if (_currentCustomerAI) {
        _currentCustomerAI->OnCustomerStartLeave.Subscribe(this, &MinigameManager::HandleCustomerStartLeave);
    }
    return true;
}

bool MinigameManager::CreateMinigame(std::shared_ptr<CatInstance> cat, MinigameType type) {
    if (!CanOpenMinigameWindow()) return false;
    ActivateMinigame();
    _minigameController->ShowCatMinigame(std::move(cat), type);
    return true;
}

bool MinigameManager::CreateMinigame(std::shared_ptr<MinigameInitiatorInstance> initiator) {
    if (!CanOpenMinigameWindow()) return false;
    ActivateMinigame();
    _minigameController->ShowMenu(std::move(initiator));
    return true;
}

// A customer who starts to leave in the middle of a game ends it with the reward.
void MinigameManager::HandleCustomerStartLeave() {
    DestroyMinigame(true);
}

// The subscription and both flags are cleared before the controller is called, so whatever it runs
// during that call already sees no game active.
void MinigameManager::DestroyMinigame(bool giveReward) {
    if (_currentCustomerAI) _currentCustomerAI->OnCustomerStartLeave.Unsubscribe(this);
    _currentCustomerAI = nullptr;
    IsMinigameWaitingToStart = false;
    IsMinigameActive = false;
    if (giveReward) {
        _minigameController->GiveRewardAndKill();
    } else {
        _minigameController->KillNoReward();
    }
}

// Can be negative when a type is overdue. Zero is also the answer for a type that has no timer.
double MinigameManager::GetTimeUntilMinigame(MinigameType type) const {
    const auto found = _minigameTimers.find(type);
    return found == _minigameTimers.end() ? 0 : found->second.TotalSeconds();
}

// Returns the live list, not a copy, so it changes as hosts register and leave.
const std::vector<std::shared_ptr<ItemInstance>>& MinigameManager::Candidates(MinigameType type) const {
    const auto found = _minigameAvailableInstances.find(type);
    return found == _minigameAvailableInstances.end() ? NoCandidates : found->second;
}

std::shared_ptr<MinigameSettings> MinigameManager::Settings(MinigameType type) const {
    const auto found = _minigameSettingsDictionary.find(type);
    return found == _minigameSettingsDictionary.end() ? nullptr : found->second;
}

}  // namespace Purrlane
