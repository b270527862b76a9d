// The run loop of a session: the set-up, the pass every 0.2 s that lets the current state choose the next animation
// pair, and the clean-up that puts the cat down and hands it back.

#include <algorithm>

#include "customers/body/customer_animator.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/widgets/customer_timer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/rig/rig.h"
#include "engine/scene/node.h"
#include "foundation/data/time_manager.h"
#include "layout/furniture/furniture_interaction.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/world_bounds.h"
#include "simulation/sessions/cat_interaction_instance.h"
#include "simulation/sessions/interaction_manager.h"
#include "simulation/sessions/thought_bubble_animator.h"

namespace Purrlane {

namespace {

// An animation pair that runs out just after a pass is followed up by the next one, so a gap of up
// to this long can lie between two pairs.
constexpr float PassSeconds = 0.2f;
constexpr float InitialCarryChance = 0.4f;
/// Each customer already holding a cat makes the next one less likely to pick one up.
constexpr float CarryChancePerHolder = 0.1f;

using IM = InteractionManager;
using State = CatInteractionState;

/// One key drawn uniformly, then one of its cat animations.
AnimationPair DrawPair(const AnimationTable& table) {
    // Keys have equal odds however many cat animations each has: with two keys, one with a single
    // cat animation and one with four, each of those four comes up one time in eight. The table
    // and the list under each key must have entries, since both are indexed without a check.
    const auto& [key, cats] = *(table.begin() + Random::Range(0, static_cast<int>(table.size())));
    return {key, cats[static_cast<std::size_t>(Random::Range(0, static_cast<int>(cats.size())))]};
}

/// The pair a customer ends a session with, by where the cat is; none when the cat is on the floor already.
const AnimationTable* PutDownTableFor(State state) {
    // Initial, Default and Walking_Carry fall through to null, and the clean-up then starts no
    // put-down pair.
    switch (state) {
        case State::Patting: return &IM::PattingPostAnimationPairs;
        case State::Floor:
        case State::Floor_Sleep: return &IM::FloorPutDownAnimationPairs;
        case State::Standing_Hold:
        case State::Standing_Sleep: return &IM::PutDownAnimationPairs;
        case State::Chair:
        case State::Chair_Sleep: return &IM::ChairPutDownAnimationPairs;
        default: return nullptr;
    }
}

}  // namespace

DateTime CatInteractionInstance::Now() const {
    return TimeManager::Instance->GetTime();
}

// Asked again after waits, because the references can change while a routine is suspended. The
// animators and the navigation, map bounds and furniture managers aren't covered, so code that
// uses them tests them on its own.
bool CatInteractionInstance::IsBound() const {
    return _customerBehaviour && _customerAI && _catBehaviour && _catAI && _interactionManager;
}

void CatInteractionInstance::StartRunLoop() {
    if (_customerAI) _customerAI->RunTask(RunInteraction());
}

// The manager is told first, so while it handles the call _interactionState still holds the state
// being left.
void CatInteractionInstance::SetInteractionState(CatInteractionState state) {
    if (_interactionManager) _interactionManager->InteractionEnteredState(Self(), state);
    _interactionState = state;
}

// The manager takes a non-const pointer to the asking session, hence the cast in a const method.
// shared_from_this needs the session to be owned by a shared pointer already.
bool CatInteractionInstance::OtherInteractionIsInState(CatInteractionState state) const {
    return _interactionManager && _interactionManager->OtherInteractionIsInState(
                                      std::const_pointer_cast<CatInteractionInstance>(
                                          std::static_pointer_cast<const CatInteractionInstance>(shared_from_this())),
                                      state);
}

// Looks at the last lookbackCount + 1 entries, so 3 covers four. A negative count is taken as 0
// and still covers the latest entry; a shorter history is searched whole, and an empty one finds
// nothing. Entries are customer animations plus the "Moved" that each finished walk adds, so a
// walk uses up one place.
bool CatInteractionInstance::FindInAnimationHistory(const std::string& animation, int lookbackCount) const {
    const auto count = std::min(AnimationHistory.size(), static_cast<std::size_t>(std::max(lookbackCount, 0) + 1));
    return std::find(AnimationHistory.end() - static_cast<std::ptrdiff_t>(count), AnimationHistory.end(), animation) !=
           AnimationHistory.end();
}

// The flag has to be cleared while the pointer is still set, as the session has no other way back
// to the seat. Calling it without a seat does nothing.
void CatInteractionInstance::FreeTargetSeat() {
    if (_targetFurnitureInteraction) _targetFurnitureInteraction->Occupied = false;
    _targetFurnitureInteraction = nullptr;
}

// AnimationPairFinishTime paces the loop: passes keep coming, but a new walk or pair starts only
// once that time has gone by. A stop is acted on at the top of a pass, where the routine hands
// over to CleanupInteraction and ends.
Routine CatInteractionInstance::RunInteraction() {
    // Held in the routine's own frame, so the session can't be destroyed during one of the waits
    // below.
    const auto keepAlive = Self();
    co_await NextFrame();
    if (!IsBound()) co_return;
    const auto cat = _catInstance->DataAs<CatInfoData>();
    const bool traitMatch = cat && _interactionManager->DetermineTraitMatch(*_customerInstance, *cat);
    SetupInteraction();
    CheckShouldStopInteraction();
    while (IsBound()) {
        if (ShouldStop()) {
            if (InteractionShouldSuspend && _customerBehaviour->CustomerTimer) {
                _customerBehaviour->CustomerTimer->SetDisplayWidget(false);
            }
            // The manager drops the session's states here, but _interactionState keeps its last
            // value, which CleanupInteraction needs to pick the put-down pair and to know whether
            // a seat must be freed.
            _interactionManager->InteractionLeftStates(keepAlive);
            _customerAI->RunTask(CleanupInteraction());
            co_return;
        }
        // Happens on the first pass that isn't stopped. It moves AnimationPairFinishTime forward,
        // so the check below normally waits for the match pair to end.
        if (!HasDoneMatchAnimation) PlayMatchPair(traitMatch);
        if (Now() > AnimationPairFinishTime) {
            // Walking_Carry always walks, as its pick-up or get-up pair has just ended. Default
            // and Standing_Hold walk by chance, or for certain when the session stands outside the
            // current bounds. The other states stay where they are.
            const bool mayWalk = _interactionState == State::Default || _interactionState == State::Standing_Hold;
            const auto bounds = _mapBoundsManager ? _mapBoundsManager->GetCurrentWorldBounds() : Ref<WorldBounds>();
            const bool walk = _interactionState == State::Walking_Carry ||
                              (mayWalk && (Random::Value() <= P_MOVE ||
                                           (bounds && !bounds->IsPointInBounds(GetInteractionLocation()))));
            if (walk) {
                co_await NextFrame();
                co_await RunMoveLogic();
                if (!IsBound()) co_return;
            }
            // Chosen after the walk, because the walk can change the state: a carry ends in
            // Standing_Hold, and a seat may have been taken as the target.
            const AnimationPair pair = ChooseNewAnimationPair();
            // An empty pair means the chooser only changed the state. The finish time stays in the
            // past, so the next pass chooses again under the new state.
            if (!pair.empty()) {
                _catAI->RunTask(RepositionCat(pair));
                LockRendererSortingOrders(pair[1]);
                // The customer's animation must not begin before the cat is at its spot. The stop
                // check runs inside the wait so that a session due to end doesn't hang on a cat
                // still walking.
                while (_waitForCatToReposition && !ShouldStop()) {
                    CheckShouldStopInteraction();
                    co_await NextFrame();
                }
                if (!IsBound()) co_return;
                // Taken after the wait, so the time the cat spent walking isn't taken off the
                // pair's duration.
                AnimationPairStartTime = Now();
                AnimationPairFinishTime = AnimationPairStartTime + TimeSpan::FromSeconds(BeginNewAnimationPair(pair));
                // RepositionCat sets this delay to 0, or to 0.2 s for a spot the cat walks to, so
                // the bone takes hold of the cat only after the pair has begun.
                co_await Seconds(_attachmentDelay);
                if (!IsBound()) co_return;
                CheckShouldStopInteraction();
                if (!InteractionShouldConclude) {
                    // Decided by the customer's animation, pair[0]. When the session is concluding
                    // this is skipped, and CleanupInteraction locks the attachment itself.
                    const bool catIsFree =
                        std::ranges::find(IM::CatIsFreeAnimations, pair[0]) != IM::CatIsFreeAnimations.end();
                    catIsFree ? _catBehaviour->UnlockBoneAttachment() : _catBehaviour->LockBoneAttachment();
                }
            }
        }
        CheckStillBySeat();
        CheckShouldStopInteraction();
        co_await Seconds(PassSeconds);
    }
}

void CatInteractionInstance::SetupInteraction() {
    InteractionBaseReward = _interactionManager->GetFinalBaseRewardForInteraction(*_customerInstance, *_catInstance);
    InteractionBonusReward = _interactionManager->GetFinalBonusRewardForInteraction(*_customerInstance, *_catInstance);
    _customerAI->SetRewardAmount(InteractionBaseReward, InteractionBonusReward);
    _customerAI->RunPayBonus(_catBehaviour);
    _attachingBone = CatBoneName;
    const Ref<Rig> customerRig = _customerAnimator ? _customerAnimator->SkeletonView : Ref<Rig>();
    _catBehaviour->AttachToCustomerBone(_customerBehaviour, customerRig, _attachingBone);
    _customerBehaviour->StartInteraction();
    _catBehaviour->StartInteraction();
    // The time handed over counts the suspend allowance on top of the session's own length.
    _customerBehaviour->SetInteractionTime(InteractionStartTime + SessionTime + InteractionSuspendDuration);
    if (_scrollViewManager) _scrollViewManager->HideScrollView(true);
    _customerAI->SetCurrentAction(CustomerAction::InteractWithCat);
    _catAI->SetCurrentAction(CatAction::InteractWithCustomer);
    LockRendererSortingOrders();
    // Stored before the cat is turned, since the cat faces the opposite way and later spots are
    // mirrored by it: for a customer facing left, an offset of 0.38 becomes -0.38.
    if (_customerAnimator) _customerFacesLeft = _customerAnimator->GetIsFacingLeft();
    if (_catAnimator) _catAnimator->SetFaceLeft(!_customerFacesLeft);
    if (_customerAnimator) _customerAnimator->DisableAnimatorTicks();
    if (_catAnimator) _catAnimator->DisableAnimatorTicks();
}

void CatInteractionInstance::PlayMatchPair(bool traitMatch) {
    // Set before anything is played, so the loop can't start a second match pair.
    HasDoneMatchAnimation = true;
    SetInteractionState(State::Initial);
    AnimationPairStartTime = Now();
    const bool male = _customerManager && _customerManager->GetCustomerIsMale(*_customerInstance);
    // The customer's sex matters only for a trait match; without one, both share the normal table.
    const AnimationTable& table = !traitMatch ? IM::NormalMatchAnimationPairs
                                  : male      ? IM::PerfectMatchAnimationPairsMale
                                              : IM::PerfectMatchAnimationPairsFemale;
    const AnimationPair pair = DrawPair(table);
    if (const Ref<Node> effect = _customerBehaviour->TraitMatchEffect) {
        effect->SetActive(true);
        if (const auto animator = effect->GetComponent<Purrlane::TraitMatchEffect>()) {
            animator->PlayAnimationOneShot(traitMatch ? "Perfect" : "Normal");
        }
    }
    _catAI->RunTask(RepositionCat(pair));
    // Lifts the lock taken in SetupInteraction, so the match pair is drawn with the animators' own
    // sorting. The next pair the loop chooses locks it again.
    UnlockRendererSortingOrders();
    AnimationPairFinishTime = AnimationPairStartTime + TimeSpan::FromSeconds(BeginNewAnimationPair(pair));
}

// Keeps the seat while the session is within one navigation cell of it, a distance of exactly one
// cell included. Farther off, as when a stop breaks off the walk to a seat, the seat is given up
// and the running pair is cut short, so that the next pass chooses as Standing_Hold.
void CatInteractionInstance::CheckStillBySeat() {
    if (!_targetFurnitureInteraction || !_navigationManager) return;
    const Vec2 seat = _targetFurnitureInteraction->GetNode().Position();
    if (glm::distance(GetInteractionLocation(), seat) <= _navigationManager->GetCellSize()) return;
    FreeTargetSeat();
    AnimationPairFinishTime = Now();
    SetInteractionState(State::Standing_Hold);
}

// Plays both halves and returns the longer duration, so neither is cut off: 1.5 s and 2 s give 2.
// A missing animator counts as 0. While suspending, nothing is played or recorded and the pair is
// over at once.
float CatInteractionInstance::BeginNewAnimationPair(const AnimationPair& pair) {
    if (InteractionShouldSuspend) return 0;
    AnimationHistory.push_back(pair[0]);
    if (!_customerAnimator) Log::Warning("_customerAnimator is null");
    if (!_catAnimator) Log::Warning("_catAnimator is null");
    const float customer = _customerAnimator ? _customerAnimator->PlayAnimationAndGetDuration(pair[0]) : 0.0f;
    const float cat = _catAnimator ? _catAnimator->PlayAnimationAndGetDuration(pair[1]) : 0.0f;
    return std::max(customer, cat);
}

// The chooser for the current state sets _animationDict and may also move to another state, so the
// pair returned often plays under the state that follows it. The table is cleared first; a chooser
// that leaves it null yields an empty pair.
AnimationPair CatInteractionInstance::ChooseNewAnimationPair() {
    _animationDict = nullptr;
    switch (_interactionState) {
        case State::Initial: ChooseForInitial(); break;
        case State::Default: ChooseForDefault(); break;
        case State::Patting: ChooseForPatting(); break;
        case State::Standing_Hold: ChooseForStandingHold(); break;
        case State::Floor: ChooseForFloor(); break;
        case State::Chair: ChooseForChair(); break;
        case State::Floor_Sleep:
        case State::Standing_Sleep:
        case State::Chair_Sleep: ChooseForSleep(); break;
        case State::Walking_Carry: break;
    }
    if (!_animationDict || _animationDict->empty()) return {};
    const auto keys = static_cast<int>(_animationDict->size());
    // A key already playing is accepted only with the repeat chance, otherwise another is drawn.
    // If every key in the table is playing, that chance alone ends the loop, so it must be above
    // zero.
    for (;;) {
        const auto& [key, cats] = *(_animationDict->begin() + Random::Range(0, keys));
        if (!_interactionManager->AnimationIsPlaying(key) || Random::Value() < P_REPEAT_ANIMATION) {
            return {key, cats[static_cast<std::size_t>(Random::Range(0, static_cast<int>(cats.size())))]};
        }
    }
}

// With two customers holding cats the chance is 0.4 - 2 × 0.1 = 0.2; with four it is down to about
// nothing. The pick-up pair plays under Walking_Carry, so a walk follows it. Otherwise no table is
// set, and the next pass chooses as Default.
void CatInteractionInstance::ChooseForInitial() {
    float chance = InitialCarryChance;
    for (const auto& [session, state] : _interactionManager->InteractionStates) {
        if (state == State::Standing_Hold || state == State::Standing_Sleep) chance -= CarryChancePerHolder;
    }
    if (chance > Random::Value()) {
        _animationDict = &IM::PickUpAnimationPairs;
        SetInteractionState(State::Walking_Carry);
    } else {
        SetInteractionState(State::Default);
    }
}

void CatInteractionInstance::ChooseForDefault() {
    const bool putDown = FindInAnimationHistory("Stand_Hold_Set_Down", 3);
    const bool floorDown = FindInAnimationHistory("Floor_Hold_Set_Down", 3);
    // A walk that ended at a seat takes precedence over all the chances below.
    if (_targetFurnitureInteraction) {
        _animationDict = &IM::ChairSitAnimationPairs;
        return SetInteractionState(State::Chair);
    }
    // The && means no number is drawn within four history entries of the last set-down, which
    // keeps the cat from being lifted straight back up.
    const bool pick = !putDown && Random::Value() <= P_STANDING_PICKUP;
    const bool floor = !floorDown && Random::Value() <= P_FLOOR_TRANSITION;
    const bool pickUp =
        pick && !OtherInteractionIsInState(State::Standing_Hold) && !OtherInteractionIsInState(State::Standing_Sleep);
    // No return yet: if the floor is chosen too, it overrides both state and table, and the
    // manager is told of Standing_Hold and then Floor.
    if (pickUp) {
        SetInteractionState(State::Standing_Hold);
        _animationDict = &IM::PickUpAnimationPairs;
    }
    if (floor && !OtherInteractionIsInState(State::Floor) && !OtherInteractionIsInState(State::Floor_Sleep)) {
        SetInteractionState(State::Floor);
        _animationDict = &IM::FloorPickUpAnimationPairs;
        return;
    }
    if (pickUp) return;
    // With another session already patting, 1 goes to the floor, 2 picks the cat up and 0 pats
    // anyway, one chance in three each. Neither the recent set-downs nor the other sessions' holds
    // are looked at here.
    if (OtherInteractionIsInState(State::Patting)) {
        switch (Random::Range(0, 3)) {
            case 1:
                SetInteractionState(State::Floor);
                _animationDict = &IM::FloorPickUpAnimationPairs;
                return;
            case 2:
                SetInteractionState(State::Standing_Hold);
                _animationDict = &IM::PickUpAnimationPairs;
                return;
            default: break;
        }
    }
    SetInteractionState(State::Patting);
    _animationDict = &IM::PattingPreAnimationPairs;
}

void CatInteractionInstance::ChooseForPatting() {
    // The closing pair plays while the state is already Default, so the pass after it may walk or
    // choose something new.
    if (!FindInAnimationHistory("Stand_Pat_Pre", 4) && !InteractionAlmostEnded() && Random::Value() <= P_STOP_PATTING) {
        SetInteractionState(State::Default);
        _animationDict = &IM::PattingPostAnimationPairs;
    } else {
        _animationDict = &IM::PattingAnimationPairs;
    }
}

void CatInteractionInstance::ChooseForStandingHold() {
    const bool pickedUp = FindInAnimationHistory("Stand_Pick_Up", 6);
    // Sets no table, so this pass plays nothing and the next one chooses as Chair.
    if (_targetFurnitureInteraction) return SetInteractionState(State::Chair);
    const bool put = !pickedUp && Random::Value() <= P_PUT_DOWN;
    // Another session with a standing cat forces the put-down even right after a pick-up; the
    // history check holds back only the random one.
    if (OtherInteractionIsInState(State::Standing_Hold) || put || OtherInteractionIsInState(State::Standing_Sleep)) {
        SetInteractionState(State::Default);
        _animationDict = &IM::PutDownAnimationPairs;
    } else if (!FindInAnimationHistory("Stand_Hold_Hug", 4) && Random::Value() <= P_HOLD_TICK) {
        if (Random::Value() <= P_FALL_ASLEEP) {
            SetInteractionState(State::Standing_Sleep);
            sleepLoopCount = SleepPairs;
            _animationDict = &IM::HoldSleepAnimationPairs;
        } else if (Random::Value() < P_ACT_SNOBBY) {
            _animationDict = &IM::SnobbyAnimationPairs;
        } else {
            _animationDict = &IM::HeldAnimationPairs;
        }
    } else {
        _animationDict = &IM::HeldDefaultAnimation;
    }
}

void CatInteractionInstance::ChooseForFloor() {
    // After a pick-up from the floor, the next four choices can't get up and the next five can't
    // play a tick, because the lookbacks cover four and five entries.
    const bool recent4 = FindInAnimationHistory("Floor_Hold_Pick_Up", 3);
    const bool recent5 = FindInAnimationHistory("Floor_Hold_Pick_Up", 4);
    const float r = Random::Value();
    if (!recent4 && Random::Value() <= P_GET_UP && !OtherInteractionIsInState(State::Default)) {
        SetInteractionState(State::Default);
        _animationDict = &IM::FloorPutDownAnimationPairs;
    } else if (!recent5 && Random::Value() <= P_FLOOR_TICK) {
        _animationDict = &IM::FloorTickAnimationPairs;
    } else if (r <= P_FALL_ASLEEP) {
        SetInteractionState(State::Floor_Sleep);
        sleepLoopCount = SleepPairs;
        _animationDict = &IM::FloorSleepAnimationPairs;
    } else {
        _animationDict = &IM::FloorHoldAnimationPairs;
    }
}

void CatInteractionInstance::ChooseForChair() {
    const bool justSat = !AnimationHistory.empty() && AnimationHistory.back() == "Chair_Sit_Look_Down";
    const bool lifted = FindInAnimationHistory("Chair_Hold_Pick_Up", 4);
    const bool hugged = FindInAnimationHistory("Chair_Hold_Hug", 4);
    const float r = Random::Value();
    if (justSat) {
        _animationDict = &IM::DefaultToChairTransitionAnimationPairs;
    } else if (!lifted && Random::Value() <= P_GET_UP) {
        // The customer stands up with the cat and walks on after this pair.
        _animationDict = &IM::HeldDefaultAnimation;
        // Freed as the customer rises, so others can take the seat while this pair plays, before
        // the walk starts.
        FreeTargetSeat();
        SetInteractionState(State::Walking_Carry);
    } else if (!hugged && Random::Value() <= P_FLOOR_TICK) {
        _animationDict = &IM::ChairTickAnimationPairs;
    } else if (r <= P_FALL_ASLEEP) {
        SetInteractionState(State::Chair_Sleep);
        sleepLoopCount = SleepPairs;
        _animationDict = &IM::ChairSleepAnimationPairs;
    } else {
        _animationDict = &IM::ChairAnimationPairs;
    }
}

void CatInteractionInstance::ChooseForSleep() {
    State awake = State::Floor;
    if (_interactionState == State::Floor_Sleep) {
        _animationDict = &IM::FloorSleepAnimationPairs;
    } else if (_interactionState == State::Standing_Sleep) {
        _animationDict = &IM::HoldSleepAnimationPairs;
        awake = State::Standing_Hold;
    } else {
        _animationDict = &IM::ChairSleepAnimationPairs;
        awake = State::Chair;
    }
    // The pair that fell asleep isn't counted. With a count of 3, three more sleep pairs follow,
    // taking it to 2, 1 and 0; the last already plays under the waking state, so the pass after it
    // chooses as awake.
    if (--sleepLoopCount <= 0) SetInteractionState(awake);
}

// Runs as its own task after the loop has ended. Without a put-down table the finish time is left
// alone, so a pair still running plays out before the cat is handed back.
Routine CatInteractionInstance::CleanupInteraction() {
    const auto keepAlive = Self();
    if (_catBehaviour) _catBehaviour->LockBoneAttachment();
    const AnimationTable* table = PutDownTableFor(_interactionState);
    if (_interactionState == State::Chair || _interactionState == State::Chair_Sleep) FreeTargetSeat();
    if (table && !table->empty()) {
        // Takes the table's first pair rather than drawing one, so a given state ends the same way
        // each time.
        const auto& [key, cats] = *table->begin();
        AnimationPairFinishTime = Now() + TimeSpan::FromSeconds(BeginNewAnimationPair({key, cats.front()}));
    }
    while (Now() < AnimationPairFinishTime) co_await NextFrame();
    // Done before the flags below are raised, so whoever sees the session suspended or concluded
    // finds the behaviours already reverted.
    RevertBehaviourStatus();
    // Suspending wins when both flags are set, and the session is then not marked as concluded.
    if (InteractionShouldSuspend) {
        InteractionIsSuspended = true;
        SuspendStartTime = Now();
    } else if (InteractionShouldConclude) {
        InteractionHasConcluded = true;
    }
}

}  // namespace Purrlane
