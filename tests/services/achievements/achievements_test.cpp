/*
 * Follows an achievement from the arithmetic to the toast. The first two tests check the week
 * number and the percentage as pure functions; the others open a café offline with the local game
 * service. There a tracked event goes through StatisticsManager, the manager works out the row's
 * amount from the world, the service keeps the percentage, and a new unlock brings a toast.
 * OpenTheCafe must run before the fixture's accessors, which look into the loaded café. The tests
 * change the world's state by hand and then send the event that makes the manager look at it.
 */
#include <gmock/gmock.h>

#include <functional>

#include "customers/visits/customer_instance.h"
#include "device/desktop/local_game_services.h"
#include "engine/core/files.h"
#include "foundation/data/achievements_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "services/achievements/achievement_toast.h"
#include "services/achievements/achievements_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {
namespace {

using testing::HasSubstr;

constexpr std::int64_t WeekZero = AchievementsManager::WEEKLY_HEARTS_LB_STARTTIME;
constexpr std::int64_t Week = AchievementsManager::SecondsPerWeek;

TEST(AchievementWeeks, AWeekTurnsOnMondayAtTwoInTheMorningUtc) {
    struct Case {
        std::int64_t UnixSeconds;
        int Week;
    };
    // A week begins on its very second: one second before week 3 is still week 2. Because of the
    // truncation, the whole week before WeekZero also counts as 0, and -1 begins only a full week
    // back.
    const Case cases[] = {
        {WeekZero, 0},
        {WeekZero + Week * 3, 3},
        {WeekZero + Week * 3 - 1, 2},
        // Before week 0 the division truncates toward zero.
        {WeekZero - 1, 0},
        {WeekZero - Week - 1, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(AchievementsManager::WeekNumber(c.UnixSeconds), c.Week) << c.UnixSeconds;
}

TEST(AchievementProgress, IsTheAmountAsAShareOfTheTargetAndStopsAtAHundred) {
    struct Case {
        std::int64_t Amount;
        int Target;
        double Percent;
    };
    // 20 of 50 is 40 percent, and 80 of 50 stops at 100. A target of 0 gives 0 instead of a
    // division by zero.
    const Case cases[] = {{20, 50, 40}, {80, 50, 100},     {50, 50, 100}, {0, 1, 0},
                          {1, 1, 100},  {1, 3, 100.0 / 3}, {5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AchievementsManager::ProgressPercent(c.Amount, c.Target), c.Percent)
            << c.Amount << "/" << c.Target;
}

// Six hours before the week turns, which the leaderboard test relies on.
const DateTime SundayEvening(2027, 3, 7, 20, 0, 0);

/// A café of level 2 with one room, one cat at level 9 and a VIP who has been met but not yet sat with a cat.
class AchievementsTest : public GameTest {
protected:
    AchievementsTest() { StartOffline(SundayEvening); }

    // Level 9 is one short of the level that MAXLEVEL_CAT asks for. A test passes 10 to have it
    // earned before the sign-in.
    void OpenTheCafe(int catLevel = 9) {
        WorldInstance world = ReturningWorld(2);
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->expansionLevelCafe = 1;
        auto cat = std::make_shared<CatInstance>();
        cat->ItemID = "CAT_003";
        cat->Level = catLevel;
        world.CatInstanceDB->AddInstance(cat);
        // A copy of the data row, so that what the tests change on this VIP does not reach the
        // shared data.
        auto vip = std::make_shared<VIPCustomerInstance>(*Get<DataManager>().VIPCustomerDB.Items.front());
        vip->InstanceID = "vip-first";
        // Three traits, so that the one added later completes the set.
        vip->UnlockedTraits = {CatTrait::Friendly, CatTrait::Chill, CatTrait::Playful};
        world.VIPCustomerDB->AddInstance(vip);
        ASSERT_TRUE(OpenCafeOn(world));
        Frames(3);  // The silent sign-in and the first load of the achievements answer a frame later each.
    }

    AchievementsManager& Achievements() { return Cafe<AchievementsManager>(); }
    // A cast to a reference throws if some other service is in place, so a wrong setup fails here
    // rather than through a null pointer.
    LocalGameServices& Service() { return dynamic_cast<LocalGameServices&>(Cafe<IGameServices>()); }
    std::shared_ptr<InventoryInstance> Inventory() { return Cafe<WorldManager>().GetInventory(); }
    std::shared_ptr<VIPCustomerInstance> TheVIP() {
        return Cafe<WorldManager>().WorldInstance->VIPCustomerDB->Items.front();
    }

    double Kept(const std::string& rowID) {
        const auto row = Get<DataManager>().AchievementsDataDB.GetByID(rowID);
        const auto kept = Service().Find(AchievementsManager::ServiceID(*row, false));
        // -1 means that the service does not know the achievement, 0 that it knows it but has no
        // progress for it.
        return kept ? kept->PercentCompleted : -1;
    }
};

TEST_F(AchievementsTest, EachMilestoneHoldsOnlyOnceItsConditionIsMet) {
    OpenTheCafe();
    ASSERT_TRUE(Achievements().IsSocialAuthenticated());
    struct Case {
        const char* ID;
        std::function<void()> Step;
    };
    // The steps run in this order on one world and build on each other. The XP step lifts the
    // player past the conditions of both last rows, so the lounge's own step is empty.
    const Case cases[] = {
        {"EXPAND_CAFE_FIRST", [&] { Inventory()->expansionLevelCafe = 2; }},
        {"EXPAND_CAFE_FULLY", [&] { Inventory()->expansionLevelCafe = 9; }},
        {"DISCOVER_FIRST_VIP", [&] { TheVIP()->HasDoneFirstSession = true; }},
        {"VIP_DISCOVER_ALLTRAITS", [&] { TheVIP()->UnlockedTraits.push_back(CatTrait::Shy); }},
        {"MAXLEVEL_CAT", [&] { Cafe<WorldManager>().GetAllCats().front()->Level = 10; }},
        // Level 5 opens the lounge, and is past the tutorial's level 3.
        {"COMPLETE_TUTORIAL", [&] { Cafe<InventoryManager>().ModifyCurrency(Currency::XP, 100000); }},
        {"UNLOCK_CAT_LOUNGE", [] {}},
    };
    // The boundaries themselves: one room is not an expansion, and 8 is not all of them.
    Inventory()->expansionLevelCafe = 8;
    EXPECT_EQ(Achievements().MilestoneAmount("EXPAND_CAFE_FULLY"), 0);
    // Back to one room, since the first case expects the expansion milestone not to hold yet.
    Inventory()->expansionLevelCafe = 1;
    for (const Case& c : cases) {
        // The lounge is left out because the XP step before it has already met its condition.
        if (std::string(c.ID) != "UNLOCK_CAT_LOUNGE") EXPECT_EQ(Achievements().MilestoneAmount(c.ID), 0) << c.ID;
        c.Step();
        EXPECT_EQ(Achievements().MilestoneAmount(c.ID), 1) << c.ID;
    }
    ASSERT_GE(Cafe<InventoryManager>().GetPlayerLevel(), 5.0f);
    // An unknown id yields 0 rather than an error.
    EXPECT_EQ(Achievements().MilestoneAmount("NO_SUCH_MILESTONE"), 0);
}

TEST_F(AchievementsTest, ACatAtLevelTenUnlocksTopCatWithAToastAndTheUnlockIsKept) {
    OpenTheCafe();
    auto& bus = Cafe<StatisticsManager>();
    bus.SendEvent(TrackedEvent::CatLevelUp);
    Frames(2);
    // 0 and not -1: the service knows the row, but the event brought it no progress.
    EXPECT_EQ(Kept("MAXLEVEL_CAT"), 0) << "a cat at level 9 reports nothing";

    Cafe<WorldManager>().GetAllCats().front()->Level = 10;
    bus.SendEvent(TrackedEvent::CatLevelUp);
    Frames(2);
    EXPECT_EQ(Kept("MAXLEVEL_CAT"), 100);
    EXPECT_TRUE(Service().Find("purrlane.maxlevel_cat")->Completed);
    ASSERT_TRUE(RunUntil([&] { return Cafe<AchievementToastUIController>().IsShowing; }, 3));
    // Read while the café is still running, so the unlock must be written when it happens and not
    // at shutdown.
    EXPECT_THAT(*Files::Read(LocalGameServices::FilePath()), HasSubstr("\"purrlane.maxlevel_cat\":{\"percent\":100"));

    // Another event for the same row reports it again, and the service takes that as no news: no second toast.
    ASSERT_TRUE(RunUntil([&] { return !Cafe<AchievementToastUIController>().IsShowing; }, 10));
    // Sent only after the first toast has gone; otherwise that one would still be showing and the
    // check below could not tell them apart.
    bus.SendEvent(TrackedEvent::CatLevelUp);
    RunFor(1);
    EXPECT_FALSE(Cafe<AchievementToastUIController>().IsShowing);
}

// A café brought into a fresh data folder has earned its milestones before: the sign-in's check reports them to the
// service, which has never heard of them, but they are no news to the player and bring no toasts. What is earned
// afterwards does, once the dialogue in front of the café has gone.
TEST_F(AchievementsTest, MilestonesEarnedBeforeTheSignInBringNoToastAndANewOneWaitsForTheDialogue) {
    OpenTheCafe(10);
    EXPECT_EQ(Kept("MAXLEVEL_CAT"), 100) << "reported by the sign-in's check";
    RunFor(2);
    EXPECT_FALSE(Cafe<AchievementToastUIController>().IsShowing);
    // The toast is not merely held back: nothing is queued to appear later either.
    EXPECT_TRUE(Cafe<AchievementToastUIController>().Waiting().empty());

    Cafe<ModalDialogueManager>().CreateNotificationDialogue("DIALOGUE_OK", "DIALOGUE_OK", false, {});
    ASSERT_TRUE(RunUntil([] { return Cafe<ModalDialogueController>().IsShowing; }, 5));
    // Setting the flag tells nobody. The event on the next line makes the manager look at the
    // milestone.
    TheVIP()->HasDoneFirstSession = true;
    Cafe<StatisticsManager>().SendEvent(TrackedEvent::CustomerInteraction);
    RunFor(1);
    // The dialogue delays only the toast; the service has the unlock already.
    EXPECT_EQ(Kept("DISCOVER_FIRST_VIP"), 100);
    EXPECT_FALSE(Cafe<AchievementToastUIController>().IsShowing) << "not over the dialogue's title";
    Cafe<ModalDialogueController>().TriggerCloseOfCurrentDialogue(false);
    EXPECT_TRUE(RunUntil([&] { return Cafe<AchievementToastUIController>().IsShowing; }, 5));
}

TEST_F(AchievementsTest, AProgressionRowReportsItsShareOfTheEventCount) {
    OpenTheCafe();
    // This row is the test's own, so the expected percentages do not hang on the game's data.
    auto row = std::make_shared<AchievementsData>();
    row->ID = "SNAPSHOTS_50";
    row->AchievementType = AchievementType::Progression;
    row->Target = 50;
    row->TrackedEvent = TrackedEvent::TakeSnapshot;
    row->GooglePlayID = "purrlane.snapshots_50";
    Get<DataManager>().AchievementsDataDB.Items.push_back(row);
    // The id has to be made known to the service as well, because the checks below read the result
    // through Find without testing for null.
    Service().DefineAchievements({row->GooglePlayID});

    // Adds 19 straight to the world's count, so that the single event after it makes 20 of 50, or
    // 40 percent.
    Cafe<WorldManager>().IncrementEvent(TrackedEvent::TakeSnapshot, 19);
    Cafe<StatisticsManager>().SendEvent(TrackedEvent::TakeSnapshot);  // The bus counts it: 20.
    EXPECT_DOUBLE_EQ(Service().Find(row->GooglePlayID)->PercentCompleted, 40);
    Cafe<WorldManager>().IncrementEvent(TrackedEvent::TakeSnapshot, 60);
    // The count is now 80 of 50, and the check is called directly, as another event would add one
    // more. The share stops at 100.
    Achievements().CheckAchievementsForTrackedEvent(TrackedEvent::TakeSnapshot, nullptr);
    EXPECT_DOUBLE_EQ(Service().Find(row->GooglePlayID)->PercentCompleted, 100);
    // Takes off the last row, which must still be the one added above.
    Get<DataManager>().AchievementsDataDB.Items.pop_back();
}

TEST_F(AchievementsTest, HeartsEarnedOnSundayEveningCountUntilTheFirstCheckAfterMonday) {
    OpenTheCafe();
    const int sundayWeek = AchievementsManager::WeekNumber(Get<TimeManager>().GetUnixTime());
    // One full period and a second more, so that at least one check has run and noted the current
    // week.
    RunFor(AchievementsManager::LEADERBOARD_UPDATE_FREQUENCY + 1);
    EXPECT_EQ(Inventory()->WeekOfLastLeaderboardSub, sundayWeek);

    Cafe<InventoryManager>().ModifyCurrency(Currency::Hearts, 7);
    Cafe<InventoryManager>().ModifyCurrency(Currency::CatHearts, 3);
    Cafe<InventoryManager>().ModifyCurrency(Currency::SC, 50);
    // 7 hearts and 3 cat hearts make 10; the 50 SC do not count.
    EXPECT_EQ(Inventory()->CurrentWeeklyHeartTotal, 10);
    RunFor(AchievementsManager::LEADERBOARD_UPDATE_FREQUENCY + 1);
    EXPECT_EQ(Inventory()->CurrentWeeklyHeartTotal, 10) << "the same week keeps its total";

    // Monday, 02:00 UTC and a minute.
    Get<TimeManager>().CheatTime(TimeSpan::FromHours(6) + TimeSpan::FromMinutes(1));
    // The clock has gone from 20:00 to just past 02:00, so the week number has moved on, but the
    // total is cleared by the next periodic check, which the following wait lets happen.
    EXPECT_EQ(AchievementsManager::WeekNumber(Get<TimeManager>().GetUnixTime()), sundayWeek + 1);
    RunFor(AchievementsManager::LEADERBOARD_UPDATE_FREQUENCY + 1);
    EXPECT_EQ(Inventory()->CurrentWeeklyHeartTotal, 0);
    // The new week is noted along with the reset, so that later checks in that week keep what is
    // earned from here on.
    EXPECT_EQ(Inventory()->WeekOfLastLeaderboardSub, sundayWeek + 1);
}

}  // namespace
}  // namespace Purrlane
