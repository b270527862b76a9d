/*
 * Checks how goals are handed out, moved on and collected, through the goal manager that the
 * fixture provides. Tests of the tutorial run Setup and feed it events with Send, then read the
 * three slots, where "-" stands for an empty one, and the save behind them. Tests of progress skip
 * Setup: they put hand-made goals straight into _goalInstances and call ManageGoals themselves.
 * The rest ask the creator for a step's starting amount, add up the shipped tables, collect a
 * reward or read a goal's event parameters. The slots, the world's goals and the inventory's
 * burnt-in list are shared state, so the order of calls within a test matters.
 */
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

// The tutorial

TEST_F(GoalTest, ANewSaveHandsOutTheTutorialOneStepAtATimeInTableOrder) {
    // The first Setup on a new save does three things that the checks below take apart: it puts
    // the first table row into slot 0, clears firstTimeGoalSetup, and queues the IDs of the other
    // rows in BurntInGoalIDs.
    Goals().Setup();
    const auto& rows = Data().GoalInfoDB.Items;
    // The loop below starts at the second row, so three rows give a queue of at least two IDs,
    // enough for its order to mean something.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_THAT(SlotIDs(), ElementsAre("t_adopt_001", "-", "-"));
    EXPECT_FALSE(Inventory().firstTimeGoalSetup);
    std::vector<std::string> rest;
    // The row already in the slot is left out: with rows A, B and C the queue has to be B, C.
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
    // Emptying the slots drops only the manager's pointers, while the world still holds the goal.
    // This second Setup therefore has to find t_assign1 there instead of drawing the next step
    // from the queue.
    Goals().Setup();
    EXPECT_THAT(SlotIDs(), ElementsAre("t_assign1", "-", "-"));
}

// One event can move the tutorial on by more than one step. AdoptCat finishes the first step,
// t_openbasket2 comes in already done and is completed in turn, and t_openbasket1 is where the
// chain stops.
TEST_F(GoalTest, AStepAlreadyDoneWhenItComesIsCompletedAtOnceAndTheNextOneDrawn) {
    // No basket is held, so a second basket step starts done; the first one never does.
    Data().GoalInfoDB.Items = {Step("t_adopt_001", GoalType::AdoptCat), Step("t_openbasket2", GoalType::OpenBaskets),
                               Step("t_openbasket1", GoalType::OpenBaskets),
                               Step("t_last", GoalType::CheckHeartsPanel)};
    // Each row needs the event that moves it. The last row gets BasketOpened too, although its
    // type is CheckHeartsPanel; it only has to arrive in the slot.
    for (const auto& row : Data().GoalInfoDB.Items)
        row->EventType = row->Type == GoalType::AdoptCat ? TrackedEvent::AdoptCat : TrackedEvent::BasketOpened;
    // The table has to be replaced before this call, because Setup fills the slot and the queue
    // from it.
    Goals().Setup();
    int completed = 0;
    Goals().OnGoalRemoved.Subscribe(&_owner, [&] { ++completed; });
    Send(TrackedEvent::AdoptCat);
    EXPECT_THAT(SlotIDs(), ElementsAre("t_openbasket1", "-", "-"));
    // Both basket steps have the same type and the world is the same for both, so the head start
    // depends on the step's ID and not on its type alone.
    EXPECT_EQ(Goals()._goalInstances[0]->currentAmount, 0);
    // At least two removals are expected from the single AdoptCat event: the adoption step and the
    // basket step that was skipped over.
    EXPECT_GE(completed, 2);
    Send(TrackedEvent::BasketOpened);
    EXPECT_THAT(SlotIDs(), ElementsAre("t_last", "-", "-"));
}

