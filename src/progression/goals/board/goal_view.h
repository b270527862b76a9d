#pragma once

#include <array>

#include "engine/core/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "progression/goals/board/goal_card_base.h"
#include "shell/app/startable_manager.h"

namespace Purrlane {

class CollectibleManager;
class GoalManager;
class ItemManager;
class ResourceManager;
class StartableManager;
class TimeManager;

/// The Goals tab of the hub: a card for each of the day's three goals, the bar that fills as they are collected with
/// its own reward, and the time left until new goals come at local midnight. While the tutorial runs it shows a note.
class GoalView : public Component, public IGameTickable {
public:
    static constexpr int SlotCount = 3;
    static constexpr float AllCompleteTarget = 3;

    void Actions(ActionList& actions) override;
    void Tick() override;
    void SetGoalViewActive(bool active);
    void CollectAllGoalsComplete();
    void FillAllSlots();
    void UpdateCards();
    void RefreshAllGoalsCompleteUI();

    /// The words of the countdown from that local time to the next midnight.
    static std::string TimeUntilReset(DateTime localNow);

    Ref<GoalCardBase> CardAt(int slot) const { return _goalCards[slot]; }
    bool IsAllCompleteCollectable() const;

protected:
    void OnInjected() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void FindReferences();
    void FitCardToSlot(Node& card) const;

    std::array<Ref<GoalCardBase>, SlotCount> _goalCards;
    Ref<Node> _cardHolder;
    Ref<Node> _resetHolder;
    Ref<Text> _resetText;
    Ref<Node> _tutorialNote;
    Ref<Node> _allGoalsComplete;
    Ref<Image> _allRewardIcon;
    Ref<Text> _allDescriptionText;
    Ref<Text> _allRewardNumberText;
    Ref<Image> _allBarFill;
    Ref<Image> _allBarFull;
    Ref<Text> _allAmountCompletedText;
    Ref<Node> _allCollectButtonHolder;
    bool _hasReferences = false;
    bool _isTicking = false;

    Inject<GoalCardBase::Factory> _cardFactory;
    Inject<GoalManager> _goalManager;
    Inject<TimeManager> _timeManager;
    Inject<StartableManager> _startableManager;
    Inject<ItemManager> _itemManager;
    Inject<ResourceManager> _resourceManager;
    Inject<CollectibleManager> _collectibleManager;
};

}  // namespace Purrlane
