#include <gmock/gmock.h>

#include <set>

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_instance.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "progression/goals/goal_creation_data.h"
#include "progression/goals/goal_creator.h"
#include "progression/goals/goal_info_data.h"
#include "progression/goals/goal_instance.h"
#include "progression/goals/goal_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_upgrade_data.h"
#include "simulation/sessions/cat_interaction_instance.h"

namespace Purrlane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Pair;

class GoalTestInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<StatisticsManager>();
        container.Bind<InventoryManager>();
        container.Bind<GoalManager>();
        container.Bind<GoalCreator>();
    }
};
REGISTER_COMPONENT(GoalTestInstaller);

std::shared_ptr<GoalInfoData> Step(std::string id, GoalType type, float amount = 1, std::string catID = {}) {
    auto row = std::make_shared<GoalInfoData>();
    row->ID = std::move(id);
    row->Type = type;
    row->Amount = amount;
    row->CatID = std::move(catID);
    row->SoloGoal = true;
    row->RewardType = "SC:5";
    return row;
}

std::shared_ptr<GoalCreationData> Template(std::string id, GoalType type, int minTarget, int maxTarget,
                                           std::string reward = "SC", int level = 0) {
    auto row = std::make_shared<GoalCreationData>();
    row->ID = std::move(id);
    row->GoalType = type;
    row->CollectType = Currency::SC;
    row->RewardType = std::move(reward);
    row->UnlockLevel = level;
    row->MinReward = 10;
    row->MaxReward = 11;
    row->MinTarget = minTarget;
    row->MaxTarget = maxTarget;
    return row;
}

/// A daily goal as the slots hold it, made a given time ago.
std::shared_ptr<GoalInstance> DailyGoal(std::string id, GoalType type, DateTime made, float amount = 5) {
    auto goal = std::make_shared<GoalInstance>();
    goal->ItemID = std::move(id);
    goal->Type = type;
    goal->Amount = amount;
    goal->DayCreated = made;
    goal->RewardType = "SC:10";
    return goal;
}

