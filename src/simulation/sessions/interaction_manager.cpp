/*
 * Runs the shared side of the sessions: starts, restores and ends them, judges the trait match and
 * works out the hearts. The world manager holds the list of sessions, while InteractionStates
 * records the state each registered session last entered, so ending a session has to clear both.
 * Rewards build up in layers: SessionRow finds the pay row, the base reward reads it, the bonus is
 * a share of that base, and the final versions double either one when the customer manager says
 * so.
 */
#include "simulation/sessions/interaction_manager.h"

#include <algorithm>
#include <cmath>

#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "engine/core/enum.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "shell/app/audio_event.h"
#include "shell/app/audio_manager.h"
#include "shell/app/event_parameters.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/tracked_event.h"
#include "shell/app/world_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/cat_session_data.h"

namespace Purrlane {

namespace {

/// A shown VIP is paid the common hearts of this level's row, whatever the cat.
constexpr int VIPRewardLevel = 10;
/// Cats above this level earn double.
constexpr int DoubleRewardAboveLevel = 9;
constexpr float BonusShare = 0.1f;

}  // namespace

// The key is the customer's animation and the list holds the cat's. This key also stands in
// CatIsFreeAnimations, so the two must be renamed together.
const AnimationTable InteractionManager::ChairSitAnimationPairs{{"Chair_Sit_Look_Down", {"Sit_Idle"}}};
const AnimationTable InteractionManager::DefaultToChairTransitionAnimationPairs{
    {"Chair_Hold_Pick_Up", {"Chair_Hold_Pick_Up"}}};
const AnimationTable InteractionManager::PattingAnimationPairs{{"Stand_Pat", {"Stand_Pat"}},
                                                               {"Stand_Pat_2", {"Stand_Pat_2"}}};
const AnimationTable InteractionManager::PattingPreAnimationPairs{{"Stand_Pat_Pre", {"Stand_Pat_Pre"}}};
const AnimationTable InteractionManager::PattingPostAnimationPairs{{"Stand_Pat_Post", {"Stand_Pat_Post"}}};
const AnimationTable InteractionManager::PickUpAnimationPairs{{"Stand_Pick_Up", {"Stand_Hold_Pick_Up"}}};
const AnimationTable InteractionManager::PutDownAnimationPairs{{"Stand_Hold_Set_Down", {"Stand_Hold_Set_Down"}}};
const AnimationTable InteractionManager::HeldAnimationPairs{{"Stand_Hold_Hug", {"Stand_Hold_Hug"}}};
const AnimationTable InteractionManager::HeldDefaultAnimation{{"Stand_Hold", {"Stand_Hold"}}};
const AnimationTable InteractionManager::HoldSleepAnimationPairs{{"Stand_Hold_Sleep", {"Stand_Hold_Sleep"}}};
const AnimationTable InteractionManager::FloorPickUpAnimationPairs{{"Floor_Hold_Pick_Up", {"Floor_Hold_Pick_Up"}}};
const AnimationTable InteractionManager::FloorHoldAnimationPairs{{"Floor_Hold", {"Floor_Hold"}}};
const AnimationTable InteractionManager::FloorTickAnimationPairs{{"Floor_Hold_Hug", {"Floor_Hold_Hug"}}};
const AnimationTable InteractionManager::FloorPutDownAnimationPairs{{"Floor_Hold_Set_Down", {"Floor_Hold_Set_Down"}}};
const AnimationTable InteractionManager::FloorSleepAnimationPairs{{"Floor_Hold_Sleep", {"Floor_Hold_Sleep"}}};
const AnimationTable InteractionManager::ChairAnimationPairs{{"Chair_Hold", {"Chair_Hold"}}};
const AnimationTable InteractionManager::ChairTickAnimationPairs{{"Chair_Hold_Hug", {"Chair_Hold_Hug"}}};
// The customer keeps the plain chair hold while the cat sleeps, so
// AnimationIsPlaying("Chair_Hold") cannot tell this pair from ChairAnimationPairs.
const AnimationTable InteractionManager::ChairSleepAnimationPairs{{"Chair_Hold", {"Chair_Hold_Sleep"}}};
const AnimationTable InteractionManager::ChairPutDownAnimationPairs{{"Chair_Hold_Set_Down", {"Chair_Hold_Set_Down"}}};
const AnimationTable InteractionManager::PerfectMatchAnimationPairsFemale{{"Pair_Success", {"Pair_Succes"}},
                                                                          {"Pair_Success2", {"Pair_Succes"}}};
const AnimationTable InteractionManager::PerfectMatchAnimationPairsMale{{"Pair_Success_10", {"Pair_Succes"}}};
const AnimationTable InteractionManager::NormalMatchAnimationPairs{{"Pair_Success3", {"Pair_Succes"}},
                                                                   {"Pair_Success_3", {"Pair_Succes"}}};
const AnimationTable InteractionManager::SnobbyAnimationPairs{{"Stand_Hold_Hug_Snobby", {"Stand_Hold_Hug_Snobby"}}};

std::shared_ptr<CatInteractionInstance> InteractionManager::CreateNewCatInteraction(
    const std::shared_ptr<CustomerInstance>& customer, const std::shared_ptr<CatInstance>& cat) {
    // Keeps a customer to one session. A repeated call returns here, before the sound and the
    // tracking, so neither happens twice for the same session.
    for (const auto& session : _worldManager->GetAllCatInteractions()) {
        if (session->CustomerID == customer->InstanceID) return session;
    }
    customer->HasPaired = true;
    auto session = CatInteractionInstance::Create(this, _navigationManager.ToRef(), _timeManager.ToRef(),
                                                  _furnitureManager.ToRef(), _dataManager.ToRef(), customer,
                                                  _scrollView.ToRef(), _customerManager.ToRef(), cat,
                                                  _mapBoundsManager.ToRef(), _mapContextManager.ToRef());
    session->StartRunLoop();
    _worldManager->AddCatInteraction(session);

    // The sound and the tracking count any wished trait; the rewards only the first (see DetermineTraitMatch).
    const auto catData = cat->DataAs<CatInfoData>();
    // A cat without info data counts as no match; its session still runs, and the event falls back
    // to the cat's ItemID and an empty trait.
    const bool match = catData && HasTrait(_customerManager->GetDesiredTraitsForCustomer(*customer), *catData);
    _audioManager->PlaySFX(match ? AudioEvent::MatchPerfect : AudioEvent::MatchNormal);
    const std::string trait = catData && !catData->Traits.empty() ? EnumName(catData->Traits.front()) : "";
    _statsManager->SendEvent(TrackedEvent::CustomerInteraction,
                             EventParameters{{"CatID", catData ? catData->ID : cat->ItemID}, {"CatTrait", trait}});
    if (match) {
        _statsManager->SendEvent(TrackedEvent::PerfectCustomerInteraction);
        const auto& identity = customer->RandomCustomerInstance;
        if (!customer->IsVIPInstance() && customer->HasRandomInstanceGenerated && identity &&
            identity->IsUniqueCustomer) {
            _statsManager->SendEvent(TrackedEvent::PerfectMatchUniqueCustomer);
        }
    }
    return session;
}

void InteractionManager::DestroyCatInteractionInstance(const std::shared_ptr<CatInteractionInstance>& interaction) {
    if (!interaction) return;
    // Once unregistered, the session no longer counts when others ask about states and animations.
    // The entry also shares ownership, so leaving it would keep the session alive.
    InteractionLeftStates(interaction);
    // A seat held by a session that is gone would never be offered again.
    interaction->FreeTargetSeat();
    _worldManager->RemoveCatInteraction(interaction);
}

void InteractionManager::InitializeLoadedCatInteractionInstances() {
    for (const auto& session : _worldManager->GetAllCatInteractions()) {
        const auto customer = _worldManager->GetCustomerForInstanceID(session->CustomerID);
        const auto cat = _worldManager->GetCatForItemID(session->CatID);
        if (!customer || !cat) {
            _worldManager->RemoveCatInteraction(session);
            continue;
        }
        if (!cat->Behaviour) _catManager->CreateCatInWorldFromInstance(cat);
        // The qualified name picks the base class's version, which takes the shared managers; the
        // session's own version below adds the cat. Both come before StartRunLoop, so the loop
        // starts with its managers, customer and cat in place.
        session->InteractionInstance::SetManagersAndObjects(
            customer, this, _navigationManager.ToRef(), _timeManager.ToRef(), _furnitureManager.ToRef(),
            _dataManager.ToRef(), _mapBoundsManager.ToRef(), _mapContextManager.ToRef());
        session->SetManagersAndObjects(customer, cat, _scrollView.ToRef(), _customerManager.ToRef());
        session->StartRunLoop();
    }
    // Set even when nothing was restored; otherwise the cat AI, which waits for this flag, would
    // never begin to decide.
    InteractionsLoaded = true;
}

// A session has at most one entry: entering a state replaces the one before, so no leave call is
// needed between two states.
void InteractionManager::InteractionEnteredState(const std::shared_ptr<InteractionInstance>& interaction,
                                                 CatInteractionState state) {
    InteractionStates[interaction] = state;
}

void InteractionManager::InteractionLeftStates(const std::shared_ptr<InteractionInstance>& interaction) {
    InteractionStates.erase(interaction);
}

bool InteractionManager::IsRegistered(const std::shared_ptr<InteractionInstance>& interaction) const {
    return InteractionStates.contains(interaction);
}

// The caller's own entry is skipped, so a session may ask before or after entering the state
// itself. With no other session registered the answer is false.
bool InteractionManager::OtherInteractionIsInState(const std::shared_ptr<InteractionInstance>& interaction,
                                                   CatInteractionState state) const {
    return std::ranges::any_of(InteractionStates,
                               [&](const auto& entry) { return entry.first != interaction && entry.second == state; });
}

// The map stores the base type, so the cast passes over entries that are not cat sessions. Unlike
// OtherInteractionIsInState, this also counts the caller's own latest animation.
bool InteractionManager::AnimationIsPlaying(const std::string& animation) const {
    return std::ranges::any_of(InteractionStates, [&](const auto& entry) {
        const auto session = std::dynamic_pointer_cast<CatInteractionInstance>(entry.first);
        return session && !session->AnimationHistory.empty() && session->AnimationHistory.back() == animation;
    });
}

bool InteractionManager::HasTrait(const std::vector<CatTrait>& traits, const CatInfoData& catData) {
    // Only the cat's first trait is compared, against the whole list. The empty test must come
    // first, as front() on an empty vector is undefined.
    return !catData.Traits.empty() && std::ranges::find(traits, catData.Traits.front()) != traits.end();
}

bool InteractionManager::DetermineTraitMatch(const CustomerInstance& customer, const CatInfoData& catData) const {
    const std::vector<CatTrait> wished = _customerManager->GetDesiredTraitsForCustomer(customer);
    if (_customerManager->VIPCustomerShouldAppearAsVIP(customer)) return HasTrait(wished, catData);
    // With wishes A then B, a cat whose first trait is B matches for a shown VIP but not here; a
    // cat led by A matches for both.
    return !wished.empty() && !catData.Traits.empty() && wished.front() == catData.Traits.front();
}

// Returns the first row of that level, or null when the table has none; the base reward then stays
// at zero.
std::shared_ptr<CatSessionData> InteractionManager::SessionRow(int level) const {
    for (const auto& row : _dataManager->CatSessionDB.Items) {
        if (row->Level == level) return row;
    }
    return nullptr;
}

int InteractionManager::GetBaseRewardForInteraction(const CustomerInstance& customer, const CatInstance& cat) const {
    const auto catData = cat.DataAs<CatInfoData>();
    std::int64_t hearts = 0;
    if (customer.IsVIPInstance() && _customerManager->VIPCustomerShouldAppearAsVIP(customer)) {
        if (const auto row = SessionRow(VIPRewardLevel)) hearts = row->CommonHeartRewards;
    } else {
        // A picky customer, or a VIP not shown as one, is paid by the level of the cat received,
        // the rest by the level they asked for. An ordinary customer who wants level 3 and gets a
        // level 5 cat is paid from row 3.
        const bool followsCat = customer.IsVIPInstance() || customer.IsPicky;
        const auto row = SessionRow(followsCat ? cat.Level : customer.DesiredLevel);
        if (row && catData) hearts = row->GetHeartsForRarity(catData->Rarity);
    }
    // Applies to both branches: a shown VIP given a level 10 cat gets twice the common hearts of
    // the VIP row, while a level 9 cat leaves them single.
    if (cat.Level > DoubleRewardAboveLevel) hearts *= 2;
    return static_cast<int>(hearts);
}

int InteractionManager::GetBonusRewardForInteraction(const CustomerInstance& customer, const CatInstance& cat) const {
    const auto catData = cat.DataAs<CatInfoData>();
    if (!catData || !DetermineTraitMatch(customer, *catData)) return 0;
    const float bonus = static_cast<float>(GetBaseRewardForInteraction(customer, cat)) * BonusShare;
    // Rounded up, so a positive base earns at least one heart: a base of 25 gives 2.5 and pays 3.
    return static_cast<int>(std::ceil(bonus));
}

int InteractionManager::GetFinalBaseRewardForInteraction(const CustomerInstance& customer,
                                                         const CatInstance& cat) const {
    const int base = GetBaseRewardForInteraction(customer, cat);
    return _customerManager->ShouldAwardDoubleBonusHearts(customer) ? base * 2 : base;
}

int InteractionManager::GetFinalBonusRewardForInteraction(const CustomerInstance& customer,
                                                          const CatInstance& cat) const {
    // Doubling comes after the rounding: a base of 25 has a bonus of 3 and pays 6, where a tenth
    // of the doubled base would be 5.
    const int bonus = GetBonusRewardForInteraction(customer, cat);
    return _customerManager->ShouldAwardDoubleBonusHearts(customer) ? bonus * 2 : bonus;
}

void InteractionManager::SetCatInteractionsActive(bool active) {
    // Walks the world manager's list and not InteractionStates, so a session that has not entered
    // a state yet is reached as well.
    for (const auto& session : _worldManager->GetAllCatInteractions()) {
        active ? session->ResumeInteraction() : session->SuspendInteraction();
    }
}

}  // namespace Purrlane
