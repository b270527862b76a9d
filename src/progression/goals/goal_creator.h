#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "progression/goals/goal_type.h"

namespace Purrlane {

class DataManager;
class InventoryManager;
class LocalizationManager;
class MapContextManager;
class TimeManager;
class WorldManager;
struct CatInstance;
struct GoalCreationData;
struct GoalInfoData;
struct GoalInstance;

/// Makes the goals: the next tutorial row while any remain, else a daily goal drawn from the templates; the
/// all-complete goal; and the lounge tutorial's next goal once the player's level allows it. Every goal it returns is
/// already in the save, with its text written out (solo goals keep their text key).
class GoalCreator : public Object {
public:
    /// Below this many seconds a running session no longer counts towards a serving goal's head start.
    static constexpr int AssignHeadStartSeconds = 10;
    static constexpr const char* FirstOpenBasketsGoalID = "t_openbasket1";
    static constexpr float AllCompleteTarget = 3;

    /// The next tutorial goal, else a daily goal of a type not in `typesToAvoid`; null when no template can be made
    /// into a goal at this level.
    std::shared_ptr<GoalInstance> GetNewGoal(std::span<const GoalType> typesToAvoid);
    /// Null while the next lounge tutorial row waits for its level, or when none is left.
    std::shared_ptr<GoalInstance> GetNewLateTutorialGoal();
    /// From `row`, else from a random all-complete template.
    std::shared_ptr<GoalInstance> CreateAllCompleteGoal(std::shared_ptr<GoalCreationData> row = nullptr);
    /// Targets and rewards read as round numbers: to fives up to 100, to tens up to 999.
    static int DoSmartRoundingOnInt(int value);

    /// How far a tutorial row is already done when it comes to the card.
    float StartingAmount(const GoalInfoData& row) const;

private:
    /// The template can be made into a goal now.
    bool IsBuildable(const GoalCreationData& row) const;
    std::shared_ptr<GoalInstance> CreateRandomGoal(const GoalCreationData& row);
    void DescribePhotoGoal(GoalInfoData& info, int target);
    /// Makes the goal of the description and keeps it in the world.
    std::shared_ptr<GoalInstance> Add(std::shared_ptr<GoalInfoData> info);
    /// An adopted cat of rarity Common to Rare, or null.
    std::shared_ptr<CatInstance> RandomEligibleCat(bool needsTrait) const;
    std::shared_ptr<CatInstance> RandomAdoptedCat() const;
    std::string CatName(const CatInstance& cat) const;
    int Draw(int min, int max) const;
    std::string Reward(const GoalCreationData& row) const;
    /// The localised text of `key`, filled with the arguments.
    std::string Localised(const std::string& key, std::initializer_list<std::string> arguments) const;

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<TimeManager> _timeManager;
    /// Rooms for developers have no maps.
    Inject<MapContextManager> _mapContextManager{IfBound};
    Inject<InventoryManager> _inventoryManager;
};

}  // namespace Purrlane