// Builds one world and asks for the starting amount of many steps against it, so every object
// added here can affect several of the cases below.
TEST_F(GoalTest, TutorialStepsGetTheirHeadStartFromTheWorld) {
    const auto cat = AdoptCat("CAT_003");
    cat->IncrementTotalHeartsEarned(7);
    AdoptCat("CAT_001", 3);
    AdoptCat("CAT_010", 2);
    const auto addSession = [&](int secondsLeft) {
        auto session = std::make_shared<CatInteractionInstance>();
        // A session that starts now has its whole SessionTime left, which makes the argument the
        // number of seconds remaining.
        session->InteractionStartTime = Get<TimeManager>().GetTime();
        session->SessionTime = TimeSpan::FromSeconds(secondsLeft);
        World().AddCatInteraction(session);
    };
    addSession(30);
    addSession(11);
    addSession(10);
    // Two deliveries are held but only one is counting down, so StartBasket starts at 1 and not 2.
    // Holding any also keeps t_openbasket2 at 0, where an empty-handed player would have it done.
    auto counting = std::make_shared<DeliveryInstance>();
    counting->TimerIsCountingDown = true;
    World().AddEarnedDelivery(counting);
    World().AddEarnedDelivery(std::make_shared<DeliveryInstance>());

    // The sessions of 30 and 11 seconds count and the one of exactly 10 does not, which gives
    // Assign its 2. Earn takes the lifetime hearts of the cat it names, 7 here, and 0 for a cat
    // nobody holds. LevelUpCats gives 2, matching the cats adopted with 3 and 2. AdoptCat stays at
    // 0 although three cats are held.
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
    // Only rewards written with the prefix count; substr(3) cuts it off, so "XP:40" would add 40.
    for (const auto& row : Data().GoalInfoDB.Items)
        if (row->RewardType.starts_with("XP:")) xp += std::stoi(row->RewardType.substr(3));
    std::vector<std::int64_t> baskets;
    for (const auto& row : Data().DeliveryInfoDB.Items)
        if (row->DeliveryType == DeliveryType::Burnt) baskets.push_back(row->XP);
    // The lower bound uses front(), which needs at least one scripted basket.
    ASSERT_FALSE(baskets.empty());
    auto& wallet = Cafe<InventoryManager>();
    // The lower bound comes first, with one basket paid. The loop after it adds the others to the
    // same wallet, starting at index 1 so that the first is not paid twice, and only then is the
    // upper bound checked.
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
    // The goal's currentAmount after a single event.
    float expected;
    // Sets the field that narrows the goal, such as its cat, trait or currency. It stays empty
    // where type and event decide alone, and is tested before it is called.
    std::function<void(GoalInstance&)> setUp = {};
};

// The goal's type picks the events that count, and a field on the goal can narrow them further.
// Adoption and level-up goals each accept the other's event. A wrong cat, currency or minigame
// gives 0, as does an amount of zero or one that is no number. A furniture drop that names no kind
// still counts for a goal that wants a certain kind.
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
        // The goal under test is replaced for each case, so no progress carries over. The other
        // slots are filled with CheckBio goals, a type none of the cases is about, so that no
        // result depends on how empty slots are treated.
        Goals()._goalInstances = {goal, DailyGoal("filler1", GoalType::CheckBio, Now()),
                                  DailyGoal("filler2", GoalType::CheckBio, Now())};
        Goals().ManageGoals(c.event, &c.data);
        EXPECT_EQ(goal->currentAmount, c.expected) << c.name;
    }
}

