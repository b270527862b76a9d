/*
 * Runs the club membership on top of the record that the world manager stores: the days, rewards
 * and state are worked out from the saved dates and the local clock whenever they are asked for.
 * `Tick` compares them with cached values, raises events for what has changed and ends a
 * membership that has run out. Two of the caches are refreshed by the class's own event handlers,
 * so raising an event is also what keeps the next check from raising it again. Joining, claiming
 * and ending write the record before they raise, because listeners read it back.
 */
#include "shop/membership/plush_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/data/time_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/item_manager.h"
#include "shop/offers/shop_manager.h"

namespace Purrlane {

namespace {
constexpr float CheckIntervalSeconds = 1;
}

void PlushManager::OnInjected() {
    _startableManager->RegisterForStartup(this);
    _startableManager->RegisterForTickUpdates(this);
    // Whichever method raises this, the cached count is refreshed here, so `Tick` raises once when
    // another day falls due and not on each check after it.
    OnCurrencyRewardStatusUpdated.Subscribe(
        this, [this](const auto&) { _daysCurrencyRewardLeftUnclaimed = GetNumDaysBonusCurrencyLeftUnclaimed(); });
    OnPlushStatusChanged.Subscribe(this, [this](PlushState state) { _plushState = state; });
}

void PlushManager::GameStarted() {
    _daysCurrencyRewardLeftUnclaimed = GetNumDaysBonusCurrencyLeftUnclaimed();
    _plushDaysRemaining = GetRemainingPlushTime().Days();
    RaiseRewardStatus();
    // Stored without raising `OnPlushStatusChanged`: the state found at startup is only the base
    // for later comparisons.
    _plushState = GetCurrentPlushState();
}

DateTime PlushManager::LocalNow() const {
    return _timeManager->GetLocalisedTime();
}

void PlushManager::RaiseRewardStatus() {
    OnCurrencyRewardStatusUpdated.Raise(GetUnclaimedCurrencyRewards());
}

bool PlushManager::IsPlayerPlush() const {
    return _worldManager->GetIsPlayerPlush();
}

PlushState PlushManager::GetCurrentPlushState() const {
    if (IsPlayerPlush()) return PlushState::Member;
    // The countdown date is a midnight, so with 24 hours a membership that ended on Monday stays
    // renewable until Tuesday begins.
    const DateTime windowEnd = _worldManager->GetPlushRenewalCountdownDate() + TimeSpan::FromHours(HoursOfPlushRenewal);
    return LocalNow() < windowEnd ? PlushState::AwaitingRenewal : PlushState::NonMember;
}

// A player who comes back long after the end is owed the member days only, not every day since.
std::int64_t PlushManager::GetNumDaysBonusCurrencyLeftUnclaimed() const {
    const DateTime countedUntil = std::min(LocalNow(), GetPlushExpirationDate());
    const TimeSpan unclaimed = countedUntil - _worldManager->GetPlushLastBonusCurrencyClaimedDate();
    // The division drops the part day: claimed up to Sunday's midnight, Monday at 15:00 gives 1.
    // The floor of 0 covers a claimed date that lies after the end of the membership or after the
    // clock.
    return std::max<std::int64_t>(0, unclaimed.Ticks / TimeSpan::TicksPerDay);
}

std::vector<ItemInfoInstance> PlushManager::GetUnclaimedCurrencyRewards() const {
    const std::int64_t days = GetNumDaysBonusCurrencyLeftUnclaimed();
    std::vector<ItemInfoInstance> rewards;
    rewards.reserve(DailyRewards.size());
    for (const auto& reward : DailyRewards) {
        // Three unclaimed days turn the default 10, 50 and 100 into 30, 150 and 300. With no day
        // due the entries are still there, at quantity 0.
        rewards.emplace_back(reward.Currency, static_cast<int>(reward.Quantity * days));
    }
    return rewards;
}

bool PlushManager::DailyCurrencyIsAvailable() const {
    if (!IsPlayerPlush()) return false;
    const auto rewards = GetUnclaimedCurrencyRewards();
    return std::ranges::any_of(rewards, [](const ItemInfoInstance& reward) { return reward.Quantity > 0; });
}

DateTime PlushManager::GetPlushExpirationDate() const {
    return _worldManager->GetPlushLastRenewalDate() +
           TimeSpan{_worldManager->GetPlushDaysRenewedFor() * TimeSpan::TicksPerDay};
}

TimeSpan PlushManager::GetRemainingPlushTime() const {
    return GetPlushExpirationDate() - LocalNow();
}

std::int32_t PlushManager::GetPortionalDaysOfMembershipRemaining() const {
    const TimeSpan remaining = GetRemainingPlushTime();
    if (remaining <= TimeSpan{}) return 0;
    // With 6 days and 9 hours left this gives 7, and in the last hours it gives 1; `Tick` ends the
    // membership once it is 0.
    return remaining.Days() + 1;
}

void PlushManager::AppendDaysToPlush(std::int64_t days) {
    Log::Info("Appending days: {0}", days);
    if (IsPlayerPlush()) {
        // Passes the new total, not the days added: 7 days renewed by 30 become 37, still counted
        // from the same renewal date.
        _worldManager->RenewPlushForDays(_worldManager->GetPlushDaysRenewedFor() + days);
    } else {
        RenewPlushForDays(days);
    }
}

void PlushManager::RenewPlushForDays(std::int64_t days) {
    const DateTime now = LocalNow();
    _worldManager->SetPlushActiveStatus(true);
    // Yesterday's midnight makes one whole day due at once, so a new member can claim on the day
    // of joining.
    _worldManager->SetPlushLastBonusCurrencyClaimedDate(TimeManager::Midnight(now, -1));
    _worldManager->SetPlushLastRenewalDate(TimeManager::Midnight(now));
    _worldManager->RenewPlushForDays(days);
    RaiseRewardStatus();
    // The members' furniture slot and member prices.
    _shopManager->ForceReloadShop();
}

void PlushManager::UpdateCurrencyClaimedDate() {
    _worldManager->SetPlushLastBonusCurrencyClaimedDate(TimeManager::Midnight(LocalNow()));
    _daysCurrencyRewardLeftUnclaimed = 0;
    RaiseRewardStatus();
}

void PlushManager::UpdateBonusCurrencyClaimedDate(DateTime date, int dayOffset) {
    _worldManager->SetPlushLastBonusCurrencyClaimedDate(TimeManager::Midnight(date, dayOffset));
}

void PlushManager::UpdatePlushStartedDate(DateTime date, int dayOffset) {
    _worldManager->SetPlushLastRenewalDate(TimeManager::Midnight(date, dayOffset));
}

void PlushManager::EndPlush() {
    _worldManager->SetPlushActiveStatus(false);
    _worldManager->SetPlushRenewalCountdownDate(TimeManager::Midnight(LocalNow()));
    // The amounts come from the dates and not from the active flag, so they can still be read
    // here. They must be paid before the claimed date moves, which brings them to 0.
    for (auto reward : GetUnclaimedCurrencyRewards()) {
        if (reward.Quantity > 0) _itemManager->GiveItem(reward, false);
    }
    UpdateCurrencyClaimedDate();
    OnPlushEnded.Raise();
}

void PlushManager::WipePlush() {
    _worldManager->WipePlush();
    OnPlushEnded.Raise();
}

void PlushManager::ClaimInstantCurrencyReward() {
    // Each reward is copied, so whatever `GiveItem` does to its argument, the configured list
    // keeps its quantities.
    for (auto reward : InstantRewards) _itemManager->GiveItem(reward, true);
}

void PlushManager::Tick() {
    const auto engineTime = static_cast<float>(Time::Now());
    if (engineTime - _lastCheckTime < CheckIntervalSeconds) return;
    // Set before the store test, so while the store is not ready that test too runs only about
    // once a second.
    _lastCheckTime = engineTime;
    if (!_shopManager->IAPManagerIsInitialised()) return;

    const std::int32_t daysRemaining = GetPortionalDaysOfMembershipRemaining();
    const PlushState newState = GetCurrentPlushState();
    const std::int64_t unclaimed = GetNumDaysBonusCurrencyLeftUnclaimed();
    if (_daysCurrencyRewardLeftUnclaimed < unclaimed) RaiseRewardStatus();
    if (daysRemaining != _plushDaysRemaining) {
        _plushDaysRemaining = daysRemaining;
        OnPlushDayTickOver.Raise(daysRemaining);
    }
    // This comes after the day event, so listeners hear of 0 days left before they hear of the
    // end.
    if (daysRemaining <= 0 && IsPlayerPlush()) EndPlush();
    // A state changed by the end above is announced on the next check.
    if (newState != _plushState) OnPlushStatusChanged.Raise(newState);
}

}  // namespace Purrlane
