#pragma once

#include <memory>
#include <string>
#include <vector>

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
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

/// A tutorial step of the table's kind, worth five coins.
std::shared_ptr<GoalInfoData> Step(std::string id, GoalType type, float amount = 1, std::string catID = {});
/// A row of the daily goals' table, rewarding 10 or 11.
std::shared_ptr<GoalCreationData> Template(std::string id, GoalType type, int minTarget, int maxTarget,
                                           std::string reward = "SC", int level = 0);
/// A daily goal as the slots hold it, made a given time ago.
std::shared_ptr<GoalInstance> DailyGoal(std::string id, GoalType type, DateTime made, float amount = 5);

/// The goal services of the café on a new world, with the real tables unless a test gives its own rows.
class GoalTest : public GameTest {
protected:
    GoalTest();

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

    void ReachLevel(float level);
    std::shared_ptr<CatInstance> AdoptCat(const std::string& id, int level = 1);
    /// The tutorial is over: the slots take daily goals.
    void EndTutorial();
    std::vector<std::string> SlotIDs();
    void Send(TrackedEvent event, const EventParameters& data = {}) {
        Cafe<StatisticsManager>().SendEvent(event, data);
    }
};

}  // namespace Purrlane
