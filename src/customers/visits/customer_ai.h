#pragma once

#include <memory>
#include <string>

#include "customers/visits/customer_action.h"
#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "minigames/framework/minigame_type.h"
#include "simulation/ai/ai_base.h"
#include "simulation/cats/cat_trait.h"

namespace Purrlane {

class SnapshotModeUIController;
class CatBehaviour;
class CatManager;
class CatSelectionUIController;
class CollectibleManager;
class CustomerBioPanel;
class CustomerBehaviour;
class CustomerManager;
class DataManager;
class LocalizationManager;
class ResourceManager;
class VIPTraitUnlockFeedback;
class DoorBehaviour;
class FurnitureManager;
class HintsManager;
class InteractionManager;
class InventoryManager;
class ItemSelectionScrollViewManager;
class MenuManager;
class ModalDialogueManager;
class MinigameManager;
class NavigationManager;
class StatisticsManager;
class TutorialUIController;
class ThoughtBubbleManager;
class TimeManager;
class WaitingAreaBounds;
class WorldManager;
class MapContextSwitchableManager;
struct CatInstance;
struct CatInteractionInstance;
struct CustomerInstance;
struct VIPCustomerData;
struct VIPCustomerInstance;

/// The mind of one customer: it walks in, waits for a cat, sits with it, pays and walks out. One action at a time;
/// when unsure it decides again from the record and the session bound to it.
class CustomerAI : public AIBase {
public:
    class Factory : public Object {
    public:
        Owned<CustomerAI> Create() { return _container->New<CustomerAI>(); }

    private:
        Inject<Container> _container;
    };

    static constexpr int SecondsBeforeFinishToDisableMinigames = 10;
    static constexpr float WalkSpeedMin = 1, WalkSpeedMax = 1.4f;
    static constexpr float CarrySpeedMin = 1, CarrySpeedMax = 1.2f;
    static constexpr const char* HeadBoneName = "Head";
    static constexpr const char* RootBoneName = "root";
    static constexpr float DoorOpenSeconds = 0.8f;
    static constexpr float ReactionGraceMilliseconds = 200;
    static constexpr float DragHintSeconds = 10;
    static constexpr float TapHintSecondsForNewPlayers = 3;
    static constexpr float TapHintSeconds = 10;
    /// Below this player level the hints come sooner and the drag hint shows at all.
    static constexpr float NewPlayerLevel = 2.5f;
    static constexpr float WidgetPeekSeconds = 4;

    void Setup(Ref<CustomerBehaviour> behaviour, Ref<IRenderer> renderer);
    /// Once spawned: the countdown, the level and the name tag follow the head and the root.
    void StartWidgetRoutines();
    void Tick(float deltaTime) override;
    void DisplayThoughtBubble() override;
    void BehaviourHasReachedTarget() override;
    /// Always detaches what `Setup` attached, whether or not the body is still linked.
    void Unsubscribe() override;
    void SetMinigamesEnabled(bool enabled) override;
    void Release() override;

    void DetermineNextAction();
    void SetCurrentAction(CustomerAction action);

    // Moves.
    void BeginMoveToPoint(Vec2 point, bool forceMove = false, bool waitForEnd = false,
                          bool faceLeftAtDestination = true);
    void BeginCarryToPoint(Vec2 point, bool forceMove = false);
    void CatActingPlayfulToThisCustomer(bool shouldFaceLeft);

    // The player.
    void HandleBehaviourTap();
    void HandleBackButton();
    void Deselect();
    void SetWaiting();
    void DraggingCatEnteredBoundaries() { _draggingCatInBoundaries = true; }
    void DraggingCatLeftBoundaries() { _draggingCatInBoundaries = false; }

    // Serving. A cat dragged over the customer previews what the visit would pay; a dropped cat that passes
    // `CanStartCatInteraction` starts the visit.
    void DraggingCatOverlappedCustomer(const std::shared_ptr<CatInstance>& cat);
    void DraggingCatLeftCustomer();
    bool CanStartCatInteraction(const std::shared_ptr<CatInstance>& cat) const;
    bool DoesCatMeetsLevelRequirement(const std::shared_ptr<CatInstance>& cat) const;
    void StartCatInteraction(const std::shared_ptr<CatInstance>& cat);
    /// A VIP learns that the player knows one more of its wishes; later discoveries open its bio.
    void UnlockNewCatTrait(CatTrait trait);
    void HandleCustomerBioOpened(Ref<CustomerBioPanel> panel);
    /// Set by the visit as it starts: what the note will pay, and the bonus heart for a matching cat.
    void SetRewardAmount(int baseAmount, int bonusAmount);
    /// Pays the bonus heart and the experience star over the cat's head, once per visit.
    void RunPayBonus(Ref<CatBehaviour> cat);
    /// Leaves the thank-you note; a customer pays once.
    void Pay();
    int CalcualteXPRewardForMatch(const std::shared_ptr<CatInstance>& cat) const;
    /// Called by the minigame scheduler while this customer is a candidate.
    void StartWaitingForMinigame(MinigameType type);
    /// Takes the open minigame offer: a tap on the customer while `CanRunMinigame`.
    void AcceptMinigameOffer();
    /// What the dragged cat's widget promises: the bonus heart of a matching cat is a tenth of the base, rounded up.
    static int PreviewBonusHearts(int baseHearts);
    /// How long a visit with this cat would last, as the dragged cat's widget shows it.
    TimeSpan PreviewSessionLength(const CatInstance& cat) const;

