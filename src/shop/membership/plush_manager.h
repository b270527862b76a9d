#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"
#include "shell/economy/item_info_instance.h"
#include "shop/membership/plush_state.h"

namespace Purrlane {

class ItemManager;
class ShopManager;
class TimeManager;
class WorldManager;

/// Runs the club membership: counts its days from the saved record, says who is a member, pays the daily reward that
/// members claim in the shop, and ends the membership when its days run out.
class PlushManager : public Object, public IGameStartable, public IGameTickable {
public:
    using CurrencyRewardStatusUpdatedHandler = void(const std::vector<ItemInfoInstance>&);
    using PlushDayTickOverHandler = void(std::int32_t);
    using PlushEndedHandler = void();
    using PlushStatusChangedHandler = void(PlushState);

    void GameStarted() override;
    void Tick() override;

    bool IsPlayerPlush() const;
    PlushState GetCurrentPlushState() const;
    /// Whole days since the last claimed day, never past the end of the membership.
    std::int64_t GetNumDaysBonusCurrencyLeftUnclaimed() const;
    /// One entry per daily reward, multiplied by the unclaimed days.
    std::vector<ItemInfoInstance> GetUnclaimedCurrencyRewards() const;
    bool DailyCurrencyIsAvailable() const;
    DateTime GetPlushExpirationDate() const;
    /// Negative once the membership has run out.
    TimeSpan GetRemainingPlushTime() const;
    /// The days shown to the player: a day begun counts as a whole one, and nothing is left at the end.
    std::int32_t GetPortionalDaysOfMembershipRemaining() const;

    /// A member's membership grows; anyone else's starts today.
    void AppendDaysToPlush(std::int64_t days);
    void RenewPlushForDays(std::int64_t days);
    /// Today's rewards have been paid.
    void UpdateCurrencyClaimedDate();
    void UpdateBonusCurrencyClaimedDate(DateTime date, int dayOffset);
    void UpdatePlushStartedDate(DateTime date, int dayOffset);
    /// Pays what was left unclaimed, without modifiers, and opens the renewal window.
    void EndPlush();
    void WipePlush();
    void ClaimInstantCurrencyReward();

    Event<const std::vector<ItemInfoInstance>&> OnCurrencyRewardStatusUpdated;
    Event<std::int32_t> OnPlushDayTickOver;
    Event<> OnPlushEnded;
    Event<PlushState> OnPlushStatusChanged;

    std::vector<ItemInfoInstance> DailyRewards{{Currency::HC, 10}, {Currency::SC, 50}, {Currency::Tokens, 100}};
    std::vector<ItemInfoInstance> InstantRewards{{Currency::HC, 100}, {Currency::SC, 500}, {Currency::Tokens, 1000}};
    std::string RewardCatID = "CAT_027";
    std::int32_t HoursOfPlushRenewal = 24;

protected:
    void OnInjected() override;

private:
    DateTime LocalNow() const;
    void RaiseRewardStatus();

    Inject<TimeManager> _timeManager;
    Inject<WorldManager> _worldManager;
    Inject<StartableManager> _startableManager;
    Inject<ItemManager> _itemManager;
    /// Rebuilds its offers for a new member; the club waits for its store bridge. Rooms without a shop have no club.
    Inject<ShopManager> _shopManager;

    float _lastCheckTime = 0;
    std::int64_t _daysCurrencyRewardLeftUnclaimed = 0;
    std::int32_t _plushDaysRemaining = 0;
    PlushState _plushState = PlushState::Member;
};

}  // namespace Purrlane
