/*
 * Ties a cat and a customer to their session record, keeps the session's clock and lists what is
 * saved. Binding has two steps: the customer side stores the managers and points the customer's
 * mind at the record, then the cat side works out the length, which needs the interaction manager
 * from the first step. The time left is worked out on each call from the start, the length and the
 * suspension, and running out of time sets a flag for the run loop instead of stopping it
 * directly. Resuming starts that loop again as a task of the customer's mind.
 */
#include "simulation/sessions/cat_interaction_instance.h"

#include <array>

#include "customers/body/customer_animator.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_session_data.h"
#include "simulation/sessions/interaction_manager.h"

namespace Purrlane {

namespace {

constexpr double AlmostEndedSeconds = 5;
/// A returning VIP, or one who has begun to open up, stays two hours.
constexpr TimeSpan FriendlyVIPSessionTime{120 * TimeSpan::TicksPerMinute};

/// How likely a cat of each first trait is to nod off in someone's arms, in trait order.
constexpr std::array<float, 13> FallAsleepChances{0.2f,  0.2f, 0.35f, 0.2f,  0.5f, 0.5f, 0.3f,
                                                  0.25f, 0.2f, 0.1f,  0.25f, 0.6f, 0.35f};

}  // namespace

// Can be called for a customer without a body: the managers and the id are stored all the same,
// and the links to mind and animator are left out.
void InteractionInstance::SetManagersAndObjects(std::shared_ptr<CustomerInstance> customerInstance,
                                                Ref<InteractionManager> interactionManager,
                                                Ref<NavigationManager> navigationManager, Ref<TimeManager> timeManager,
                                                Ref<FurnitureManager> furnitureManager, Ref<DataManager> dataManager,
                                                Ref<MapBoundsManager> mapBoundsManager,
                                                Ref<MapContextManager> mapContextManager) {
    _customerInstance = std::move(customerInstance);
    _interactionManager = interactionManager;
    _navigationManager = navigationManager;
    _timeManager = timeManager;
    _furnitureManager = furnitureManager;
    _dataManager = dataManager;
    _mapBoundsManager = mapBoundsManager;
    _mapContextManager = mapContextManager;
    CustomerID = _customerInstance->InstanceID;
    _customerBehaviour = _customerInstance->Behaviour.As<CustomerBehaviour>();
    _customerAI = _customerBehaviour ? _customerBehaviour->CustomerMind() : Ref<CustomerAI>();
    if (!_customerAI) return;
    // The cast is unchecked, so the record bound here has to be a `CatInteractionInstance`. It
    // must also already be owned by a `shared_ptr`, or `shared_from_this` throws.
    _customerAI->InteractionInstance = std::static_pointer_cast<CatInteractionInstance>(shared_from_this());
    _customerAnimator = _customerAI->Animator.As<CustomerAnimator>();
}

// Without a body this gives a default point, which a caller cannot tell from a real position
// there; `GetCustomerTransform` returns null in that case.
Vec2 InteractionInstance::GetInteractionLocation() const {
    return _customerBehaviour ? _customerBehaviour->GetNode().Position() : Vec2{};
}

Ref<Node> InteractionInstance::GetCustomerTransform() const {
    return _customerBehaviour ? Ref<Node>(&_customerBehaviour->GetNode()) : Ref<Node>();
}

void InteractionInstance::Fields(Archive& archive) {
    ItemInstance::Fields(archive);
    archive("CustomerID", CustomerID);
    archive("InteractionHasConcluded", InteractionHasConcluded);
    archive("InteractionShouldConclude", InteractionShouldConclude);
    archive("InteractionIsSuspended", InteractionIsSuspended);
    archive("InteractionShouldSuspend", InteractionShouldSuspend);
    archive("InteractionStartTimeProxy", InteractionStartTime);
    archive("SuspendStartTimeProxy", SuspendStartTime);
    archive("ResumeTimeProxy", ResumeTime);
    archive("InteractionSuspendDurationProxy", InteractionSuspendDuration);
}

std::shared_ptr<CatInteractionInstance> CatInteractionInstance::Create(
    Ref<InteractionManager> interactionManager, Ref<NavigationManager> navigationManager, Ref<TimeManager> timeManager,
    Ref<FurnitureManager> furnitureManager, Ref<DataManager> dataManager, std::shared_ptr<CustomerInstance> customer,
    Ref<ItemSelectionScrollViewManager> scrollViewManager, Ref<CustomerManager> customerManager,
    std::shared_ptr<CatInstance> cat, Ref<MapBoundsManager> mapBoundsManager,
    Ref<MapContextManager> mapContextManager) {
    auto session = std::make_shared<CatInteractionInstance>();
    // The customer side goes first because the cat side reads the interaction manager to find the
    // length. The customer is passed by copy here, since it is needed again and moved in the
    // second call.
    session->InteractionInstance::SetManagersAndObjects(customer, interactionManager, navigationManager, timeManager,
                                                        furnitureManager, dataManager, mapBoundsManager,
                                                        mapContextManager);
    session->InteractionHasConcluded = false;
    session->InteractionStartTime = timeManager->GetTime();
    session->SetManagersAndObjects(std::move(customer), std::move(cat), scrollViewManager, customerManager);
    return session;
}

void CatInteractionInstance::SetManagersAndObjects(std::shared_ptr<CustomerInstance> customerInstance,
                                                   std::shared_ptr<CatInstance> catInstance,
                                                   Ref<ItemSelectionScrollViewManager> scrollViewManager,
                                                   Ref<CustomerManager> customerManager) {
    _customerInstance = std::move(customerInstance);
    _catInstance = std::move(catInstance);
    _scrollViewManager = scrollViewManager;
    _customerManager = customerManager;
    CatID = _catInstance->ItemID;
    // Needs the customer and the cat stored above. A restored session gets its length again here,
    // in place of the saved one.
    SessionTime = DecideSessionTime();
    _catBehaviour = _catInstance->Behaviour.As<CatBehaviour>();
    _catAI = _catBehaviour ? _catBehaviour->CatMind() : Ref<CatAI>();
    // A cat without a body still gets its length and its chance of falling asleep; what is left
    // out is the link from its mind and its animator.
    if (_catAI) {
        _catAI->InteractionInstance = Self();
        _catAnimator = _catAI->Animator.As<CatAnimator>();
    }
    SetupPersonalitySpecifics();
}

// A VIP who passes the test gets the fixed time. For others the level picks a row and the cat's
// rarity picks the time in that row.
TimeSpan CatInteractionInstance::DecideSessionTime() const {
    const auto* vip = dynamic_cast<const VIPCustomerInstance*>(_customerInstance.get());
    if (vip && (vip->NoParagraphsUnlocked > 1 || vip->HasDoneFirstSession)) return FriendlyVIPSessionTime;
    // A customer who wants one particular cat, or is picky, is timed by the cat's own level,
    // others by the level they asked for. If an ordinary customer wants level 5 and is given a cat
    // of level 8, the row for 5 is used.
    const bool followsCat = _customerInstance->DesiresSpecificCat() || _customerInstance->IsPicky;
    const int level = followsCat ? _catInstance->Level : _customerInstance->DesiredLevel;
    const auto row = _interactionManager ? _interactionManager->SessionRow(level) : nullptr;
    const auto cat = _catInstance->DataAs<CatInfoData>();
    // No row for the level ends the session on its first pass, as a rarity without a column does.
    return row && cat ? row->GetSessionTimeForRarity(cat->Rarity) : TimeSpan();
}

void CatInteractionInstance::SetupPersonalitySpecifics() {
    const auto cat = _catInstance ? _catInstance->DataAs<CatInfoData>() : nullptr;
    if (!cat || cat->Traits.empty()) return;
    const auto trait = static_cast<std::size_t>(cat->Traits.front());
    // The trait's number is the index into the table, so trait 4 gives 0.5 and trait 11 gives 0.6.
    // A cat without traits, or with a number past the end of the table, leaves the chance as it
    // was.
    if (trait < FallAsleepChances.size()) P_FALL_ASLEEP = FallAsleepChances[trait];
}

// A session begun at 12:00 with a length of 30 minutes and a suspension of 5 ends at 12:35, so at
// 12:20 there are 15 minutes left.
TimeSpan CatInteractionInstance::GetTimeLeftInInteraction() const {
    return InteractionStartTime + SessionTime + InteractionSuspendDuration - TimeManager::Instance->GetTime();
}

// Exactly zero counts as over. The flag is raised here and not lowered again when time remains.
void CatInteractionInstance::CheckShouldStopInteraction() {
    if (GetTimeLeftInInteraction() <= TimeSpan()) InteractionShouldConclude = true;
}

// Stays true after the end has passed, because the time left is then negative.
bool CatInteractionInstance::InteractionAlmostEnded() const {
    return GetTimeLeftInInteraction().TotalSeconds() <= AlmostEndedSeconds;
}

void CatInteractionInstance::ResumeInteraction() {
    const DateTime now = TimeManager::Instance->GetTime();
    ResumeTime = now;
    InteractionIsSuspended = false;
    // `ShouldStop` reads this flag, so it has to be cleared before the loop is started below.
    InteractionShouldSuspend = false;
    InteractionSuspendDuration = now - SuspendStartTime;
    // Without a customer's mind the flags and times are still updated, but no loop is started.
    if (!_customerAI) return;
    _customerAI->InteractionInstance = Self();
    _customerAI->RunTask(RunInteraction());
}

// Each body and animator is tested by itself, so what remains is still released when the other has
// gone.
void CatInteractionInstance::RevertBehaviourStatus() {
    if (_catBehaviour) {
        _catBehaviour->EndInteraction();
        _catBehaviour->UnlockBoneAttachment();
    }
    if (_catAnimator) _catAnimator->ResumeTickRoutine();
    if (_customerAnimator) _customerAnimator->ResumeTickRoutine();
    UnlockRendererSortingOrders();
}

std::shared_ptr<CatInteractionInstance> CatInteractionInstance::Self() {
    return std::static_pointer_cast<CatInteractionInstance>(shared_from_this());
}

void CatInteractionInstance::Fields(Archive& archive) {
    InteractionInstance::Fields(archive);
    archive("CatID", CatID);
    archive("AnimationPairStartTimeProxy", AnimationPairStartTime);
    archive("SessionTimeProxy", SessionTime);
    archive("AnimationHistory", AnimationHistory);
    archive("HasDoneMatchAnimation", HasDoneMatchAnimation);
    archive("InteractionBaseReward", InteractionBaseReward);
    archive("InteractionBonusReward", InteractionBonusReward);
}

void CatInteractionInstance::OnBeforeSerialize() {
    InteractionInstance::OnBeforeSerialize();
    // With a, b and c in the history, c is kept. The test for an empty history matters because
    // stepping back from the end of an empty vector is undefined.
    if (!AnimationHistory.empty()) AnimationHistory.erase(AnimationHistory.begin(), AnimationHistory.end() - 1);
}

}  // namespace Purrlane
