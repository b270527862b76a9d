/*
 * Builds the table rows, goals and café state that the goal tests start from. The constructor
 * starts the project offline, moves the clock to noon, sets up the world and loads a scene whose
 * installer binds the goal services. Tests then use the helpers to raise the level, adopt cats and
 * end the tutorial before asking for goals.
 */
#include "progression/goal_fixture.h"

#include "engine/scene/scene.h"
#include "simulation/cats/cat_info_data.h"

namespace Purrlane {
namespace {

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

}  // namespace

std::shared_ptr<GoalInfoData> Step(std::string id, GoalType type, float amount, std::string catID) {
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
                                           std::string reward, int level) {
    auto row = std::make_shared<GoalCreationData>();
    row->ID = std::move(id);
    row->GoalType = type;
    row->CollectType = Currency::SC;
    row->RewardType = std::move(reward);
    row->UnlockLevel = level;
    // The narrow range keeps the drawn reward predictable: a test can expect "SC:10" after
    // rounding.
    row->MinReward = 10;
    row->MaxReward = 11;
    row->MinTarget = minTarget;
    row->MaxTarget = maxTarget;
    return row;
}

std::shared_ptr<GoalInstance> DailyGoal(std::string id, GoalType type, DateTime made, float amount) {
    auto goal = std::make_shared<GoalInstance>();
    goal->ItemID = std::move(id);
    goal->Type = type;
    goal->Amount = amount;
    goal->DayCreated = made;
    goal->RewardType = "SC:10";
    return goal;
}

GoalTest::GoalTest() {
    _host.IsNetworkReachable = false;
    StartProject();
    // Noon, local time, so that a test can step either side of midnight.
    Get<TimeManager>().SetServerTime(DateTime::FromUnixSeconds(1'700'000'000));
    const DateTime now = Get<TimeManager>().GetLocalisedTime();
    // The extra day keeps the step forward: at 22:00, noon lies 10 hours back, so the clock
    // advances 14 hours to the next day's noon.
    _host.Advance((now.Date() + TimeSpan::FromHours(12) - now).TotalSeconds() + 24 * 3600);
    Get<WorldManager>().InitialiseState();
    LoadScene(R"({"components": {"GoalTestInstaller": {}}})", "GoalCafe");
    Cafe<StatisticsManager>().SetupEventLists();
}

// Adds one XP at a time to stop at the first point that reaches the level, so 5.9 can end just
// short of 6. A level already reached changes nothing.
void GoalTest::ReachLevel(float level) {
    auto& wallet = Cafe<InventoryManager>();
    while (wallet.GetPlayerLevel() < level) wallet.ModifyCurrency(Currency::XP, 1);
}

std::shared_ptr<CatInstance> GoalTest::AdoptCat(const std::string& id, int level) {
    auto cat = std::make_shared<CatInstance>(Data().CatsDB.GetByID(id));
    cat->Level = level;
    World().AddCat(cat);
    return cat;
}

void GoalTest::EndTutorial() {
    Inventory().firstTimeGoalSetup = false;
    // Steps left here would be handed out before daily goals, whatever types the caller wants to
    // avoid.
    Inventory().BurntInGoalIDs.clear();
}

std::vector<std::string> GoalTest::SlotIDs() {
    std::vector<std::string> ids;
    // An empty slot becomes "-" so that the others keep their positions, as in "open", "-", "-".
    for (const auto& goal : Goals()._goalInstances) ids.push_back(goal ? goal->ItemID : "-");
    return ids;
}

}  // namespace Purrlane
