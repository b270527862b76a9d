#include <gtest/gtest.h>

#include <vector>

#include "customers/baskets/delivery_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shop/membership/plush_manager.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/shop_pack_data.h"

namespace Purrlane {
namespace {

struct Rewards {
    int HC, SC, Tokens;
    bool operator==(const Rewards&) const = default;
};

/// The café of a level-6 player in Berlin, offline, where it is 15:00 on 10 March 2027 when the test begins.
class ClubTest : public GameTest {
protected:
    static inline const DateTime Day{2027, 3, 10};

    ClubTest() {
        StartOffline(DateTime(2027, 3, 10, 14));
        WorldInstance world = ReturningWorld();
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->Level = 6;
        EXPECT_TRUE(OpenCafeOn(world));
        EXPECT_TRUE(RunUntil([] { return Cafe<ShopManager>().IAPManagerIsInitialised(); }, 5));
        Club().OnPlushEnded.Subscribe(&_owner, [this] { ++_ended; });
        Club().OnPlushStatusChanged.Subscribe(&_owner, [this](PlushState state) { _states.push_back(state); });
    }

    static PlushManager& Club() { return Cafe<PlushManager>(); }
    static DateTime LocalNow() { return Cafe<TimeManager>().GetLocalisedTime(); }
    /// Moves the clock on to that local time, and lets the once-a-second check run.
    void GoTo(DateTime local) {
        Cafe<TimeManager>().CheatTime(local - LocalNow());
        RunFor(1.1f);
    }
    static void Buy(int days) {
        ItemInfoInstance item(ItemType::PlushSubscription, "Plush", days);
        ASSERT_TRUE(Cafe<ItemManager>().GiveItem(item, true));
    }
    static Rewards Unclaimed() {
        const auto rewards = Club().GetUnclaimedCurrencyRewards();
        return {rewards.at(0).Quantity, rewards.at(1).Quantity, rewards.at(2).Quantity};
    }
    static Rewards Wallet() {
        const auto& wallet = Cafe<InventoryManager>();
        return {static_cast<int>(wallet.GetCurrency(Currency::HC)), static_cast<int>(wallet.GetCurrency(Currency::SC)),
                static_cast<int>(wallet.GetCurrency(Currency::Tokens))};
    }
    static Rewards Gain(Rewards before) {
        const Rewards after = Wallet();
        return {after.HC - before.HC, after.SC - before.SC, after.Tokens - before.Tokens};
    }