/// The goal services of the café on a new world, with the real tables unless a test gives its own rows.
class GoalTest : public GameTest {
protected:
    GoalTest() {
        _host.IsNetworkReachable = false;
        StartProject();
        // Noon, local time, so that a test can step either side of midnight.
        Get<TimeManager>().SetServerTime(DateTime::FromUnixSeconds(1'700'000'000));
        const DateTime now = Get<TimeManager>().GetLocalisedTime();
        _host.Advance((now.Date() + TimeSpan::FromHours(12) - now).TotalSeconds() + 24 * 3600);
        Get<WorldManager>().InitialiseState();
        LoadScene(R"({"components": {"GoalTestInstaller": {}}})", "GoalCafe");
        Cafe<StatisticsManager>().SetupEventLists();
    }

    template <class T>
    static T& Cafe() {
        return *Scenes::Active().GetContainer().Resolve<T>();
    }
    GoalManager& Goals() { return Cafe<GoalManager>(); }
    GoalCreator& Creator() { return Cafe<GoalCreator>(); }
    WorldManager& World() { return Get<WorldManager>(); }
    DataManager& Data() { return Get<DataManager>(); }
    InventoryInstance& Inventory() { return *World().GetInventory(); }
    DateTime Now() { return Get<TimeManager>().GetLocalisedTime(); }

    void ReachLevel(float level) {
        auto& wallet = Cafe<InventoryManager>();
        while (wallet.GetPlayerLevel() < level) wallet.ModifyCurrency(Currency::XP, 1);
    }
    std::shared_ptr<CatInstance> AdoptCat(const std::string& id, int level = 1) {
        auto cat = std::make_shared<CatInstance>(Data().CatsDB.GetByID(id));
        cat->Level = level;
        World().AddCat(cat);
        return cat;
    }
    /// The tutorial is over: the slots take daily goals.
    void EndTutorial() {
        Inventory().firstTimeGoalSetup = false;
        Inventory().BurntInGoalIDs.clear();
    }
    std::vector<std::string> SlotIDs() {
        std::vector<std::string> ids;
        for (const auto& goal : Goals()._goalInstances) ids.push_back(goal ? goal->ItemID : "-");
        return ids;
    }
    void Send(TrackedEvent event, const EventParameters& data = {}) {
        Cafe<StatisticsManager>().SendEvent(event, data);
    }
};

// The tutorial

TEST_F(GoalTest, ANewSaveHandsOutTheTutorialOneStepAtATimeInTableOrder) {
    Goals().Setup();
    const auto& rows = Data().GoalInfoDB.Items;
    ASSERT_GE(rows.size(), 3u);
    EXPECT_THAT(SlotIDs(), ElementsAre("t_adopt_001", "-", "-"));
    EXPECT_FALSE(Inventory().firstTimeGoalSetup);
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < rows.size(); ++i) rest.push_back(rows[i]->ID);
    EXPECT_THAT(Inventory().BurntInGoalIDs, ElementsAreArray(rest));
    ASSERT_TRUE(Goals().AllCompleteGoalInstance);

    // Only the step's own event moves it on; finishing it brings the next step into the slot.
    Send(TrackedEvent::CustomerInteraction);
    EXPECT_THAT(SlotIDs(), ElementsAre("t_adopt_001", "-", "-"));
    Send(TrackedEvent::AdoptCat, {{"CatID", "CAT_003"}});
    EXPECT_THAT(SlotIDs(), ElementsAre("t_assign1", "-", "-"));
    EXPECT_TRUE(Goals().IsGoalActive("t_assign1"));
    EXPECT_FALSE(Goals().IsGoalActive("t_adopt_001"));
    // The finished step left the save; only the next step and the all-complete goal are kept.
    EXPECT_EQ(World().GetAllGoals().size(), 2u);
    // A solo step does not count towards the all-complete goal.
    EXPECT_EQ(Goals().AllCompleteGoalInstance->currentAmount, 0);

    // A restart restores the step where it was.
    Goals()._goalInstances.fill(nullptr);
    Goals().Setup();
    EXPECT_THAT(SlotIDs(), ElementsAre("t_assign1", "-", "-"));
}

TEST_F(GoalTest, AStepAlreadyDoneWhenItComesIsCompletedAtOnceAndTheNextOneDrawn) {
    // No basket is held, so a second basket step starts done; the first one never does.
    Data().GoalInfoDB.Items = {Step("t_adopt_001", GoalType::AdoptCat), Step("t_openbasket2", GoalType::OpenBaskets),
                               Step("t_openbasket1", GoalType::OpenBaskets),
                               Step("t_last", GoalType::CheckHeartsPanel)};
    for (const auto& row : Data().GoalInfoDB.Items)
        row->EventType = row->Type == GoalType::AdoptCat ? TrackedEvent::AdoptCat : TrackedEvent::BasketOpened;
    Goals().Setup();
    int completed = 0;
    Goals().OnGoalRemoved.Subscribe(&_owner, [&] { ++completed; });
    Send(TrackedEvent::AdoptCat);
    EXPECT_THAT(SlotIDs(), ElementsAre("t_openbasket1", "-", "-"));
    EXPECT_EQ(Goals()._goalInstances[0]->currentAmount, 0);
    EXPECT_GE(completed, 2);
    Send(TrackedEvent::BasketOpened);
    EXPECT_THAT(SlotIDs(), ElementsAre("t_last", "-", "-"));
}

TEST_F(GoalTest, TutorialStepsGetTheirHeadStartFromTheWorld) {
    const auto cat = AdoptCat("CAT_003");
    cat->IncrementTotalHeartsEarned(7);
    AdoptCat("CAT_001", 3);
    AdoptCat("CAT_010", 2);
    const auto addSession = [&](int secondsLeft) {
        auto session = std::make_shared<CatInteractionInstance>();
        session->InteractionStartTime = Get<TimeManager>().GetTime();
        session->SessionTime = TimeSpan::FromSeconds(secondsLeft);
        World().AddCatInteraction(session);
    };
    addSession(30);
    addSession(11);
    addSession(10);
    auto counting = std::make_shared<DeliveryInstance>();
    counting->TimerIsCountingDown = true;
    World().AddEarnedDelivery(counting);
    World().AddEarnedDelivery(std::make_shared<DeliveryInstance>());

    const struct {
        std::shared_ptr<GoalInfoData> row;
        float start;
    } cases[] = {
        {Step("s", GoalType::Assign), 2},  // more than ten whole seconds left
        {Step("s", GoalType::Earn, 50, "CAT_003"), 7},
        {Step("s", GoalType::Earn, 50, "CAT_NONE"), 0},
        {Step("s", GoalType::LevelUpCats), 2},
        {Step("s", GoalType::StartBasket), 1},
        {Step("t_openbasket1", GoalType::OpenBaskets), 0},
        {Step("t_openbasket2", GoalType::OpenBaskets), 0},  // a basket is held
        {Step("s", GoalType::AdoptCat), 0},
        {Step("s", GoalType::PlaceFurniture), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Creator().StartingAmount(*c.row), c.start) << EnumName(c.row->Type);
}

TEST_F(GoalTest, TheShippedTutorialEndsBetweenLevelsThreeAndFourAndStartsWithNothingDone) {
    // Its steps pay experience on top of the adoption, the first level-up and the scripted baskets opened meanwhile:
    // the first one at least, all of them at most.
    std::int64_t xp =
        Data().CatUpgradeDB.GetByID("1")->CommonXPGranted + Data().CatUpgradeDB.GetByID("2")->CommonXPGranted;
    for (const auto& row : Data().GoalInfoDB.Items)
        if (row->RewardType.starts_with("XP:")) xp += std::stoi(row->RewardType.substr(3));
    std::vector<std::int64_t> baskets;
    for (const auto& row : Data().DeliveryInfoDB.Items)
        if (row->DeliveryType == DeliveryType::Burnt) baskets.push_back(row->XP);
    ASSERT_FALSE(baskets.empty());
    auto& wallet = Cafe<InventoryManager>();
    wallet.ModifyCurrency(Currency::XP, xp + baskets.front());
    EXPECT_GE(wallet.GetPlayerLevel(), 3.0f);
    for (std::size_t i = 1; i < baskets.size(); ++i) wallet.ModifyCurrency(Currency::XP, baskets[i]);
    EXPECT_LT(wallet.GetPlayerLevel(), 4.0f);
    EXPECT_EQ(Creator().StartingAmount(*Data().GoalInfoDB.Items.front()), 0);
}

// Progress

struct TriggerCase {
    const char* name;
    GoalType type;
    TrackedEvent event;
    EventParameters data;
    float expected;
    std::function<void(GoalInstance&)> setUp = {};
};

TEST_F(GoalTest, EachTrackedEventMovesOnTheGoalsItIsFor) {
    const TriggerCase cases[] = {
        {"serving", GoalType::Assign, TrackedEvent::CustomerInteraction, {{"CatID", "CAT_001"}}, 1},
        {"serving with the goal's cat",
         GoalType::AssignCat,
         TrackedEvent::CustomerInteraction,
         {{"CatID", "CAT_003"}},
         1,
         [](GoalInstance& g) { g.CatID = "CAT_003"; }},
        {"serving with another cat",
         GoalType::AssignCat,
         TrackedEvent::CustomerInteraction,
         {{"CatID", "CAT_001"}},
         0,
         [](GoalInstance& g) { g.CatID = "CAT_003"; }},
        {"serving by trait",
         GoalType::AssignTrait,
         TrackedEvent::CustomerInteraction,
         {{"CatTrait", "Shy"}},
         1,
         [](GoalInstance& g) { g.Trait = CatTrait::Shy; }},
        {"a level-up counts for an adoption goal", GoalType::AdoptCat, TrackedEvent::CatLevelUp, {}, 1},
        {"an adoption counts for a level-up goal", GoalType::LevelUpCats, TrackedEvent::AdoptCat, {}, 1},
        {"coins earned",
         GoalType::Earn,
         TrackedEvent::EarnSC,
         {{"Amount", "250"}, {"EarnType", "SC"}},
         250,
         [](GoalInstance& g) { g.CollectType = Currency::SC; }},
        {"nothing earned",
         GoalType::Earn,
         TrackedEvent::EarnSC,
         {{"Amount", "0"}, {"EarnType", "SC"}},
         0,
         [](GoalInstance& g) { g.CollectType = Currency::SC; }},
        {"an unreadable amount",
         GoalType::Earn,
         TrackedEvent::EarnSC,
         {{"Amount", "lots"}, {"EarnType", "SC"}},
         0,
         [](GoalInstance& g) { g.CollectType = Currency::SC; }},
        {"another currency",
         GoalType::Earn,
         TrackedEvent::EarnHeart,
         {{"Amount", "3"}, {"EarnType", "Hearts"}},
         0,
         [](GoalInstance& g) { g.CollectType = Currency::SC; }},
        {"the named minigame",
         GoalType::Minigame,
         TrackedEvent::Minigame,
         {{"MinigameType", "Coffee"}},
         1,
         [](GoalInstance& g) { g.Minigame = MinigameType::Coffee; }},
        {"another minigame",
         GoalType::Minigame,
         TrackedEvent::Minigame,
         {{"MinigameType", "Brush"}},
         0,
         [](GoalInstance& g) { g.Minigame = MinigameType::Coffee; }},
        {"hearts tapped",
         GoalType::TapCollectable,
         TrackedEvent::TapCollectable,
         {{"Currency", "Hearts"}},
         1,
         [](GoalInstance& g) { g.CollectType = Currency::Hearts; }},
        {"another kind of furniture",
         GoalType::PlaceFurniture,
         TrackedEvent::PlaceFurniture,
         {{"VarString", "Normal"}},
         0,
         [](GoalInstance& g) { g.VarString = "WorldWall"; }},
        {"the wanted kind",
         GoalType::PlaceFurniture,
         TrackedEvent::PlaceFurniture,
         {{"VarString", "WorldWall"}},
         1,
         [](GoalInstance& g) { g.VarString = "WorldWall"; }},
        {"a drop that names no kind",
         GoalType::PlaceFurniture,
         TrackedEvent::PlaceFurniture,
         {},
         1,
         [](GoalInstance& g) { g.VarString = "WorldWall"; }},
        {"a basket opened", GoalType::OpenBaskets, TrackedEvent::BasketOpened, {}, 1},
        {"an event no goal tracks", GoalType::OpenBaskets, TrackedEvent::GamePaused, {}, 0},
    };
    for (const TriggerCase& c : cases) {
        auto goal = DailyGoal("g", c.type, Now(), 100);
        if (c.setUp) c.setUp(*goal);
        Goals()._goalInstances = {goal, DailyGoal("filler1", GoalType::CheckBio, Now()),
                                  DailyGoal("filler2", GoalType::CheckBio, Now())};
        Goals().ManageGoals(c.event, &c.data);
        EXPECT_EQ(goal->currentAmount, c.expected) << c.name;
    }
}

TEST_F(GoalTest, AWalkStopsAtAnEmptySlotAndACustomerStoryCountsOnce) {
    auto first = DailyGoal("a", GoalType::UseLuckyCat, Now());
    auto third = DailyGoal("c", GoalType::UseLuckyCat, Now());
    Goals()._goalInstances = {first, nullptr, third};
    Goals().LateTutorialGoalInstance = DailyGoal("late", GoalType::UseLuckyCat, Now());
    Goals().ManageGoals(TrackedEvent::UseLuckyCat, nullptr);
    EXPECT_EQ(first->currentAmount, 1);
    EXPECT_EQ(third->currentAmount, 0);
    EXPECT_EQ(Goals().LateTutorialGoalInstance->currentAmount, 0);

    auto bios = DailyGoal("bio", GoalType::CheckBio, Now());
    Goals()._goalInstances = {bios, nullptr, nullptr};
    const EventParameters tess{{"CustomerName", "Tess"}};
    Goals().ManageGoals(TrackedEvent::BioOpened, &tess);
    Goals().ManageGoals(TrackedEvent::BioOpened, &tess);
    EXPECT_EQ(bios->currentAmount, 1);
}

TEST_F(GoalTest, ASoloHeartsStepFollowsItsCatsLifetimeHearts) {
    const auto cat = AdoptCat("CAT_003");
    auto goal = DailyGoal("t_earnHearts1", GoalType::Earn, Now(), 10);
    goal->SoloGoal = true;
    goal->CatID = "CAT_003";
    goal->CollectType = Currency::Hearts;
    Goals()._goalInstances = {goal, nullptr, nullptr};
    cat->IncrementTotalHeartsEarned(6);
    const EventParameters earned{{"Amount", "2"}, {"EarnType", "Hearts"}};
    Goals().ManageGoals(TrackedEvent::EarnHeart, &earned);
    EXPECT_EQ(goal->currentAmount, 6);
}

// Collecting

TEST_F(GoalTest, CollectingAFinishedGoalCountsOnceTowardsTheAllCompleteGoal) {
    EndTutorial();
    ReachLevel(5);
    AdoptCat("CAT_003");
    Goals().Setup();
    ASSERT_TRUE(Goals().AllCompleteGoalInstance);
    auto goal = Goals()._goalInstances[0];
    ASSERT_TRUE(goal);
    EXPECT_FALSE(Goals().CheckGoalsReady());

    // Not yet finished: nothing happens.
    EXPECT_EQ(Goals().GiveReward(goal), goal);
    EXPECT_FALSE(goal->RewardGiven);

    goal->currentAmount = goal->Amount + 3;
    EXPECT_TRUE(Goals().CheckGoalsReady());
    EXPECT_EQ(Goals().GiveReward(goal), goal);
    Goals().GiveReward(goal);
    EXPECT_TRUE(goal->RewardGiven);
    EXPECT_FALSE(Goals().CheckGoalsReady());
    EXPECT_EQ(Goals().AllCompleteGoalInstance->currentAmount, 1);
    // It stays in its slot, collected, until the next day.
    EXPECT_EQ(Goals()._goalInstances[0], goal);
    EXPECT_EQ(Goals().GiveReward(nullptr), nullptr);
}

TEST_F(GoalTest, TheGoalEventNamesTheGoalAndATutorialStepUnderANameOfItsOwn) {
    auto goal = DailyGoal("t_assign1", GoalType::Assign, Now());
    const auto entries = [&] {
        const EventParameters info = Goals().GetEventInfo(*goal);
        return std::vector<std::pair<std::string, std::string>>(info.begin(), info.end());
    };
    EXPECT_THAT(entries(), ElementsAre(Pair("goalId", "t_assign1")));
    goal->SoloGoal = true;
    EXPECT_THAT(entries(), ElementsAre(Pair("goalId", "t_assign1"), Pair("SpecialEventName", "goalId_t_assign1")));
}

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
