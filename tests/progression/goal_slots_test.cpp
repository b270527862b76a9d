#include <gmock/gmock.h>

#include <set>

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_instance.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "progression/goal_fixture.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_upgrade_data.h"
#include "simulation/sessions/cat_interaction_instance.h"

namespace Purrlane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Pair;

// The daily slots

TEST_F(GoalTest, DailyGoalsNeverRepeatATypeAndAreNeverAllCompleteGoals) {
    EndTutorial();
    ReachLevel(10);
    AdoptCat("CAT_003");
    Goals().Setup();
    for (int day = 0; day < 20; ++day) {
        std::set<GoalType> types;
        for (const auto& goal : Goals()._goalInstances) {
            ASSERT_TRUE(goal) << day;
            EXPECT_NE(goal->Type, GoalType::AllComplete);
            EXPECT_FALSE(goal->Description.empty());
            EXPECT_TRUE(goal->RewardType.find(':') != std::string::npos) << goal->RewardType;
            types.insert(goal->Type);
        }
        EXPECT_EQ(types.size(), 3u) << day;
        Goals().GetNewGoals(true);
    }
}

TEST_F(GoalTest, NewGoalsForcedReplaceTheDaysGoals) {
    EndTutorial();
    ReachLevel(5);
    AdoptCat("CAT_003");
    Goals().Setup();
    const auto before = Goals()._goalInstances;
    const auto allCompleteBefore = Goals().AllCompleteGoalInstance;

    Goals().GetNewGoals(true);  // what the developer menu's "New goals" asks for
    const auto saved = World().GetAllGoals();
    for (std::size_t slot = 0; slot < before.size(); ++slot) {
        ASSERT_TRUE(before[slot] && Goals()._goalInstances[slot]) << slot;
        EXPECT_NE(Goals()._goalInstances[slot], before[slot]) << slot;
        EXPECT_EQ(std::ranges::count(saved, before[slot]), 0) << "a retired goal stays saved";
    }
    EXPECT_NE(Goals().AllCompleteGoalInstance, allCompleteBefore);
    EXPECT_EQ(saved.size(), 4u);  // three new goals and their all-complete goal
}

