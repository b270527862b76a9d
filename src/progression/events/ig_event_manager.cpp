/*
 * Moves the game from one timed event to the next and keeps score on the reward ladder.
 * `CalculateEventStatus` resumes the event named in the saved tracker, or finishes it and starts a
 * row whose window is open; `Tick` watches the clock and calls it when the next start arrives.
 * Currency is never used up by claims: it keeps growing, and `NumCompletions` tells how many whole
 * ladders lie below the current one. Claims list only the current ladder. A new event resets the
 * tracker, so anything that reads claims must run after that reset.
 */
#include "progression/events/ig_event_manager.h"

#include <algorithm>
#include <numeric>

#include "customers/baskets/reveal/delivery_reward_ui_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "progression/events/screen/event_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/hud/menu_manager.h"

namespace Purrlane {

void IGEventManager::OnInjected() {
    _startableManager->RegisterForStartup(this);
    _eventTracker = _worldManager->GetIGEventStatus();
    if (_deliveryRewardUIController) {
        _deliveryRewardUIController->OnRewardPanelClosed.Subscribe(this, [this] { HandlePlayerClaimedReward(); });
    }
    // The tracker's own level is not consulted; the handler recalculates from the inventory.
    _inventoryManager->OnPlayerLevelUp.Subscribe(this, [this](float level) { HandlePlayerLeveledUp(level); });
    _menuManager->AllMenusClosed.Subscribe(this, [this] { HandleAllMenusClosed(); });
}

void IGEventManager::GameStarted() {
    CalculateEventStatus();
}

// Below the event level a calculation returns before it looks for the next row, so `Tick` may have
// nothing to wait for. Recalculating here lets events begin as soon as the level is reached.
void IGEventManager::HandlePlayerLeveledUp(float /*level*/) {
    CalculateEventStatus();
}

std::shared_ptr<IGEventTrackerInstance> IGEventManager::Tracker() const {
    // The world may have been replaced (a reset, a restored save) since start-up.
    if (!_eventTracker) return _worldManager->GetIGEventStatus();
    return _eventTracker;
}

bool IGEventManager::PlayerIsBelowEventLevel() const {
    return static_cast<float>(_worldManager->GetInventory()->Level) < MIN_PLAYER_LEVEL_FOR_EVENTS;
}

// The start is inside the window and the end is outside. A row starting at 1000 with a duration of
// 60 runs at 1059 and not at 1060, so a row starting at 1060 follows without overlap.
bool IGEventManager::EventShouldBeActive(const IGEventData& row, DateTime now) {
    return row.EventStartTime <= now && now < row.GetEventEndTime();
}

// ---- Status ---------------------------------------------------------------------------------------------------

void IGEventManager::CalculateEventStatus() {
    EventIsActive = false;
    if (PlayerIsBelowEventLevel()) {
        OnEventStatusUpdated.Raise(false);
        return;
    }
    const auto& table = _dataManager->InGameEventDB;
    const std::string& savedID = Tracker()->CurrentEventID;
    // A saved ID that is no longer in the table counts as no event: nothing is finished, and the
    // search below may start another row.
    ActiveIGEvent = table.ContainsID(savedID) ? table.GetByID(savedID) : nullptr;
    DetermineNextEvent();
    const DateTime now = _timeManager->GetTime();
    if (ActiveIGEvent) {
        // Done before the window is checked, so that subscribers to `OnEventFinished` also get the
        // rewards with owned items swapped out.
        if (ActiveIGEvent->EventType == IGEventType::RegularEvent) ReplaceAlreadyOwnedTierRewards(*ActiveIGEvent);
        if (EventShouldBeActive(*ActiveIGEvent, now)) {
            EventIsActive = true;
            MaximumTier = static_cast<int>(ActiveIGEvent->TierRewards().size()) - 1;
            OnEventStatusUpdated.Raise(true);
            return;
        }
        // The saved event's window is not open. After the cleanup, control falls through to look
        // for a row to start in its place.
        CleanupEvent();
    }
    // Overlapping rows each start in turn; the last in table order stays current.
    const auto rows = table.Items;
    for (const auto& row : rows) {
        if (!EventShouldBeActive(*row, now)) continue;
        // Starting the row resets the tracker. The reward replacement has to come second, or it
        // would lay the previous event's claims over this row.
        InitializeNewEvent(row);
        if (row->EventType == IGEventType::RegularEvent) ReplaceAlreadyOwnedTierRewards(*row);
    }
    OnEventStatusUpdated.Raise(EventIsActive);
}

// Rows already running count too, so the result can be the current event itself. When that one
// ends, its start lies in the past, and the next check in `Tick` recalculates at once. On equal
// starts the earlier row in the table wins.
void IGEventManager::DetermineNextEvent() {
    const DateTime now = _timeManager->GetTime();
    NextIGEvent = nullptr;
    for (const auto& row : _dataManager->InGameEventDB.Items) {
        if (row->GetEventEndTime() <= now) continue;
        if (!NextIGEvent || row->EventStartTime < NextIGEvent->EventStartTime) NextIGEvent = row;
    }
}

void IGEventManager::InitializeNewEvent(const std::shared_ptr<IGEventData>& row) {
    Log::Info("INITIALIZING EVENT: {0}", row->ID);
    EventIsActive = true;
    ActiveIGEvent = row;
    MaximumTier = static_cast<int>(row->TierRewards().size()) - 1;
    // The reset returns the tracker for the new event, and the cached pointer must follow it. The
    // ID is saved before subscribers are told, so they find the tracker already naming this row.
    _eventTracker = _worldManager->ResetIGEventStatus();
    _eventTracker->CurrentEventID = row->ID;
    OnNewEventStarted.Raise(row);
}

// Changes the row itself, which is shared with the table, so the replacements stay after the call.
void IGEventManager::ReplaceAlreadyOwnedTierRewards(IGEventData& row) {
    std::vector<std::string> rewards = row.TierRewards();
    for (std::string& id : rewards) {
        // The kind of reward is read from its ID. Only floor and wall pieces are replaced; other
        // furniture is kept even when the player has it.
        if (id.find("FURN") != std::string::npos) {
            const auto furniture = _furnitureManager->GetFurnitureDataByID(id);
            const bool isWorldPiece = furniture && (furniture->FurnitureType == FurnitureType::WorldFloor ||
                                                    furniture->FurnitureType == FurnitureType::WorldWall);
            if (isWorldPiece && _worldManager->HasUnlockedFurnitureForID(id)) id = row.ReplacementReward;
        } else if (id.find("CAT") != std::string::npos && _worldManager->HasPlayerUnlockedCat(id)) {
            id = row.SecondaryReplacementReward;
        }
    }
    // A tier already claimed shows what it really gave.
    const auto tracker = Tracker();
    // The two lists are parallel. Taking the shorter length keeps a save with three indexes and
    // two items from reading past the end.
    const std::size_t claims = std::min(tracker->RewardsClaimedIndexes.size(), tracker->RewardsActualGotItemsID.size());
    for (std::size_t p = 0; p < claims; ++p) {
        const int tier = tracker->RewardsClaimedIndexes[p];
        // The index comes from the save, so it is checked against the list before use.
        if (tier >= 0 && tier < static_cast<int>(rewards.size())) rewards[tier] = tracker->RewardsActualGotItemsID[p];
    }
    row.SetTierRewards(rewards);
}

void IGEventManager::CleanupEvent() {
    Log::Info("Cleaning up event.");
    EventIsActive = false;
    // Subscribers run while `ActiveIGEvent` and the progress are still in place. The local copy
    // keeps the row alive whatever they do to the member.
    const auto ending = ActiveIGEvent;
    OnEventFinished.Raise(ending);
    // Read after the event is raised, so that a payout made by a subscriber counts. It is then
    // cleared, so that it cannot announce a payout at the next event's end.
    if (ending && ending->EventType == IGEventType::RegularEvent && UnclaimedEventRewardsPaidOut) {
        _modalDialogueManager->CreateNotificationDialogue(_localizationManager->GetString("EVENT_DIALOG_END_TITLE"),
                                                          _localizationManager->GetString("EVENT_DIALOG_END_DESC"),
                                                          false, nullptr);
    }
    UnclaimedEventRewardsPaidOut = false;
    ActiveIGEvent = nullptr;
    // Without a saved ID the next calculation does not finish this event again. The currency and
    // claims remain until a new event resets them.
    Tracker()->CurrentEventID.clear();
}

// Checks at most once per `TickSeconds`. An event that runs out is only finished here; its
// successor starts from a later check, through `NextIGEvent`.
void IGEventManager::Tick() {
    const auto frameSeconds = static_cast<float>(Time::Now());
    if (frameSeconds - _lastCheckTime < TickSeconds) return;
    _lastCheckTime = frameSeconds;
    if (EventIsActive && !PlayerIsBelowEventLevel()) {
        if (GetTimeLeftForCurrentEvent() <= TimeSpan{}) CleanupEvent();
        return;
    }
    if (NextIGEvent && _timeManager->GetTime() >= NextIGEvent->EventStartTime) CalculateEventStatus();
}

IGEventState IGEventManager::GetEventState() const {
    if (!EventIsActive || !ActiveIGEvent) return IGEventState::NoEvent;
    switch (ActiveIGEvent->EventType) {
        case IGEventType::RegularEvent: return IGEventState::DefaultEvent;
        case IGEventType::DoubleTokensEvent: return IGEventState::DoubleTokenEvent;
        case IGEventType::DoubleFishEvent: return IGEventState::DoubleFishEvent;
        // A double-currency event counts as none for the goals.
        default: return IGEventState::NoEvent;
    }
}

// ---- The ladder -------------------------------------------------------------------------------------------------

int IGEventManager::SumOfTargets(int tier, int cycles) const {
    if (!ActiveIGEvent) return 0;
    const std::vector<int> targets = ActiveIGEvent->TierTargets();
    const int last = std::min(tier, static_cast<int>(targets.size()) - 1);
    const int ladder = std::accumulate(targets.begin(), targets.end(), 0);
    int sum = cycles * ladder;
    for (int i = 0; i <= last; ++i) sum += targets[i];
    return sum;
}

// Says only that the currency suffices, not that the reward is unclaimed; `IsAnyRewardAvailable`
// combines both tests.
bool IGEventManager::CanPlayerReceiveReward(int tier) const {
    if (!ActiveIGEvent) return false;
    return CurrentEventCurrencyQuantity() >= SumOfTargets(tier, NumCompletions());
}

bool IGEventManager::HasPlayerClaimedReward(int tier) const {
    if (!ActiveIGEvent) return false;
    const auto& claimed = Tracker()->RewardsClaimedIndexes;
    return std::ranges::find(claimed, tier) != claimed.end();
}

int IGEventManager::IsAnyRewardAvailable() const {
    if (!ActiveIGEvent) return -1;
    // Goes from the top, so with two tiers waiting the higher is returned first and the lower once
    // that is marked claimed.
    for (int tier = MaximumTier; tier >= 0; --tier) {
        if (CanPlayerReceiveReward(tier) && !HasPlayerClaimedReward(tier)) return tier;
    }
    return -1;
}

int IGEventManager::GetCurrentRewardTier() const {
    if (!ActiveIGEvent) return 0;
    const std::vector<int> targets = ActiveIGEvent->TierTargets();
    const int completions = NumCompletions();
    // Zero targets all round would never use the currency up.
    if (std::ranges::all_of(targets, [](int target) { return target <= 0; })) return MaximumTier;
    int tier = 0;
    int cycle = 0;
    int remaining = CurrentEventCurrencyQuantity();
    // With targets 10 to 60 and 35 in hand, 10 and 20 are taken off, 5 is left, and 30 cannot be
    // paid: the tier is 2. Meeting a target exactly moves on to the next tier.
    while (remaining >= 0) {
        if (tier > MaximumTier) {
            // Going round again is allowed only for ladders completed by claiming. At 215 with no
            // completion the answer stays at the last tier; with one completion it wraps to tier 0
            // with 5 left.
            if (cycle >= completions) return MaximumTier;
            tier = 0;
            ++cycle;
        }
        remaining -= targets[tier];
        if (remaining >= 0) ++tier;
    }
    return std::min(tier, MaximumTier);
}

// What has been gathered towards the current tier: 35 in hand is at tier 2, whose base is 30,
// which leaves 5.
int IGEventManager::GetCurrentEventCurrencyRelatedToCurrentTier() const {
    if (!ActiveIGEvent) return 0;
    return CurrentEventCurrencyQuantity() - SumOfTargets(GetCurrentRewardTier() - 1, NumCompletions());
}

float IGEventManager::GetCurrentTierProgress() const {
    if (!ActiveIGEvent) return 0;
    const int target = GetCurrencyRequiredForRewardTier(GetCurrentRewardTier());
    // A free tier is complete as soon as it is current.
    if (target <= 0) return 1;
    // Continuing that case, 5 of 30 gives about 0.17.
    return static_cast<float>(GetCurrentEventCurrencyRelatedToCurrentTier()) / static_cast<float>(target);
}

// On the last tier this returns the same tier, not the first of the next ladder.
int IGEventManager::GetNextRewardTier() const {
    if (!ActiveIGEvent) return 0;
    const int last = static_cast<int>(ActiveIGEvent->TierRewards().size()) - 1;
    return std::min(GetCurrentRewardTier() + 1, last);
}

// The tier's own target, not the running total; an index outside the ladder gives 0.
int IGEventManager::GetCurrencyRequiredForRewardTier(int tier) const {
    if (!ActiveIGEvent) return 0;
    const std::vector<int> targets = ActiveIGEvent->TierTargets();
    if (tier < 0 || tier >= static_cast<int>(targets.size())) return 0;
    return targets[tier];
}

// ---- Time, multipliers, the booster -----------------------------------------------------------------------------

TimeSpan IGEventManager::GetTimeLeftForCurrentEvent() const {
    // Zero also means that no event is active, so this alone does not tell a finished event from
    // none.
    if (!EventIsActive || !ActiveIGEvent) return TimeSpan{};
    return ActiveIGEvent->GetEventEndTime() - _timeManager->GetTime();
}

// Negative once the row has started.
TimeSpan IGEventManager::GetTimeUntilEvent(const IGEventData& row) const {
    return row.EventStartTime - _timeManager->GetTime();
}

float IGEventManager::GetModifierForCurrency(Currency currency) const {
    if (!EventIsActive || !ActiveIGEvent) return 1.0f;
    const IGEventType type = ActiveIGEvent->EventType;
    if (currency == Currency::SC &&
        (type == IGEventType::DoubleCurrencyEvent || type == IGEventType::DoubleFishEvent)) {
        return 2.0f;
    }
    if (currency == Currency::Tokens &&
        (type == IGEventType::DoubleCurrencyEvent || type == IGEventType::DoubleTokensEvent)) {
        return 2.0f;
    }
    // The booster raises the event currency only. A configured boost of 0.5 gives a multiplier of
    // 1.5.
    if (currency == Currency::EventCurrency && _worldManager->GetIGEventStatus()->EventBoosterActive) {
        return 1.0f + _dataManager->MiscConfigData->EventBoosterBoost;
    }
    return 1.0f;
}

// The cast drops the fraction: 12 with a modifier of 0.2 is 9.6 and gives 9. With no current row
// the amount is only truncated.
int IGEventManager::GetMinimumEventCurrencyGainForSC(float amount) const {
    const float spread = ActiveIGEvent ? ActiveIGEvent->EventCurrencyEarnRateModifier : 0.0f;
    return static_cast<int>(amount - spread * amount);
}

bool IGEventManager::ShouldShowEventBoosterPack() const {
    if (!EventIsActive || !ActiveIGEvent || ActiveIGEvent->EventType != IGEventType::RegularEvent) return false;
    const DateTime now = _timeManager->GetTime();
    // The setting is used as a fraction of the duration: 0.5 of a three-day event lists the pack
    // during the first 129600 seconds.
    const float window =
        _dataManager->MiscConfigData->EventBoosterPackTimePercent * static_cast<float>(ActiveIGEvent->EventDuration);
    if (!((now - ActiveIGEvent->EventStartTime).TotalSeconds() < static_cast<double>(window))) return false;
    // Until the pack has been created only the window above counts. Afterwards both limits apply,
    // so the offer can close before its own day is over.
    return !EventPackHasBeenCreated() ||
           (now - EventBoosterCreateTime()).TotalSeconds() <= static_cast<double>(BoosterOfferSeconds);
}

// An active booster keeps the panel up after the offer itself has gone.
bool IGEventManager::ShouldShowEventBoosterPanel() const {
    return ShouldShowEventBoosterPack() || _worldManager->GetIGEventStatus()->EventBoosterActive;
}

// ---- The tracker ------------------------------------------------------------------------------------------------

int IGEventManager::CurrentEventCurrencyQuantity() const {
    return Tracker()->CurrentEventCurrencyQuantity;
}

// Raises nothing; `AddEventCurrency` is the way to change the amount and tell subscribers.
void IGEventManager::SetCurrentEventCurrencyQuantity(int value) {
    Tracker()->CurrentEventCurrencyQuantity = value;
}

int IGEventManager::NumCompletions() const {
    return Tracker()->NumCompletions;
}

void IGEventManager::SetNumCompletions(int value) {
    Tracker()->NumCompletions = value;
}

bool IGEventManager::EventPackHasBeenCreated() const {
    return Tracker()->EventPackHasBeenCreated;
}

// Set this together with `SetEventBoosterCreateTime`, since the offer's age is measured from that
// time once this is true.
void IGEventManager::SetEventPackHasBeenCreated(bool value) {
    Tracker()->EventPackHasBeenCreated = value;
}

DateTime IGEventManager::EventBoosterCreateTime() const {
    return Tracker()->EventBoosterCreateTime;
}

void IGEventManager::SetEventBoosterCreateTime(DateTime value) {
    Tracker()->EventBoosterCreateTime = value;
}

// ---- Changes ----------------------------------------------------------------------------------------------------

void IGEventManager::AddEventCurrency(int amount) {
    SetCurrentEventCurrencyQuantity(CurrentEventCurrencyQuantity() + amount);
    OnEventCurrencyModified.Raise();
}

// Both lists grow together, which keeps the claim and its item at the same position. Mark a tier
// once per ladder, because completion is judged by the number of entries.
void IGEventManager::MarkRewardClaimed(int tier, const std::string& itemID) {
    const auto tracker = Tracker();
    tracker->RewardsClaimedIndexes.push_back(tier);
    tracker->RewardsActualGotItemsID.push_back(itemID);
}

void IGEventManager::HandlePlayerClaimedReward() {
    if (!EventIsActive || !ActiveIGEvent) return;
    const auto tracker = Tracker();
    // Goes on only when there are as many claims as rewards. Clearing the lists opens all tiers
    // again, and the raised completion count lifts their thresholds by a whole ladder.
    if (tracker->RewardsClaimedIndexes.size() != ActiveIGEvent->TierRewards().size()) return;
    tracker->RewardsClaimedIndexes.clear();
    tracker->RewardsActualGotItemsID.clear();
    ++tracker->NumCompletions;
    _waitingToInformEventCompleted = true;
    // On the event screen the player sees the ladder restart, so the dialogue comes at once there too.
    const bool onEventScreen = _eventUIController && _eventUIController->IsShowing;
    // If another menu is open, the flag stays set and the dialogue waits for `AllMenusClosed`.
    if (_menuManager->AllMenusAreClosed() || onEventScreen) HandleAllMenusClosed();
    // Looks at the rewards again, so that items unlocked during this ladder are replaced in the
    // next one.
    CalculateEventStatus();
    _statisticsManager->SendEvent(TrackedEvent::EventCompleted);
}

void IGEventManager::HandleAllMenusClosed() {
    if (!_waitingToInformEventCompleted) return;
    // Cleared first, so a further closing of menus finds nothing owed and does not show the
    // dialogue twice.
    _waitingToInformEventCompleted = false;
    _modalDialogueManager->CreateNotificationDialogue(_localizationManager->GetString("EVENT_DIALOG_WIN_TITLE"),
                                                      _localizationManager->GetString("EVENT_DIALOG_WIN_DESC"), false,
                                                      nullptr);
    _audioManager->PlaySFX(AudioEvent::UpgradeCat);
}

void IGEventManager::StartFakeDebugEvent() {
    Log::Warning("Starting fake event! This should never be printed in a live build!");
    // Ends the running event in the usual way, so its subscribers are told before the tracker is
    // reset.
    if (EventIsActive) CleanupEvent();
    auto row = std::make_shared<IGEventData>();
    // The ladder, replacements and colours of the first regular row, so that the screen has something real to show.
    for (const auto& source : _dataManager->InGameEventDB.Items) {
        if (source->EventType != IGEventType::RegularEvent) continue;
        *row = *source;
        break;
    }
    // From here on the copy is changed, and the source row in the table keeps its own values.
    row->ID = "DEV_TEST_EVENT";
    row->EventTitle = "EVENT_TITLE_DEV_TEST";
    row->EventSubtitle = "EVENT_SUBTITLE_DEV_TEST";
    row->EventDescription = "EVENT_DESC_DEV_TEST";
    row->EventImagePath = "EventItem_Catnip";
    row->EventType = IGEventType::RegularEvent;
    row->EventStartTimeProxy = _timeManager->GetUnixTime();
    row->EventDuration = std::int64_t{3} * 86400;
    row->EventCurrencyName = "EVENT_CURRENCY_CATNIP";
    row->EventCurrencyNamePlural = "EVENT_CURRENCY_CATNIP_PLURAL";
    row->EventCurrencyEarnRateModifier = 0.2f;
    // The running totals are 10, 30, 60, 100, 150 and 210.
    row->Tier1Target = 10;
    row->Tier2Target = 20;
    row->Tier3Target = 30;
    row->Tier4Target = 40;
    row->Tier5Target = 50;
    row->Tier6Target = 60;
    // Must follow the proxy assignments: it turns the new start into `EventStartTime`, without
    // which the copied row would keep the source's window.
    row->OnAfterDeserialize();
    _dataManager->InGameEventDB.Items.push_back(row);
    InitializeNewEvent(row);
    ReplaceAlreadyOwnedTierRewards(*row);
    OnEventStatusUpdated.Raise(true);
}

}  // namespace Purrlane