    const ScopedTimeZone _berlin{"Europe/Berlin"};
    int _ended = 0;
    std::vector<PlushState> _states;
};

// Bought at 15:00 on day D, thirty days run to midnight of D+30: 30 shown on day D, 1 on the last day, and the first
// check after that midnight ends it; its state change is announced one check later.
TEST_F(ClubTest, ThirtyDaysBoughtInTheAfternoonEndAtMidnightOfTheThirtiethDay) {
    EXPECT_EQ(Club().GetCurrentPlushState(), PlushState::NonMember);
    Buy(30);
    EXPECT_TRUE(Club().IsPlayerPlush());
    EXPECT_EQ(Club().GetPlushExpirationDate(), Day.AddDays(30));
    EXPECT_EQ(Club().GetPortionalDaysOfMembershipRemaining(), 30);

    std::vector<std::int32_t> daysShown;
    Club().OnPlushDayTickOver.Subscribe(&_owner, [&](std::int32_t days) { daysShown.push_back(days); });
    GoTo(Day.AddDays(29) + TimeSpan::FromHours(23.9));
    EXPECT_EQ(Club().GetPortionalDaysOfMembershipRemaining(), 1);
    EXPECT_TRUE(Club().IsPlayerPlush());
    EXPECT_EQ(_ended, 0);
    EXPECT_EQ(_states, std::vector{PlushState::Member});

    _states.clear();
    GoTo(Day.AddDays(30) + TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Club().IsPlayerPlush());
    EXPECT_EQ(_ended, 1);
    EXPECT_EQ(Club().GetCurrentPlushState(), PlushState::AwaitingRenewal);
    EXPECT_TRUE(_states.empty()) << "the end is announced on the next check";
    RunFor(1.1f);
    EXPECT_EQ(_states, std::vector{PlushState::AwaitingRenewal});
    EXPECT_EQ(daysShown, (std::vector<std::int32_t>{1, 0}));
}

// One day is due at once; after the claim nothing until midnight; three days away bring three days' rewards.
TEST_F(ClubTest, ADayIsDueAtTheStartAndEachMidnightAddsOne) {
    Buy(30);
    EXPECT_EQ(Unclaimed(), (Rewards{10, 50, 100}));
    EXPECT_TRUE(Club().DailyCurrencyIsAvailable());

    Club().UpdateCurrencyClaimedDate();
    EXPECT_EQ(Unclaimed(), (Rewards{0, 0, 0}));
    EXPECT_FALSE(Club().DailyCurrencyIsAvailable());
    GoTo(Day + TimeSpan::FromHours(23.99));
    EXPECT_FALSE(Club().DailyCurrencyIsAvailable());

    std::vector<int> announced;
    Club().OnCurrencyRewardStatusUpdated.Subscribe(
        &_owner, [&](const std::vector<ItemInfoInstance>& rewards) { announced.push_back(rewards.at(0).Quantity); });
    GoTo(Day.AddDays(3) + TimeSpan::FromHours(9));
    EXPECT_EQ(Unclaimed(), (Rewards{30, 150, 300}));
    EXPECT_EQ(announced, std::vector{30});
}

// Days bought by a member extend the membership; days bought after its end start a new one today.
TEST_F(ClubTest, DaysExtendARunningMembershipAndRestartAnEndedOne) {
    Buy(30);
    Club().UpdateCurrencyClaimedDate();
    GoTo(Day.AddDays(5) + TimeSpan::FromHours(10));
    Buy(30);
    EXPECT_EQ(Club().GetPlushExpirationDate(), Day.AddDays(60));
    EXPECT_EQ(Get<WorldManager>().GetPlushLastBonusCurrencyClaimedDate(), Day) << "the claim date stays";
    EXPECT_EQ(Unclaimed(), (Rewards{50, 250, 500}));

    Club().EndPlush();
    GoTo(Day.AddDays(7) + TimeSpan::FromHours(10));
    Buy(30);
    EXPECT_EQ(Get<WorldManager>().GetPlushLastRenewalDate(), Day.AddDays(7));
    EXPECT_EQ(Club().GetPlushExpirationDate(), Day.AddDays(37));
    EXPECT_EQ(Unclaimed(), (Rewards{10, 50, 100}));
}

// The end pays what was left unclaimed at once, as it stands, and leaves nothing to claim.
TEST_F(ClubTest, TheEndPaysTheUnclaimedDays) {
    Buy(30);
    Club().UpdateCurrencyClaimedDate();
    GoTo(Day.AddDays(2) + TimeSpan::FromHours(8));
    const Rewards before = Wallet();
    Club().EndPlush();
    EXPECT_EQ(Gain(before), (Rewards{20, 100, 200}));
    EXPECT_EQ(Unclaimed(), (Rewards{0, 0, 0}));
    EXPECT_EQ(_ended, 1);
}

// A player who comes back long after the end is paid for the member days only, as on an end at the right time.
TEST_F(ClubTest, AReturnLongAfterTheEndPaysNoDaysPastIt) {
    Buy(30);
    const Rewards before = Wallet();
    GoTo(Day.AddDays(100) + TimeSpan::FromHours(12));
    EXPECT_FALSE(Club().IsPlayerPlush());
    EXPECT_EQ(Gain(before), (Rewards{310, 1550, 3100})) << "from the day before the start to the thirtieth midnight";
    EXPECT_EQ(Club().GetCurrentPlushState(), PlushState::AwaitingRenewal) << "the window opens on the day of the end";
}

// The renewal window lasts until 24 hours after the midnight of the end day; a non-member has no daily reward, however
// many days have passed.
TEST_F(ClubTest, TheRenewalWindowClosesAtTheMidnightAfterTheEnd) {
    Buy(3);
    GoTo(Day + TimeSpan::FromHours(23));
    Club().EndPlush();
    EXPECT_EQ(Club().GetCurrentPlushState(), PlushState::AwaitingRenewal);
    GoTo(Day.AddDays(1) - TimeSpan::FromSeconds(5));
    EXPECT_EQ(Club().GetCurrentPlushState(), PlushState::AwaitingRenewal);
    GoTo(Day.AddDays(1) + TimeSpan::FromSeconds(1));
    EXPECT_EQ(Club().GetCurrentPlushState(), PlushState::NonMember);
    EXPECT_EQ(_states, (std::vector{PlushState::Member, PlushState::AwaitingRenewal, PlushState::NonMember}));

    Get<WorldManager>().SetPlushLastBonusCurrencyClaimedDate(Day.AddDays(-4));
    EXPECT_FALSE(Club().DailyCurrencyIsAvailable());
}

// Wiping the record makes a player who never was a member.
TEST_F(ClubTest, AWipeEndsTheMembershipWithoutPaying) {
    Buy(30);
    const Rewards before = Wallet();
    Club().WipePlush();
    EXPECT_EQ(_ended, 1);
    EXPECT_EQ(Club().GetCurrentPlushState(), PlushState::NonMember);
    EXPECT_EQ(Gain(before), (Rewards{0, 0, 0}));
}

// The pack brings the club's cat, and a player who has it can still join again.
TEST_F(ClubTest, AnEndedMemberWithTheClubsCatCanRejoin) {
    auto& shop = Cafe<ShopManager>();
    const auto pack = Get<DataManager>().ShopPackDB.GetByID("PlushSubscription");
    ASSERT_TRUE(pack);
    ASSERT_TRUE(shop.PlayerCanPurchase(pack));
    shop.GivePackContents(*pack);
    EXPECT_TRUE(Get<WorldManager>().HasPlayerUnlockedCat("CAT_027"));
    Club().EndPlush();
    EXPECT_TRUE(shop.PlayerCanPurchase(pack));
    EXPECT_TRUE(shop.PlayerCanPurchase(pack->DiscountSKU));
}

// Members have two more rack slots and a third free basket; the extra baskets stay when the membership ends.
TEST_F(ClubTest, AMembersRackHoldsSixBasketsAndMoreFreeOnes) {
    auto& baskets = Cafe<DeliveryManager>();
    EXPECT_EQ(baskets.CURRENT_MAX_NUM_EARNED_DELIVERIES(), 4);
    EXPECT_EQ(baskets.CURRENT_MAX_NUM_FREE_DELIVERIES(), 2);
    Buy(30);
    EXPECT_EQ(baskets.CURRENT_MAX_NUM_EARNED_DELIVERIES(), 6);
    EXPECT_EQ(baskets.CURRENT_MAX_NUM_FREE_DELIVERIES(), 3);
    while (!baskets.EarnedDeliveryLimitReached()) baskets.GetNewEarnedDelivery();
    EXPECT_EQ(baskets.EarnedDeliveries().size(), 6u);
    EXPECT_EQ(baskets.LastEarnedDelivery()->SlotIndex, 5);

    Club().EndPlush();
    EXPECT_EQ(baskets.CURRENT_MAX_NUM_EARNED_DELIVERIES(), 4);
    EXPECT_EQ(baskets.EarnedDeliveries().size(), 6u);
}

}  // namespace
}  // namespace Purrlane