TEST_F(GoalTest, AtADayChangeStaleGoalsAreRetiredInSavedOrder) {
    EndTutorial();
    ReachLevel(5);
    AdoptCat("CAT_003");
    const DateTime today = Now().Date();
    const DateTime lastNight = today - TimeSpan::FromMinutes(1);
    const DateTime thisMorning = today + TimeSpan::FromMinutes(1);
    const auto save = [&](std::vector<std::shared_ptr<GoalInstance>> goals) {
        for (const auto& goal : World().GetAllGoals()) World().RemoveGoal(goal);
        for (const auto& goal : goals) World().AddGoal(goal);
        Goals()._goalInstances.fill(nullptr);
    };

    // Stale, fresh, fresh: the fresh goals keep their slots and the first slot takes a new goal.
    auto fresh1 = DailyGoal("f1", GoalType::Assign, thisMorning);
    auto fresh2 = DailyGoal("f2", GoalType::OpenBaskets, thisMorning);
    save({DailyGoal("s", GoalType::CheckBio, lastNight), fresh1, fresh2});
    Goals().GetNewGoals(false);
    EXPECT_EQ(Goals()._goalInstances[1], fresh1);
    EXPECT_EQ(Goals()._goalInstances[2], fresh2);
    ASSERT_TRUE(Goals()._goalInstances[0]);
    EXPECT_NE(Goals()._goalInstances[0]->Type, GoalType::Assign);
    EXPECT_NE(Goals()._goalInstances[0]->Type, GoalType::OpenBaskets);

    // Fresh, stale, fresh: the stale goal is still saved when the first is looked at, so both go. The stale one was
    // finished and never collected: it is marked collected, pays nothing, and counts on the fresh all-complete goal.
    auto first = DailyGoal("f1", GoalType::Assign, thisMorning);
    auto finished = DailyGoal("s", GoalType::CheckBio, lastNight);
    finished->currentAmount = finished->Amount;
    auto kept = DailyGoal("f3", GoalType::EarnBasket, thisMorning);
    save({first, finished, kept});
    Goals().GetNewGoals(false);
    EXPECT_EQ(Goals()._goalInstances[2], kept);
    EXPECT_NE(Goals()._goalInstances[0], first);
    EXPECT_TRUE(finished->RewardGiven);
    EXPECT_FALSE(first->RewardGiven);
    EXPECT_EQ(Goals().AllCompleteGoalInstance->currentAmount, 1);

    // A fourth goal stays saved and out of the slots.
    auto fourth = DailyGoal("f4", GoalType::Earn, thisMorning);
    save({DailyGoal("a", GoalType::Assign, thisMorning), DailyGoal("b", GoalType::OpenBaskets, thisMorning),
          DailyGoal("c", GoalType::EarnBasket, thisMorning), fourth});
    Goals().GetNewGoals(false);
    EXPECT_THAT(SlotIDs(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(World().GetAllGoals().size(), 5u);  // with the all-complete goal
}

TEST_F(GoalTest, AGoalOfYesterdayEveningIsStaleJustAfterMidnightAndOneOfThisMorningIsNot) {
    EndTutorial();
    const DateTime today = Now().Date();
    World().AddGoal(DailyGoal("a", GoalType::Assign, today + TimeSpan::FromHours(1)));
    EXPECT_FALSE(Goals().CheckGoalsDailyReset());
    // The clock runs on to one minute after the next midnight.
    _host.Advance((today + TimeSpan::FromHours(24) + TimeSpan::FromMinutes(1) - Now()).TotalSeconds());
    EXPECT_TRUE(Goals().CheckGoalsDailyReset());

    // Solo steps and the all-complete goal never go stale.
    auto solo = World().GetAllGoals().front();
    solo->SoloGoal = true;
    EXPECT_FALSE(Goals().CheckGoalsDailyReset());
}

TEST_F(GoalTest, WithNothingThatCanBeMadeASlotStaysEmptyInsteadOfDrawingForEver) {
    EndTutorial();
    ReachLevel(3);
    // Serving goals with a named cat need an adopted cat of rarity Common to Rare: none is there.
    Data().GoalCreationDB.Items = {
        Template("cat", GoalType::AssignCat, 5, 10), Template("open", GoalType::OpenBaskets, 2, 3),
        Template("later", GoalType::EarnBasket, 2, 3, "SC", 8), Template("all", GoalType::AllComplete, 3, 3)};
    Goals().Setup();
    EXPECT_THAT(SlotIDs(), ElementsAre("open", "-", "-"));
    AdoptCat("CAT_003");
    Goals().GetNewGoals(false);
    EXPECT_THAT(SlotIDs(), ElementsAre("open", "cat", "-"));
    EXPECT_EQ(Goals()._goalInstances[1]->CatID, "CAT_003");
}

TEST_F(GoalTest, WhileTutorialStepsRemainTheCreatorIgnoresTypesAndLevel) {
    Inventory().BurntInGoalIDs = {"t_assign1"};
    const GoalType avoid[] = {GoalType::AllComplete, GoalType::Assign};
    const auto goal = Creator().GetNewGoal(avoid);
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->ItemID, "t_assign1");
    EXPECT_TRUE(goal->IsBurntIn);
    EXPECT_TRUE(Inventory().BurntInGoalIDs.empty());
}

// The all-complete goal

TEST_F(GoalTest, AnAllCompleteGoalWhoseRewardTheEventStateForbidsIsRedrawnKeepingItsCount) {
    EndTutorial();
    ReachLevel(3);
    Goals().Setup();
    auto& allComplete = Goals().AllCompleteGoalInstance;
    ASSERT_TRUE(allComplete);
    EXPECT_EQ(allComplete->Amount, 3);
    EXPECT_THAT(GoalManager::AvailableRewardsForEventStatus.at(IGEventState::NoEvent),
                ::testing::Contains(allComplete->RewardType.substr(0, allComplete->RewardType.find(':'))));

    // Drawn during an event, it paid event currency; with no event running that is not allowed.
    allComplete->RewardType = "EC:60";
    allComplete->currentAmount = 2;
    const auto old = allComplete;
    Goals().HandleEventStatusUpdated(false);
    EXPECT_NE(allComplete, old);
    EXPECT_EQ(allComplete->currentAmount, 2);
    EXPECT_FALSE(allComplete->RewardType.starts_with("EC"));

    // Once collected it stays.
    allComplete->RewardType = "EC:60";
    allComplete->RewardGiven = true;
    const auto collected = allComplete;
    Goals().HandleEventStatusUpdated(false);
    EXPECT_EQ(allComplete, collected);
}

// Creating goals

TEST_F(GoalTest, TargetsAndRewardsAreRoundedToFivesAndTens) {
    const std::pair<int, int> cases[] = {{7, 7},     {10, 10},   {12, 10},    {13, 15},     {100, 100},  {105, 100},
                                         {115, 120}, {125, 120}, {999, 1000}, {1234, 1234}, {2000, 2000}};
    for (const auto& [drawn, rounded] : cases) EXPECT_EQ(GoalCreator::DoSmartRoundingOnInt(drawn), rounded) << drawn;

    EndTutorial();
    ReachLevel(3);
    Data().GoalCreationDB.Items = {Template("open", GoalType::OpenBaskets, 5, 5)};
    const GoalType avoid[] = {GoalType::AllComplete};
    const auto goal = Creator().GetNewGoal(avoid);
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->Amount, 5);
    EXPECT_EQ(goal->RewardType, "SC:10");
    EXPECT_EQ(goal->EventType, TrackedEvent::BasketOpened);
}

TEST_F(GoalTest, ALoungeStepWaitsForItsLevel) {
    auto row = Step("l_station", GoalType::GoToMap);
    row->LevelUnlocked = 6;
    row->LateTutorialGoal = true;
    Data().LateTutorialGoalInfoDB.Items = {row};
    Inventory().BurntInLateTutorialGoalIDs = {"l_station"};
    ReachLevel(5.9f);
    EXPECT_FALSE(Creator().GetNewLateTutorialGoal());
    // The level-up itself asks for the next lounge step.
    ReachLevel(6);
    const auto goal = Goals().LateTutorialGoalInstance;
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->ItemID, "l_station");
    EXPECT_TRUE(goal->IsBurntIn);
    EXPECT_EQ(World().GetAllLateTutorialGoals().size(), 1u);
    EXPECT_TRUE(Inventory().BurntInLateTutorialGoalIDs.empty());
}

}  // namespace
}  // namespace Purrlane
