#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/routine.h"
#include "foundation/lib/prelude.h"
#include "shell/app/item_instance.h"
#include "shell/app/item_instance_provider.h"
#include "simulation/sessions/cat_interaction_state.h"

namespace Engine {
class Node;
}

namespace Purrlane {

class CatAI;
class CatAnimator;
class CatBehaviour;
class CustomerAI;
class CustomerAnimator;
class CustomerBehaviour;
class CustomerManager;
class DataManager;
class FurnitureInteraction;
class FurnitureManager;
class InteractionManager;
class ItemSelectionScrollViewManager;
class MapBoundsManager;
class MapContextManager;
class NavigationManager;
class TimeManager;
struct CatInstance;
struct CustomerInstance;

/// One animation pair: the customer's animation, then the cat's. Empty when a state offers none.
using AnimationPair = std::vector<std::string>;
/// Customer animation -> the cat animations that may go with it, in the order listed.
using AnimationTable = OrderedMap<std::string, std::vector<std::string>>;

/// A customer's timed interaction. It has no ids of its own: it is known by its customer.
struct InteractionInstance : ItemInstance {
    /// The customer's `InstanceID`.
    std::string CustomerID;
    /// "Should" asks the run loop to stop; "has" and "is" say that it has, and has cleaned up.
    bool InteractionHasConcluded = false;
    bool InteractionShouldConclude = false;
    bool InteractionIsSuspended = false;
    bool InteractionShouldSuspend = false;
    DateTime InteractionStartTime;
    DateTime SuspendStartTime;
    DateTime ResumeTime;
    /// Added to the end of the session.
    TimeSpan InteractionSuspendDuration;

    /// Binds the customer side: stores the collaborators, takes the customer's id, and points the customer's mind at
    /// this record.
    void SetManagersAndObjects(std::shared_ptr<CustomerInstance> customerInstance,
                               Ref<InteractionManager> interactionManager, Ref<NavigationManager> navigationManager,
                               Ref<TimeManager> timeManager, Ref<FurnitureManager> furnitureManager,
                               Ref<DataManager> dataManager, Ref<MapBoundsManager> mapBoundsManager,
                               Ref<MapContextManager> mapContextManager);

    void SuspendInteraction() { InteractionShouldSuspend = true; }

    Vec2 GetInteractionLocation() const;
    Ref<Node> GetCustomerTransform() const;
    const std::shared_ptr<CustomerInstance>& GetCustomerInstance() const { return _customerInstance; }

    void Fields(Archive& archive) override;

protected:
    std::shared_ptr<CustomerInstance> _customerInstance;
    Ref<CustomerAnimator> _customerAnimator;
    Ref<CustomerBehaviour> _customerBehaviour;
    Ref<CustomerAI> _customerAI;
    Ref<InteractionManager> _interactionManager;
    Ref<NavigationManager> _navigationManager;
    Ref<TimeManager> _timeManager;
    Ref<FurnitureManager> _furnitureManager;
    Ref<DataManager> _dataManager;
    Ref<MapBoundsManager> _mapBoundsManager;
    Ref<MapContextManager> _mapContextManager;
};

/// The session of one cat with one customer: its saved record, and the loop that plays their animation pairs until
/// the time is up. The loop and its helpers run as tasks of the two minds and hold the record alive while they run.
struct CatInteractionInstance : InteractionInstance {
    static constexpr float P_MOVE = 0.05f;
    static constexpr float P_STANDING_PICKUP = 0.5f;
    static constexpr float P_FLOOR_TRANSITION = 0.4f;
    static constexpr float P_PUT_DOWN = 0.05f;
    static constexpr float P_HOLD_TICK = 0.15f;
    static constexpr float P_GET_UP = 0.05f;
    static constexpr float P_FLOOR_TICK = 0.15f;
    static constexpr float P_REPEAT_ANIMATION = 0.5f;
    static constexpr float P_STOP_PATTING = 0.2f;
    static constexpr float P_INTERACT_WITH_FURNITURE = 0.5f;
    static constexpr float P_ACT_SNOBBY = 0.2f;
    static constexpr float DefaultFallAsleepChance = 0.9f;
    static constexpr float DefaultAttachmentDelay = 0.2f;
    static constexpr int SleepPairs = 5;
    /// How far in front of its seat a seated customer is drawn.
    static constexpr int SeatedInFrontOfSeat = 1;
    static inline const std::string CatBoneName = "Cat_Bone";

    /// The cat's `ItemID`.
    std::string CatID;
    DateTime AnimationPairStartTime;
    /// Not saved, so a restored session finds its current pair finished.
    DateTime AnimationPairFinishTime;
    /// The length without suspensions.
    TimeSpan SessionTime;
    /// The customer's animations, oldest first. Saving drops all but the last.
    std::vector<std::string> AnimationHistory;
    bool HasDoneMatchAnimation = false;
    int InteractionBaseReward = 0;
    int InteractionBonusReward = 0;

