// The routines of the cat's actions, and what they share: the spot a cat holds, its draw order on furniture, and the
// choice of the nearest spot or point.

#include <algorithm>
#include <limits>

#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "layout/furniture/furniture_animator.h"
#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/furniture/interactive_furniture_animator.h"
#include "layout/furniture/interactive_furniture_behaviour.h"
#include "layout/lounge/cat_station_animator.h"
#include "layout/lounge/cat_station_instance.h"
#include "shell/app/world_manager.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/world_bounds.h"
#include "simulation/sessions/cat_interaction_instance.h"

namespace Purrlane {
namespace {

constexpr float FirstWanderMinSeconds = 0.5f;
constexpr float FirstWanderMaxSeconds = 2.0f;
/// Where a piece has no animator to stack on.
constexpr int DefaultFurnitureSortingOrder = 1000;
// How the three groups of a cat stack on a piece, and on a station.
constexpr int FurnitureBodyStep = 2;
// The middle group takes the base order itself, so the steps only have to keep body over base and
// head over body. A piece at 1000 with no extra offset gives 1002, 1000 and 1004.
constexpr int FurnitureHeadStep = 4;
constexpr int StationBodyStep = 1;
constexpr int StationHeadStep = 2;
// Added to all three groups alike for the beds entered by the offset way, so the cat rises against
// the piece while its own groups keep their spacing.
constexpr int SleepOffsetDrawOffset = 4;
/// How far from its spot a cat still counts as on it. A walk that ends on the spot lands there up to the rounding of
/// the two positions' transforms (some 1e-6), while the least step of any move is hundreds of times longer.
constexpr float OnSpotDistance = 1e-4f;

Vec2 PositionOf(const Component& component) {
    return component.GetNode().Position();
}

}  // namespace

// What the routines share

void CatAI::StopInteractingWithFurniture() {
    // Undoes what SetDrawOrderToFurnitureInteraction set: the animator goes back to updating its
    // own sorting orders. This runs even when no spot is held, so calling the method twice, or
    // with nothing to let go of, is fine.
    if (const Ref<CatAnimator> animator = CatAnimatorRef()) {
        animator->SetSortingLayer(CatBehaviour::DefaultLayerName);
        animator->ShouldUpdateRendererSortingOrder = true;
        animator->ResetRendererSortingOrders();
        animator->ReferenceBehaviour = nullptr;
    }
    // The spot must be marked free and its toy stopped while the reference is still held; once it
    // is cleared, nothing here could reach either of them.
    if (TargetFurnitureInteraction) {
        TargetFurnitureInteraction->Occupied = false;
        StopToyOf(*TargetFurnitureInteraction);
    }
    TargetFurnitureInteraction = nullptr;
    // Routines that switched minigames off rely on this line to get them back, including on exits
    // where they never took a spot.
    SetMinigamesEnabled(true);
}

// Scratch posts and beds come through here too. The cast finds no toy for a piece that is not
// interactive, and the call then does nothing.
void CatAI::StopToyOf(const FurnitureInteraction& spot) {
    if (const auto toy = spot.FurnitureBehaviour.As<InteractiveFurnitureBehaviour>()) {
        if (toy->InteractiveFurnitureAnimator) toy->InteractiveFurnitureAnimator->StopCatInteraction();
    }
}

// Called once per frame by the walks to a spot. While a spot is held it has no effect.
void CatAI::CheckTargetFurnitureInteractionIsValid() {
    if (!TargetFurnitureInteraction) SetCurrentAction(CatAction::Unsure);
}

// Without a spot or a body the answer is false, so the timed loops that ask this end instead of
// running on. A cat carried or sent off its spot fails the distance test in the same way.
bool CatAI::TargetFurnitureInteractionIsInProximity() const {
    if (!TargetFurnitureInteraction || !Behaviour) return false;
    return glm::distance(PositionOf(*TargetFurnitureInteraction), PositionOf(*Behaviour)) <= OnSpotDistance;
}

// The base order comes from the animator found under the spot's parent node, and stays at the
// default when the parent, the animator or its renderer is missing. With a base of 1000 and an
// offset of 4 the groups get 1006, 1004 and 1008. The order is read once, so a later change of the
// piece's order does not reach the cat.
void CatAI::SetDrawOrderToFurnitureInteraction(const FurnitureInteraction& spot, int optionalOffset) {
    int base = DefaultFurnitureSortingOrder;
    if (const Ref<Node> parent = spot.GetNode().Parent()) {
        if (const Ref<FurnitureAnimator> piece = parent->GetComponentInChildren<FurnitureAnimator>()) {
            if (piece->Renderer()) base = piece->Renderer()->SortingOrder();
        }
    }
    const Ref<CatAnimator> animator = CatAnimatorRef();
    if (!animator) return;
    // The animator's own updating has to be off while these fixed orders are in force.
    // StopInteractingWithFurniture turns it on again, so whoever calls this must end there.
    animator->ShouldUpdateRendererSortingOrder = false;
    const int order = base + optionalOffset;
    animator->SetSortingOrders(order + FurnitureBodyStep, order, order + FurnitureHeadStep);
}

// Works like the furniture version but asks the station for the order meant for a cat, and falls
// back to 0 without one. A station answering 50 gives 51, 50 and 52. RunInteractWithStation
// restores the animator itself when the stay ends.
void CatAI::SetDrawOrderToCatStation(int optionalOffset) {
    int base = 0;
    if (TargetCatStation && TargetCatStation->Behaviour) {
        const auto station = TargetCatStation->Behaviour->GetNode().GetComponentInChildren<CatStationAnimator>();
        if (station) base = station->GetSortingOrderForCat();
    }
    const Ref<CatAnimator> animator = CatAnimatorRef();
    if (!animator) return;
    animator->ShouldUpdateRendererSortingOrder = false;
    const int order = base + optionalOffset;
    animator->SetSortingOrders(order + StationBodyStep, order, order + StationHeadStep);
}

// Measures straight lines, not walking paths. An empty list gives an empty reference, and of two
// equally near spots the earlier one wins. The cat's body and each listed spot must exist.
Ref<FurnitureInteraction> CatAI::FindNearestInteractionPoint(
    const std::vector<Ref<FurnitureInteraction>>& spots) const {
    Ref<FurnitureInteraction> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& spot : spots) {
        const float distance = glm::distance(PositionOf(*spot), PositionOf(*Behaviour));
        if (distance < best) {
            best = distance;
            nearest = spot;
        }
    }
    return nearest;
}

