#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/ordered_map.h"
#include "foundation/lib/prelude.h"
#include "simulation/cats/cat_trait.h"
#include "simulation/sessions/cat_interaction_instance.h"
#include "simulation/sessions/cat_interaction_state.h"

namespace Purrlane {

class AudioManager;
class CatManager;
class CollectibleManager;
class CustomerManager;
class DataManager;
class FurnitureManager;
class ItemSelectionScrollViewManager;
class MapBoundsManager;
class MapContextManager;
class NavigationManager;
class StatisticsManager;
class TimeManager;
class WorldManager;
struct CatInfoData;
struct CatInstance;
struct CatSessionData;
struct CustomerInstance;

/// The one service for cat–customer sessions. It starts a session when a customer takes a dropped cat, restores the
/// saved ones at start-up, destroys a session when its customer leaves, decides whether the cat is what the customer
/// wished for and what the visit pays, and holds what running sessions share: the animation pair tables, and the state
/// each one is in, so that two customers do not do the same thing at once.
class InteractionManager : public Object, public ITickable {
public:
    /// The cat AI decides nothing until the saved sessions are back.
    bool InteractionsLoaded = false;

    /// Customer animations during which the customer does not hold the cat.
    static inline const std::vector<std::string> CatIsFreeAnimations{"Chair_Sit_Look_Down"};

    static const AnimationTable ChairSitAnimationPairs;
    static const AnimationTable DefaultToChairTransitionAnimationPairs;
    static const AnimationTable PattingAnimationPairs;
    static const AnimationTable PattingPreAnimationPairs;
    static const AnimationTable PattingPostAnimationPairs;
    static const AnimationTable PickUpAnimationPairs;
    static const AnimationTable PutDownAnimationPairs;
    static const AnimationTable HeldAnimationPairs;
    static const AnimationTable HeldDefaultAnimation;
    static const AnimationTable HoldSleepAnimationPairs;
    static const AnimationTable FloorPickUpAnimationPairs;
    static const AnimationTable FloorHoldAnimationPairs;
    static const AnimationTable FloorTickAnimationPairs;
    static const AnimationTable FloorPutDownAnimationPairs;
    static const AnimationTable FloorSleepAnimationPairs;
    static const AnimationTable ChairAnimationPairs;
    static const AnimationTable ChairTickAnimationPairs;
    static const AnimationTable ChairSleepAnimationPairs;
    static const AnimationTable ChairPutDownAnimationPairs;
    static const AnimationTable PerfectMatchAnimationPairsFemale;
    static const AnimationTable PerfectMatchAnimationPairsMale;
    static const AnimationTable NormalMatchAnimationPairs;
    static const AnimationTable SnobbyAnimationPairs;

    /// Returns the customer's session when it has one already; otherwise starts one, saves it, and sounds the match.
    std::shared_ptr<CatInteractionInstance> CreateNewCatInteraction(const std::shared_ptr<CustomerInstance>& customer,
                                                                    const std::shared_ptr<CatInstance>& cat);
    void DestroyCatInteractionInstance(const std::shared_ptr<CatInteractionInstance>& interaction);
    /// Brings back the saved sessions whose customer and cat are still there, and drops the others.
    void InitializeLoadedCatInteractionInstances();

    void InteractionEnteredState(const std::shared_ptr<InteractionInstance>& interaction, CatInteractionState state);
    void InteractionLeftStates(const std::shared_ptr<InteractionInstance>& interaction);
    bool OtherInteractionIsInState(const std::shared_ptr<InteractionInstance>& interaction,
                                   CatInteractionState state) const;
    /// Some registered session's latest customer animation is this one.
    bool AnimationIsPlaying(const std::string& animation) const;
    bool IsRegistered(const std::shared_ptr<InteractionInstance>& interaction) const;

    /// Shown as a VIP: any wished trait; otherwise only the first.
    bool DetermineTraitMatch(const CustomerInstance& customer, const CatInfoData& catData) const;
    int GetBaseRewardForInteraction(const CustomerInstance& customer, const CatInstance& cat) const;
    int GetBonusRewardForInteraction(const CustomerInstance& customer, const CatInstance& cat) const;
    int GetFinalBaseRewardForInteraction(const CustomerInstance& customer, const CatInstance& cat) const;
    int GetFinalBonusRewardForInteraction(const CustomerInstance& customer, const CatInstance& cat) const;

    void SetCatInteractionsActive(bool active);
    void SuspendAllCatInteractions() { SetCatInteractionsActive(false); }
    void ResumeAllCatInteractions() { SetCatInteractionsActive(true); }

    void Tick() override {}

private:
    friend struct CatInteractionInstance;

    std::shared_ptr<CatSessionData> SessionRow(int level) const;
    static bool HasTrait(const std::vector<CatTrait>& traits, const CatInfoData& catData);

    Inject<WorldManager> _worldManager;
    Inject<StatisticsManager> _statsManager;
    Inject<AudioManager> _audioManager;
    Inject<ItemSelectionScrollViewManager> _scrollView;
    Inject<DataManager> _dataManager;
    Inject<TimeManager> _timeManager;
    Inject<FurnitureManager> _furnitureManager;
    Inject<CustomerManager> _customerManager;
    Inject<CatManager> _catManager;
    Inject<CollectibleManager> _collectibleManager;
    Inject<MapBoundsManager> _mapBoundsManager;
    Inject<NavigationManager> _navigationManager;
    Inject<MapContextManager> _mapContextManager;

    OrderedMap<std::shared_ptr<InteractionInstance>, CatInteractionState> InteractionStates;
};

}  // namespace Purrlane