// The walk goes from slot 0 up to the first empty slot and ends there. With a goal, a hole and a
// goal, only the first moves on, and the late tutorial goal behind the slots is not reached
// either.
TEST_F(GoalTest, AWalkStopsAtAnEmptySlotAndACustomerStoryCountsOnce) {
    auto first = DailyGoal("a", GoalType::UseLuckyCat, Now());
    auto third = DailyGoal("c", GoalType::UseLuckyCat, Now());
    Goals()._goalInstances = {first, nullptr, third};
    Goals().LateTutorialGoalInstance = DailyGoal("late", GoalType::UseLuckyCat, Now());
    // An event without parameters may be sent with a null pointer.
    Goals().ManageGoals(TrackedEvent::UseLuckyCat, nullptr);
    EXPECT_EQ(first->currentAmount, 1);
    EXPECT_EQ(third->currentAmount, 0);
    EXPECT_EQ(Goals().LateTutorialGoalInstance->currentAmount, 0);

    auto bios = DailyGoal("bio", GoalType::CheckBio, Now());
    Goals()._goalInstances = {bios, nullptr, nullptr};
    // The same customer's name is sent twice and has to count once, so the total stays at 1.
    const EventParameters tess{{"CustomerName", "Tess"}};
    Goals().ManageGoals(TrackedEvent::BioOpened, &tess);
    Goals().ManageGoals(TrackedEvent::BioOpened, &tess);
    EXPECT_EQ(bios->currentAmount, 1);
}

// This step copies the cat's lifetime total when a hearts event arrives, and does not add the
// event's amount. The cat has 6 and the event says 2, so the result is 6 and not 2 or 8.
TEST_F(GoalTest, ASoloHeartsStepFollowsItsCatsLifetimeHearts) {
    const auto cat = AdoptCat("CAT_003");
    auto goal = DailyGoal("t_earnHearts1", GoalType::Earn, Now(), 10);
    goal->SoloGoal = true;
    goal->CatID = "CAT_003";
    goal->CollectType = Currency::Hearts;
    Goals()._goalInstances = {goal, nullptr, nullptr};
    // The total has to grow before the event is sent, because the goal takes the value the cat has
    // at that moment.
    cat->IncrementTotalHeartsEarned(6);
    const EventParameters earned{{"Amount", "2"}, {"EarnType", "Hearts"}};
    Goals().ManageGoals(TrackedEvent::EarnHeart, &earned);
    EXPECT_EQ(goal->currentAmount, 6);
}

// Collecting

TEST_F(GoalTest, CollectingAFinishedGoalCountsOnceTowardsTheAllCompleteGoal) {
    // The tutorial is ended, and the level and the cat are given, before Setup, so that it fills
    // the slots with daily goals.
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

    // Going 3 past the amount shows that a goal is ready at or above its target, not only exactly
    // on it.
    goal->currentAmount = goal->Amount + 3;
    EXPECT_TRUE(Goals().CheckGoalsReady());
    EXPECT_EQ(Goals().GiveReward(goal), goal);
    // The second call must change nothing: the all-complete goal stays at 1 because the reward was
    // already given.
    Goals().GiveReward(goal);
    EXPECT_TRUE(goal->RewardGiven);
    EXPECT_FALSE(Goals().CheckGoalsReady());
    EXPECT_EQ(Goals().AllCompleteGoalInstance->currentAmount, 1);
    // It stays in its slot, collected, until the next day.
    EXPECT_EQ(Goals()._goalInstances[0], goal);
    // A null goal is handed back as null.
    EXPECT_EQ(Goals().GiveReward(nullptr), nullptr);
}

TEST_F(GoalTest, TheGoalEventNamesTheGoalAndATutorialStepUnderANameOfItsOwn) {
    auto goal = DailyGoal("t_assign1", GoalType::Assign, Now());
    // Copied into a list of pairs so that the order of the entries is compared as well as their
    // content.
    const auto entries = [&] {
        const EventParameters info = Goals().GetEventInfo(*goal);
        return std::vector<std::pair<std::string, std::string>>(info.begin(), info.end());
    };
    EXPECT_THAT(entries(), ElementsAre(Pair("goalId", "t_assign1")));
    // Only the solo flag changes between the two checks, so it alone adds the second entry, made
    // of "goalId_" and the goal's ID.
    goal->SoloGoal = true;
    EXPECT_THAT(entries(), ElementsAre(Pair("goalId", "t_assign1"), Pair("SpecialEventName", "goalId_t_assign1")));
}

}  // namespace
}  // namespace Purrlane