    void MoveInterrupt();
    void AnimatorInterrupt();
    void AIInterrupt() { SetCurrentAction(CustomerAction::Unsure); }
    void FullInterrupt();

    // The decision's predicates.
    bool ShouldEnter() const;
    bool ShouldLeave() const;
    bool ShouldInteractWithCat() const;
    bool ShouldReturnToWaitingArea() const;
    bool ShouldWaitForService() const;
    bool ShouldPay() const;
    bool HasConcludedCatInteraction() const;
    bool ShouldGiveUpWaitingAndLeave() const;
    bool ShouldDisplayLevelRenderer() const;

    // The record's session-time fields, which only travel with the save.
    TimeSpan GetTargetTotalTime() const;
    TimeSpan GetTotalInteractionTime() const;
    TimeSpan GetRemainingTotalInteractionTime() const;
    TimeSpan GetCurrentInteractionTime() const;
    TimeSpan GetRemainingCurrentInteractionTime() const;
    bool HasReachedTotalTimeTarget() const;
    float GetTotalTimeProgress() const;
    bool IsThoughtBubbleActive() const;

    std::shared_ptr<CustomerInstance> Customer() const { return _customer; }
    Ref<CustomerBehaviour> Body() const { return _behaviour; }
    const std::shared_ptr<TaskEntry>& CurrentRunningTask() const { return _currentRunningTask; }

    CustomerAction CurrentAction = CustomerAction::Unsure;
    Vec2 TargetPoint{};
    /// The session bound to this customer, set by the session itself.
    std::shared_ptr<CatInteractionInstance> InteractionInstance;
    /// A minigame is on offer for this customer's session.
    bool CanRunMinigame = false;
    bool RespondingToPlayfulCat = false;
    int InteractionBaseReward = 0;
    int InteractionBonusReward = 0;
    /// Raised as the customer turns for the door.
    Event<> OnCustomerStartLeave;

private:
    void FillThoughtBubble();
    void FollowHeadWithBubble();
    void OpenDoor(bool entering);
    DateTime Now() const;
    float PlayerLevel() const;

    Routine RunWait(float seconds);
    Routine RunWaitForService();
    Routine RunReturnToWaitingArea();
    Routine RunWaitForReward();
    Routine RunEnter();
    Routine RunLeave();
    Routine RespondToPlayfulCat();
    Routine WaitForDestination(bool faceLeftAtDestination);
    std::shared_ptr<VIPCustomerInstance> VIPRecord() const;
    std::shared_ptr<VIPCustomerData> VIPRow() const;
    /// The cat's first trait is among the wishes (and, for a VIP, among those the player has found out).
    bool IsTraitMatch(const CatInstance& cat) const;
    bool WillGiveMatchXP(const CatInstance& cat) const;
    /// Whole seconds, truncated, until the bound visit ends.
    int SecondsToSessionEnd() const;
    Routine RunInteractWithCat();
    Routine RunWaitForMinigame(MinigameType type);
    Routine WaitToOpenBioPanel();
    void StopMinigameOffer();
    /// While the player is new: the drag hint shows over the cat picker opened for this customer, and goes with it.
    void UpdateDragHint(bool isTarget);
    /// Leaves the minigames' lists and withdraws an open offer, with its waiting flag and guidance.
    void EndMinigameOffer();

    Inject<CustomerManager> _customerManager;
    Inject<ThoughtBubbleManager> _thoughtBubbleManager;
    Inject<InteractionManager> _interactionManager;
    Inject<NavigationManager> _navigationManager;
    Inject<TimeManager> _timeManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<WorldManager> _worldManager;
    Inject<FurnitureManager> _furnitureManager{IfBound};
    /// Rooms for developers have no snapshot mode.
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager{IfBound};
    /// Rooms for developers have no cat picker.
    Inject<CatSelectionUIController> _catSelectionUIController{IfBound};
    Inject<MenuManager> _menuManager{IfBound};
    Inject<StatisticsManager> _statisticsManager{IfBound};
    /// The goal on the tutorial card, which the tap's mark carries; rooms for developers have none.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
    Inject<WaitingAreaBounds> _waitingAreaBounds;
    Inject<DoorBehaviour> _door{IfBound};
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    Inject<CatManager> _catManager;
    Inject<CollectibleManager> _collectibleManager;
    Inject<DataManager> _dataManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ResourceManager> _resourceManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<VIPTraitUnlockFeedback> _vipTraitUnlockFeedback{IfBound};
    Inject<HintsManager> _hintsManager{IfBound};
    /// Rooms for developers have no minigames.
    Inject<MinigameManager> _minigameManager{IfBound};

    Ref<CustomerBehaviour> _behaviour;
    std::shared_ptr<CustomerInstance> _customer;
    std::shared_ptr<TaskEntry> _currentRunningTask;
    std::shared_ptr<TaskEntry> _destinationTask;
    DateTime _lastOverlapReaction;
    bool _draggingCatInBoundaries = false;
    std::shared_ptr<CatInstance> _lastCatDraggedOver;
    MinigameType _pendingMinigame{};
    std::shared_ptr<TaskEntry> _minigameTask;
    bool _subscribed = false;
};

}  // namespace Purrlane