    /// Chance per pair to fall asleep, set by the cat's first trait.
    float P_FALL_ASLEEP = DefaultFallAsleepChance;

    /// The empty record that the save reader fills; bound later by the two `SetManagersAndObjects`.
    CatInteractionInstance() = default;

    /// A new session, started now, bound to both minds.
    static std::shared_ptr<CatInteractionInstance> Create(
        Ref<InteractionManager> interactionManager, Ref<NavigationManager> navigationManager,
        Ref<TimeManager> timeManager, Ref<FurnitureManager> furnitureManager, Ref<DataManager> dataManager,
        std::shared_ptr<CustomerInstance> customer, Ref<ItemSelectionScrollViewManager> scrollViewManager,
        Ref<CustomerManager> customerManager, std::shared_ptr<CatInstance> cat, Ref<MapBoundsManager> mapBoundsManager,
        Ref<MapContextManager> mapContextManager);

    using InteractionInstance::SetManagersAndObjects;
    /// Binds the cat side and works out the session's length afresh (so a restored session follows the cat's
    /// current level).
    void SetManagersAndObjects(std::shared_ptr<CustomerInstance> customerInstance,
                               std::shared_ptr<CatInstance> catInstance,
                               Ref<ItemSelectionScrollViewManager> scrollViewManager,
                               Ref<CustomerManager> customerManager);
    void SetupPersonalitySpecifics();

    /// Negative once the end has passed.
    TimeSpan GetTimeLeftInInteraction() const;
    void CheckShouldStopInteraction();
    bool InteractionAlmostEnded() const;
    /// Adds the suspension to the end and starts the loop again on the customer's mind.
    void ResumeInteraction();
    /// Hands the cat back to its own routines and both animators back to their own sorting.
    void RevertBehaviourStatus();

    // The run loop.
    /// Starts `RunInteraction` as a task of the customer's mind.
    void StartRunLoop();
    Routine RunInteraction();
    Routine CleanupInteraction();
    AnimationPair ChooseNewAnimationPair();
    float BeginNewAnimationPair(const AnimationPair& pair);
    void SetInteractionState(CatInteractionState state);
    CatInteractionState InteractionState() const { return _interactionState; }
    bool FindInAnimationHistory(const std::string& animation, int lookbackCount) const;
    bool OtherInteractionIsInState(CatInteractionState state) const;

    // Staging: where the cat stands, how the pair walks, and how the two are layered.
    Routine RepositionCat(AnimationPair animationPair);
    Routine RunMoveLogic();
    void UpdateCustomerFacing();
    void SetCatRelativePosition(Vec2 offset);
    void LockRendererSortingOrders();
    void LockRendererSortingOrders(const std::string& catAnimation);
    void UnlockRendererSortingOrders();
    void SetCatRenderersRelativeToBaseRenderer(int LEarOffset, int headOffset);
    void SetCustomerRenderersRelativeToBaseRenderer(int backOffset, int LArmOffset, int RArmOffset);

    /// Gives the seat back to the café, for a session that ends, moves off it or is destroyed.
    void FreeTargetSeat();
    const Ref<FurnitureInteraction>& TargetFurnitureInteraction() const { return _targetFurnitureInteraction; }
    const std::shared_ptr<CatInstance>& GetCatInstance() const { return _catInstance; }

    void Fields(Archive& archive) override;
    void OnBeforeSerialize() override;

private:
    std::shared_ptr<CatInteractionInstance> Self();
    TimeSpan DecideSessionTime() const;
    /// Both bodies are still in the world.
    bool IsBound() const;
    bool ShouldStop() const { return InteractionShouldConclude || InteractionShouldSuspend; }
    DateTime Now() const;
    void SetupInteraction();
    void PlayMatchPair(bool traitMatch);
    void ChooseForInitial();
    void ChooseForDefault();
    void ChooseForPatting();
    void ChooseForStandingHold();
    void ChooseForFloor();
    void ChooseForChair();
    void ChooseForSleep();
    void CheckStillBySeat();
    void DrawInFrontOfSeatWhileOnIt(bool carrying);

    std::shared_ptr<CatInstance> _catInstance;
    Ref<CatAnimator> _catAnimator;
    Ref<CatBehaviour> _catBehaviour;
    Ref<CatAI> _catAI;
    Ref<ItemSelectionScrollViewManager> _scrollViewManager;
    Ref<CustomerManager> _customerManager;
    CatInteractionState _interactionState = CatInteractionState::Initial;
    int sleepLoopCount = 0;
    bool _waitForCatToReposition = false;
    bool _customerFacesLeft = false;
    std::string _attachingBone;
    /// The pair table chosen for the next pair.
    const AnimationTable* _animationDict = nullptr;
    float _attachmentDelay = DefaultAttachmentDelay;
    Ref<FurnitureInteraction> _targetFurnitureInteraction;
};

using CatInteractionsProvider = ItemInstanceProvider<CatInteractionInstance>;

}  // namespace Purrlane
