#pragma once

#include <memory>
#include <optional>

#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "progression/goals/goal_type.h"
#include "shell/economy/item_info_instance.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class GoalHelpButton;
class CollectibleManager;
class GoalCollectButton;
class GoalManager;
class ItemManager;
class ResourceManager;
struct GoalInstance;

/// Pays a goal's reward code from the board: currencies fly from the reward's icon to their counters, other items are
/// granted at once; then the icon fades.
class GoalRewardPayer {
public:
    static constexpr float CollectedIconAlpha = 0.2f;

    static void Pay(const std::string& rewardType, const Ref<Image>& rewardIcon, ItemManager& items,
                    CollectibleManager& collectibles);
    static bool FliesAsCollectible(const ItemInfoInstance& item);
};

/// The look of a goal's progress, worked out once for the card and for the all-complete bar.
struct GoalProgressView {
    float Shown = 0;
    float Fill = 0;
    bool Reached = false;

    static GoalProgressView Of(float current, float target);
};

/// One daily goal on the board: what to do, a bar with the count, the reward, and a collect button once it is done.
class GoalCardBase : public UIBehaviour {
public:
    class Factory;

    void SetGoal(std::shared_ptr<GoalInstance> goal) { _goalInstance = std::move(goal); }
    const std::shared_ptr<GoalInstance>& Goal() const { return _goalInstance; }
    /// Looks up the card's parts the first time it is active.
    virtual void GetFields();
    void UpdateFields();
    /// Collects the goal through the manager and pays what it gives.
    void GiveReward();

    /// The help page of a goal: the stations' page for the cats' energy and hearts at stations.
    static GoalType HelpTypeOf(const GoalInstance& goal);
    bool IsCollectable() const;

protected:
    void Awake() override;
    void FillFields();

    Ref<Image> _rewardIcon;
    Ref<Text> _rewardNumberText;
    Ref<Text> _descriptionText;
    Ref<Node> _collectButtonHolder;
    Ref<GoalCollectButton> _collectButton;
    Ref<Node> _barHolder;
    Ref<Text> _amountCompletedText;
    Ref<Image> _barFill;
    Ref<Image> _barFull;
    Ref<Node> _barGlow;
    /// The card's "HelpIcon", given HelpTypeOf(goal) on every update.
    Ref<GoalHelpButton> _helpIcon;

    Inject<ResourceManager> _resourceManager;
    Inject<GoalManager> _goalManager;
    Inject<CollectibleManager> _collectibleManager;
    Inject<ItemManager> _itemManager;

private:
    std::shared_ptr<GoalInstance> _goalInstance;
    bool _hasFields = false;
};

/// A card for assigning goals; it looks like any other.
class GoalCardAssign : public GoalCardBase {};

class GoalCardBase::Factory : public Engine::Factory<GoalCardBase> {
public:
    using Engine::Factory<GoalCardBase>::Factory;
    Ref<GoalCardBase> Create(std::shared_ptr<GoalInstance> goal, Ref<Node> parent);
};

/// The collect button of a goal card.
class GoalCollectButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void CollectReward();

protected:
    void Awake() override;

private:
    Ref<GoalCardBase> _goalCardBase;
};

}  // namespace Purrlane