// An empty list gives back the current point, which callers cannot tell from a real hit, so they
// test for empty first. On a tie the earlier point wins.
Vec2 CatAI::GetNearestPointInList(Vec2 currentPoint, const std::vector<Vec2>& points) {
    Vec2 nearest = currentPoint;
    float best = std::numeric_limits<float>::max();
    for (const Vec2& point : points) {
        const float distance = glm::distance(point, currentPoint);
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

// Returns at most two points, the left one first: a customer at (3, 2) gives (2.35, 2) and (3.65,
// 2), less those not on open floor. Without navigation the list is empty, and RunActPlayful gives
// up.
std::vector<Vec2> CatAI::GetViablePlayfulTargetPositions(Vec2 customerLocation) const {
    std::vector<Vec2> points;
    if (!_navigationManager) return points;
    for (const float side : {-PlayfulSideDistance, PlayfulSideDistance}) {
        const Vec2 point = customerLocation + Vec2(side, 0);
        // The cat stands where the point lies, so it is that cell that must be open floor.
        if (_navigationManager->IsGroundFree(point)) points.push_back(point);
    }
    return points;
}

std::vector<Ref<FurnitureInteraction>> CatAI::FreeSpotsInCatMap(
    const std::vector<FurnitureInteractionType>& types) const {
    std::vector<Ref<FurnitureInteraction>> spots;
    if (!_furnitureManager) return spots;
    const MapID map = CatMap();
    for (const auto& spot : _furnitureManager->UnoccupiedFurnitureInteractionPoints(types)) {
        const Ref<Purrlane::FurnitureBehaviour> piece = spot->FurnitureBehaviour;
        // The map is judged by where the piece stands, not by the spot's own position, and a spot
        // without a piece is dropped.
        if (piece && MapContextManager::GetMapIDForPosition(PositionOf(*piece)) == map) spots.push_back(spot);
    }
    return spots;
}

bool CatAI::HopIsClear(Vec2 from, Vec2 to) const {
    if (!_navigationManager) return true;
    const float reach = glm::distance(from, to);
    // With cells of size 1, a hop of 0.8 gives ceil(0.8 / 0.25) = 4 tests, 0.2 apart. The minimum
    // of 1 keeps a hop of no length from dividing by zero and still tests its end point.
    const int steps = std::max(1, static_cast<int>(std::ceil(reach / (_navigationManager->GetCellSize() / 4))));
    for (int step = 1; step <= steps; ++step) {
        if (!_navigationManager->IsGroundFree(glm::mix(from, to, static_cast<float>(step) / steps))) return false;
    }
    return true;
}

// The routines

Routine CatAI::Wander() {
    // The very first action waits a moment, so that the cats of a fresh room do not all set off together.
    if (!_hasDoneInitialAction) co_await Seconds(Random::Range(FirstWanderMinSeconds, FirstWanderMaxSeconds));
    // A cat counts as tired from the start of its walk, even if the walk is cut short; RunWait
    // clears the mark.
    _isTired = true;
    // The target is whatever TargetPoint holds once the first wait is over. Routines here that
    // hand over to MoveToPoint call FindRandomValidPoint just before, so that the cat does not
    // head for an old point.
    BeginMoveToPoint(TargetPoint, Random::Value() < P_RUN ? MovementType::Run : MovementType::Walk);
    while (!Behaviour->HasReachedTarget) co_await NextFrame();
    // Setting the field alone is enough at the natural end of a routine: there is no task left to
    // replace, and the unsure state leads to the next roll.
    CurrentAction = CatAction::Unsure;
}

Routine CatAI::RunWait() {
    _isTired = false;
    // One roll decides both the pose and its length: up to 0.2 the cat sleeps for 30 seconds,
    // above that it sits for 8.
    const bool sleeps = Random::Value() <= P_SLEEP;
    Animator->SetMode(sleeps ? AnimationMode::Sleeping : AnimationMode::Sitting_Floor);
    co_await Seconds(sleeps ? SLEEP_FOR_SECONDS : SIT_IDLE_SECONDS);
    CurrentAction = CatAction::Unsure;
}

// Holds the dragging pose for as long as the body reports a drag. A missing body ends the wait as
// well.
Routine CatAI::RunDisable() {
    Animator->SetMode(AnimationMode::Dragging);
    while (_catBehaviour && _catBehaviour->IsDragging) co_await NextFrame();
    CurrentAction = CatAction::Unsure;
}

Routine CatAI::RunInteractWithCustomer() {
    // The session animates the cat; this only waits for it to end.
    if (const auto customer = _worldManager->GetCustomerForInstanceID(InteractionInstance->CustomerID)) {
        Behaviour->GetNode().SetPosition({customer->PositionX, customer->PositionY});
    }
    SetNonInteractionMinigamesEnabled(false);
    while (true) {
        // Tested before suspension, so a session that is both concluded and suspended is dropped
        // for good. A session cleared from elsewhere ends the wait in the same way.
        if (!InteractionInstance || InteractionInstance->InteractionHasConcluded) {
            InteractionInstance = nullptr;
            SetNonInteractionMinigamesEnabled(true);
            // The cat was put at the customer's position, which need not be free floor, so it may
            // have to be moved before it can walk on.
            if (_navigationManager && !_navigationManager->IsPointFree(PositionOf(*Behaviour))) {
                Behaviour->MoveToClosestFreeSpace();
            }
            CurrentAction = CatAction::Unsure;
            co_return;
        }
        if (InteractionInstance->InteractionIsSuspended) {
            // The session is kept, so the next decision comes back here.
            CurrentAction = CatAction::Unsure;
            co_return;
        }
        co_await NextFrame();
    }
}

Routine CatAI::RunScratchPost() {
    const auto spots =
        _furnitureManager
            ? _furnitureManager->UnoccupiedFurnitureInteractionPoints(FurnitureInteractionType::CatScratch)
            : std::vector<Ref<FurnitureInteraction>>{};
    if (spots.empty()) {
        if (TargetFurnitureInteraction) TargetFurnitureInteraction->Occupied = false;
        SetMinigamesEnabled(true);
        SetCurrentAction(CatAction::Unsure);
        co_return;
    }
    TargetFurnitureInteraction = FindNearestInteractionPoint(spots);
    // The spot is claimed before the walk, not on arrival, so that a search for unoccupied spots
    // made meanwhile does not offer it to another cat.
    TargetFurnitureInteraction->Occupied = true;
    SetMinigamesEnabled(false);
    BeginMoveToPoint(PositionOf(*TargetFurnitureInteraction), MovementType::Walk);
    while (!Behaviour->HasReachedTarget) {
        CheckTargetFurnitureInteractionIsValid();
        co_await NextFrame();
    }
    if (TargetFurnitureInteraction) {
        // The local position is relative to the piece: a spot to the right of its origin, say x =
        // 0.5, makes the cat look left, towards the post.
        Animator->SetFaceLeft(TargetFurnitureInteraction->GetNode().LocalPosition().x > 0);
        // Both spellings are in the rig; this is the one the cat plays itself.
        Animator->SetAnimation("Int_Scratch_Pole");
        const float duration = Random::Range(FURNITURE_INTERACT_MIN_SECONDS, FURNITURE_INTERACT_MAX_SECONDS);
        float timer = 0;
        // The cat scratches for 40 to 80 seconds, but stops sooner once the spot is cleared or the
        // cat is no longer on it.
        while (timer < duration && TargetFurnitureInteraction && TargetFurnitureInteractionIsInProximity()) {
            timer += Time::Delta();
            co_await NextFrame();
        }
    }
    StopInteractingWithFurniture();
    SetMinigamesEnabled(true);
    SetCurrentAction(CatAction::Unsure);
}

Routine CatAI::RunSleepOnFurniture() {
    SetMinigamesEnabled(false);
    const auto candidates = FreeSpotsInCatMap(_catSleepInteractionTypes);
    if (candidates.empty()) {
        // No spot was taken yet; the call is here because it also switches minigames back on.
        StopInteractingWithFurniture();
        SetCurrentAction(CatAction::Unsure);
        co_return;
    }
    TargetFurnitureInteraction =
        candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    TargetFurnitureInteraction->Occupied = true;
    const bool isOffset = TargetFurnitureInteraction->InteractionType == FurnitureInteractionType::CatSleep_Offset;
    // Copied while the spot is known to exist, so the first walk needs no second look at it.
    const Vec2 spot = PositionOf(*TargetFurnitureInteraction);
    // A spot or a piece that goes away (stored, sold) while the cat is on its way ends the nap.
    const auto spotIsGone = [this] {
        return !TargetFurnitureInteraction || !TargetFurnitureInteraction->FurnitureBehaviour;
    };
    if (isOffset) {
        // An offset bed is entered from a point in front of it: for a spot at (4, 3) the cat first
        // walks to (4, 2.2), then steps straight onto the bed.
        BeginMoveToPoint(spot + SleepBackingOffsetVector, MovementType::Walk);
        while (!Behaviour->HasReachedTarget) co_await NextFrame();
        // The approach may have taken long enough for the bed to be put away: test it as the last walk does.
        if (spotIsGone()) {
            StopInteractingWithFurniture();
            SetCurrentAction(CatAction::Unsure);
            co_return;
        }
        // The order is raised before the step onto the bed, so the cat is already drawn against
        // the piece while it climbs. A plain bed gets its order only on arrival.
        SetDrawOrderToFurnitureInteraction(*TargetFurnitureInteraction, SleepOffsetDrawOffset);
        BeginMoveToPoint(PositionOf(*TargetFurnitureInteraction), MovementType::Walk, true, true);
    } else {
        BeginMoveToPoint(spot, MovementType::Walk, false, true);
    }
    while (!Behaviour->HasReachedTarget) {
        if (spotIsGone()) {
            StopInteractingWithFurniture();
            SetCurrentAction(CatAction::Unsure);
            co_return;
        }
        co_await NextFrame();
    }
    // The loop above stops as soon as the target is reached, without testing the spot in that
    // round, so a bed put away in the same frame is caught here. The lines below use the spot
    // directly.
    if (spotIsGone()) {
        StopInteractingWithFurniture();
        SetCurrentAction(CatAction::Unsure);
        co_return;
    }
    Animator->SetMode(AnimationMode::Sleeping);
    if (!isOffset) SetDrawOrderToFurnitureInteraction(*TargetFurnitureInteraction, 0);
    // Whole seconds with the upper bound excluded: 20 to 39.
    const float duration = static_cast<float>(Random::Range(SleepMinSeconds, SleepMaxSecondsExcluded));
    float timer = 0;
    while (timer < duration && TargetFurnitureInteraction) {
        timer += Time::Delta();
        // Letting go of the spot clears the reference, which both ends this loop and skips the
        // step back off the bed below, since the cat has already left.
        if (!TargetFurnitureInteractionIsInProximity()) StopInteractingWithFurniture();
        co_await NextFrame();
    }
    if (TargetFurnitureInteraction && isOffset) {
        // The move is forced, like the step onto the bed, and retraces it to the point in front.
        // Only afterwards is the spot released, so the raised order lasts until the cat is off.
        BeginMoveToPoint(PositionOf(*TargetFurnitureInteraction) + SleepBackingOffsetVector, MovementType::Walk, true);
        while (!Behaviour->HasReachedTarget) co_await NextFrame();
    }
    StopInteractingWithFurniture();
    FindRandomValidPoint();
    SetCurrentAction(CatAction::MoveToPoint);
}

Routine CatAI::RunInteractWithFurniture() {
    const auto candidates = FreeSpotsInCatMap({FurnitureInteractionType::CatInteract});
    if (candidates.empty()) {
        FindRandomValidPoint();
        SetCurrentAction(CatAction::MoveToPoint);
        co_return;
    }
    TargetFurnitureInteraction =
        candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    const auto toy = TargetFurnitureInteraction->FurnitureBehaviour.As<InteractiveFurnitureBehaviour>();
    // Stays empty for a piece that is not interactive; the cat then still holds the spot for the
    // full time, with no toy to start or stop.
    _interactiveFurnitureAnimator = toy ? toy->InteractiveFurnitureAnimator : nullptr;
    TargetFurnitureInteraction->Occupied = true;
    BeginMoveToPoint(PositionOf(*TargetFurnitureInteraction), MovementType::Walk, false, true);
    while (!Behaviour->HasReachedTarget) {
        CheckTargetFurnitureInteractionIsValid();
        co_await NextFrame();
    }
    if (_interactiveFurnitureAnimator) _interactiveFurnitureAnimator->StartCatInteraction(_catInstance);
    const float duration = Random::Range(FURNITURE_INTERACT_MIN_SECONDS, FURNITURE_INTERACT_MAX_SECONDS);
    float timer = 0;
    while (timer < duration && TargetFurnitureInteraction && TargetFurnitureInteractionIsInProximity()) {
        timer += Time::Delta();
        co_await NextFrame();
    }
    // The toy is stopped through the field because the spot may be gone by now, and StopToyOf
    // needs the spot. When the spot is still held, the next call stops the same toy again, so
    // stopping has to bear being repeated.
    if (_interactiveFurnitureAnimator) _interactiveFurnitureAnimator->StopCatInteraction();
    _interactiveFurnitureAnimator = nullptr;
    StopInteractingWithFurniture();
    co_await NextFrame();
    FindRandomValidPoint();
    SetCurrentAction(CatAction::MoveToPoint);
}

Routine CatAI::RunInteractWithStation() {
    SetMinigamesEnabled(false);
    const Ref<CatAnimator> animator = CatAnimatorRef();
    // The station's animator puppets the cat during the stay, so the cat's own ticks are held back
    // until the assignment ends.
    if (animator) animator->DisableAnimatorTicks();
    SetDrawOrderToCatStation(0);
    while (_catInstance->IsAssignedToStation) co_await NextFrame();
    if (animator) {
        animator->ShouldUpdateRendererSortingOrder = true;
        animator->ResetRendererSortingOrders();
        animator->ResumeTickRoutine();
    }
    FindRandomValidPoint();
    SetCurrentAction(CatAction::MoveToPoint);
    // No wait lies between the switch of action and the end of the routine, so these last lines
    // still run after it.
    SetMinigamesEnabled(true);
    TargetCatStation = nullptr;
}

Routine CatAI::RunActPlayful() {
    SetMinigamesEnabled(false);
    std::vector<std::shared_ptr<CustomerInstance>> candidates;
    for (const auto& customer : _worldManager->GetAllCustomersInWorld()) {
        const Ref<Component> body = customer->Behaviour;
        const auto* customerBody = body ? dynamic_cast<const BehaviourBase*>(body.Get()) : nullptr;
        // Leaves customers who want at least one trait, have no cat yet and are not selected by
        // the player at this moment.
        if (!customer->DesiredTraits.empty() && !customer->HasPaired && customerBody && !customerBody->IsSelected) {
            candidates.push_back(customer);
        }
    }
    if (candidates.empty()) {
        SetMinigamesEnabled(true);
        SetCurrentAction(CatAction::Unsure);
        co_return;
    }
    std::vector<std::shared_ptr<CustomerInstance>> wantPlayful;
    for (const auto& customer : candidates) {
        if (std::ranges::find(customer->DesiredTraits, CatTrait::Playful) != customer->DesiredTraits.end()) {
            wantPlayful.push_back(customer);
        }
    }
    // Customers who want a playful cat come first: if two of five candidates do, the choice is
    // between those two, and only if none does is it among all five.
    const auto& pool = wantPlayful.empty() ? candidates : wantPlayful;
    const auto customer = pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
    const Ref<Component> customerBody = customer->Behaviour;
    // Whether the customer is still there for this cat, each frame of the approach.
    const auto customerIsLost = [&] {
        if (!Behaviour || !customerBody || customer->HasPaired) return true;
        const auto body = customerBody.As<CustomerBehaviour>();
        const Ref<CustomerAI> mind = body ? body->CustomerMind() : Ref<CustomerAI>();
        // This routine tells the customer about its cat only on arrival, so a mark seen during the
        // approach means that another cat got there first. A customer without a mind does not
        // count as lost.
        return mind && mind->RespondingToPlayfulCat;
    };
    auto positions = GetViablePlayfulTargetPositions(PositionOf(*customerBody));
    if (positions.empty()) {
        SetMinigamesEnabled(true);
        SetCurrentAction(CatAction::Unsure);
        co_return;
    }
    Vec2 target = GetNearestPointInList(PositionOf(*Behaviour), positions);
    bool outside = false;
    if (_mapBoundsManager) {
        if (const Ref<WorldBounds> bounds = _mapBoundsManager->GetCurrentWorldBounds()) {
            target = bounds->GetClosestInBoundsPoint(target);
            // A cat that itself stands outside the bounds is forced along, while the target has
            // been pulled inside them.
            outside = !bounds->IsPointInBounds(PositionOf(*Behaviour));
        }
    }
    BeginMoveToPoint(target, MovementType::Run, outside);
    while (!Behaviour->HasReachedTarget) {
        if (customerIsLost()) {
            // The cat is still running at this point, so the full interrupt is used: it ends the
            // move along with the action.
            FullInterrupt();
            co_return;
        }
        co_await NextFrame();
    }
    // The sides are worked out afresh from where the customer is now; either may have become
    // blocked during the run.
    positions = GetViablePlayfulTargetPositions(PositionOf(*customerBody));
    if (positions.empty()) {
        SetMinigamesEnabled(true);
        SetCurrentAction(CatAction::Unsure);
        co_return;
    }
    // The customer may have moved on meanwhile: the last steps are straight when nothing stands in the way, and
    // follow a path round whatever does.
    const Vec2 beside = GetNearestPointInList(PositionOf(*Behaviour), positions);
    BeginMoveToPoint(beside, MovementType::Walk, HopIsClear(PositionOf(*Behaviour), beside));
    while (!Behaviour->HasReachedTarget) {
        if (customerIsLost()) {
            FullInterrupt();
            co_return;
        }
        co_await NextFrame();
    }
    if (Behaviour && customerBody) {
        const float customerX = PositionOf(*customerBody).x;
        Animator->SetFaceLeft(customerX < PositionOf(*Behaviour).x);
        if (const auto body = customerBody.As<CustomerBehaviour>()) {
            if (const Ref<CustomerAI> mind = body->CustomerMind()) {
                // Passes the opposite of the cat's facing: for a cat at x = 2.35 and a customer at
                // x = 3 the cat faces right and the customer is told true. It is told before the
                // animation starts, so both act at the same time.
                mind->CatActingPlayfulToThisCustomer(!(customerX < PositionOf(*Behaviour).x));
            }
        }
        co_await Seconds(PlayAnimationAndGetDuration("Pers_Playful"));
    }
    SetMinigamesEnabled(true);
    SetCurrentAction(CatAction::Unsure);
}

Routine CatAI::RunActGoofy() {
    _isTired = true;
    float step = GoofyStep;
    for (int loop = 0; loop < GoofyLoops; ++loop) {
        // The sign carries over: a cat facing left flips it again at each loop.
        if (CatAnimatorRef() && CatAnimatorRef()->GetIsFacingLeft()) step = -step;
        const Vec2 target = PositionOf(*Behaviour) + Vec2(step, 0);
        const Ref<WorldBounds> bounds =
            _mapBoundsManager ? _mapBoundsManager->GetCurrentWorldBounds() : Ref<WorldBounds>();
        // A skipped hop uses up its loop without any wait. Without bounds all three are skipped,
        // and the action switches within the routine's first step.
        if (!bounds || !bounds->IsPointInBounds(target)) continue;
        // The hop is a straight run that no path steers: one that would cross or land on furniture is skipped too.
        if (!HopIsClear(PositionOf(*Behaviour), target)) continue;
        const float animationTime = PlayAnimationAndGetDuration("Pers_Goofy");
        co_await Seconds(GoofyLead);
        Behaviour->BeginMoveToPoint(target, MovementType::Run, true, 1, false);
        // The loop is timed by the animation, not by the arrival: one of 1.5 seconds gives 0.3
        // before the hop and 1.2 from its start to the next loop.
        co_await Seconds(animationTime - GoofyLead);
    }
    SetCurrentAction(CatAction::Unsure);
}

}  // namespace Purrlane
