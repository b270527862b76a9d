#pragma once

#include <memory>
#include <string>

#include "engine/core/container.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class MinigameManager;
class AudioManager;
class CollectibleManager;
class GoalManager;
class GoalHelpButton;
class HUDUIController;
class InventoryManager;
class ItemManager;
class ItemSelectionScrollViewManager;
class LocalizedText;
class MenuManager;
class ModalDialogueController;
class ResourceManager;
class SoftGuidanceHint;
class StatisticsManager;
class TutorialUIController;
class WorldManager;
struct GoalInstance;

/// The small card at the foot of the café that shows the one tutorial goal in hand: what to do, how far the player
/// has got, what it pays and a help icon. It fills its bar as the goal moves on, pays a finished goal with flying
/// rewards (keeping it in the save until it is paid), nudges a player who seems stuck, and slides aside while a
/// menu is open.
class TutorialUIContainer : public UIBehaviour {
public:
    static constexpr float OnScreenPosition = 115;
    static constexpr float OffScreenPosition = -250;
    /// Idle seconds without progress before the help icon starts to pulse.
    static constexpr float SHOW_GUIDANCE_COOLDOWN = 15.0f;
    /// The help page that opens by itself waits until the screen has gone untouched this long.
    static constexpr float ForcedHelpTouchGrace = 1.0f;
    /// The width of the layout that the card was drawn for.
    static constexpr float ReferenceWidth = 720;

    void ShowMenu() override;

    /// Stores the goal that the card shows, and points out the HUD parts that some goals are about.
    void SetGoalInstance(std::shared_ptr<GoalInstance> goal);
    std::shared_ptr<GoalInstance> GetCurrentGoalInstance() const { return _goalInstance; }

    /// Progress on a goal: the bar fills, or the finished goal is paid and the next one comes in.
    void PlayFeedback(std::shared_ptr<GoalInstance> goal);
    void RefreshContents();
    void FindAllReferences();
    void HideWhileMenuUp(bool show);
    /// A screen that opens over the card of its own accord, such as the hub with a new story, sends it away for as
    /// long as it is up: nothing brings the card back before that screen is gone.
    void StepAsideFor(bool aside);
    /// Pays, once a run, the finished goals whose reward the last run did not get to pay.
    void PayUnclaimedRewards();
    /// The slide-out that closes the tutorial, started by the controller's `HideMenu`.
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;

    /// The scale that the card takes each time it slides in: the parent's width over 720, at most 1.
    float TutorialScale() const { return _tutorialScale; }
    /// Seconds the card has stood idle with nothing in front of it.
    float IdleTime() const { return _timeTutorialMenuUp; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FillAllSlots();
    Routine PopOutThenIn();
    Routine RunUpdated(std::shared_ptr<GoalInstance> goal);
    Routine RunComplete(std::shared_ptr<GoalInstance> goal);
    Routine WaitForWindowsClose();
    Routine WaitToShowGuidance(float amountAtStart);
    void TriggerWaitToShowGuidance();
    void StopGuidance();
    void TriggerReward(std::shared_ptr<GoalInstance> goal);
    void CheckRewardToGivePlayer(const std::string& rewardCode);
    bool NothingInFront() const;
    void CheckForcedHelp();
    void SlideTo(float y, float travelTime);

    std::shared_ptr<GoalInstance> _goalInstance;
    float _tutorialScale = 1;
    float _timeTutorialMenuUp = 0;
    RoutineHandle _guidanceRoutine;
    bool _referencesFound = false;
    bool _unclaimedRewardsPaid = false;
    /// Screens that have sent the card aside with `StepAsideFor` and are still up.
    int _screensInFront = 0;
    float _secondsSinceTouch = ForcedHelpTouchGrace;

    Ref<LocalizedText> _description;
    Ref<Image> _barFill;
    Ref<Image> _barFull;
    Ref<Text> _barText;
    Ref<Text> _rewardNumber;
    Ref<Image> _rewardIcon;
    Ref<GoalHelpButton> _helpIcon;
    Ref<SoftGuidanceHint> _tutorialHint;

    // Injected in this order.
    Inject<CollectibleManager> _collectibleManager;
    Inject<AudioManager> _audioManager;
    Inject<GoalManager> _goalManager;
    Inject<TutorialUIController> _tutorialUIController;
    Inject<ResourceManager> _resourceManager;
    Inject<MenuManager> _menuManager;
    Inject<ItemManager> _itemManager;
    Inject<WorldManager> _worldManager;
    Inject<HUDUIController> _hudUIController;
    Inject<InventoryManager> _inventoryManager;
    Inject<ModalDialogueController> _modalDialogueController;
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
    /// No idle time is counted while a minigame runs.
    Inject<MinigameManager> _minigameManager{IfBound};
    Inject<StatisticsManager> _statisticsManager;
};

}  // namespace Purrlane
