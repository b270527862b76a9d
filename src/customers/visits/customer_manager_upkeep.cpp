// The customer manager's upkeep: the waiting places, refills, departures, the loaded save and the map switch.
#include <algorithm>

#include "customers/vips/vip_manager.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/widgets/customer_timer.h"
#include "engine/core/runtime.h"
#include "foundation/data/time_manager.h"
#include "shell/app/game_pause_manager.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/collectibles/collectible_instance.h"
#include "simulation/collectibles/collectible_manager.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/world_bounds.h"
#include "simulation/sessions/cat_interaction_instance.h"
#include "simulation/sessions/interaction_manager.h"

namespace Purrlane {

// Place i belongs to the customer at index i of the waiting list, and the places are worked out
// anew for the current count. One more or one fewer waiting customer can therefore shift the
// others, so callers run this after each spawn. The loop stops at the shorter of the two lists.
void CustomerManager::SetWaitingCustomerPosition(bool moveCustomersToPositionsImmediately) {
    const CustomerList waiting = GetWaitingCustomers();
    const std::vector<Vec2> points = _waitingAreaBounds->GetLeftHorizontalDistributedPoints(
        static_cast<int>(waiting.size()), WaitingAreaYScatter, WaitingAreaXBump);
    for (std::size_t i = 0; i < waiting.size() && i < points.size(); ++i) {
        const Ref<CustomerBehaviour> body = waiting[i]->Behaviour.As<CustomerBehaviour>();
        // A customer without a body is skipped but still uses up its index, so those behind it
        // keep their own places instead of closing the gap.
        if (!body) continue;
        if (moveCustomersToPositionsImmediately) {
            body->GetNode().SetPosition(points[i]);
            if (const Ref<IRenderer> renderer = body->Renderer()) renderer->SetFaceLeft(false);
        } else if (const Ref<CustomerAI> mind = body->CustomerMind()) {
            mind->BeginMoveToPoint(points[i], true, true, false);
        }
    }
}

// Refills the waiting area one customer at a time as a coroutine. _puttingCustomerIntoWorld stays
// true across the waits and is cleared on both ways out. Whoever stops the routine midway must
// clear it by hand, as OnGameUnpaused does.
Routine CustomerManager::PopulateWaitingArea(bool spawnCustomersInPlace) {
    _puttingCustomerIntoWorld = true;
    const int present = static_cast<int>(_worldManager->GetAllCustomersInWorld().size());
    const int target = GetTargetCustomerCount();
    if (present >= target) {
        _puttingCustomerIntoWorld = false;
        co_return;
    }
    const int waiting = static_cast<int>(GetWaitingCustomers().size());
    // The tightest of three limits wins: room under the target, free waiting places less the
    // reserve, and free cats. With target 6, present 2, one waiting out of 3, a reserve of 1 and 5
    // free cats, this is min(4, 2 - 1, 5) = 1. With 3 waiting the middle term is 0 - 1 = -1, and
    // the loop below simply does not run.
    const int count =
        std::min({target - present,
                  std::max(0, MaxWaitingCustomerCount - waiting) - NumberOfWaitingAreaSpotsToLeaveFreeAfterPause,
                  static_cast<int>(_catManager->GetAllFreeCats().size())});
    for (int i = 0; i < count; ++i) {
        co_await TryToSpawnCustomer(nullptr, false);
        if (spawnCustomersInPlace) {
            // Newcomers are set straight on their places, with no pause between them. The other
            // branch makes them walk and spaces out the entries.
            SetWaitingCustomerPosition(true);
        } else {
            SetWaitingCustomerPosition(false);
            co_await Seconds(DelayBetweenCustomersEnteringAfterResume);
        }
    }
    _puttingCustomerIntoWorld = false;
}

namespace {

// Searches from the back, so when a customer has several sessions the one latest in the list is
// found. Returns null when there is none.
std::shared_ptr<CatInteractionInstance> LastSessionOf(const InstanceList<CatInteractionInstance>& sessions,
                                                      const CustomerInstance& customer) {
    for (auto it = sessions.rbegin(); it != sessions.rend(); ++it) {
        if ((*it)->CustomerID == customer.InstanceID) return *it;
    }
    return nullptr;
}

}  // namespace

// A customer with no session never leaves by this test; waiting ones are judged elsewhere by wait
// time or by the free cats. Suspended time pushes the end back: a 20 minute session begun at 10:00
// and suspended for 5 ends at 10:25, and at exactly 10:25 the answer is already true.
bool CustomerManager::ShouldCustomerLeave(const CustomerInstance& customer) const {
    const auto session = LastSessionOf(_worldManager->GetAllCatInteractions(), customer);
    if (!session) return false;
    const DateTime end = session->InteractionStartTime + session->SessionTime + session->InteractionSuspendDuration;
    return end <= Now();
}

// Besides answering, this ends the session: a true result normally means the session has been
// destroyed, so the caller must go on to remove the customer. The note is left only if the
// customer has not paid and the cat can still be found.
bool CustomerManager::CreateCollectibleIfCustomerShouldLeave(const std::shared_ptr<CustomerInstance>& customer,
                                                             bool gameFreshlyLoaded) {
    if (!ShouldCustomerLeave(*customer)) return false;
    const auto sessions = _worldManager->GetAllCatInteractions();
    const auto session =
        std::ranges::find_if(sessions, [&](const auto& s) { return s->CustomerID == customer->InstanceID; });
    if (session == sessions.end()) return true;
    const TimeSpan timeTaken = (*session)->SessionTime;
    const auto cat = _worldManager->GetCatForItemID((*session)->CatID);
    if (!gameFreshlyLoaded) {
        (*session)->InteractionHasConcluded = true;
        (*session)->RevertBehaviourStatus();
    }
    // Its seat goes with it, whether the game was closed or only in the background.
    _interactionManager->DestroyCatInteractionInstance(*session);
    // Still true without a note: the customer goes either way, and one that has paid is not
    // rewarded twice.
    if (customer->Paid || !cat) return true;
    const int amount = _interactionManager->GetFinalBaseRewardForInteraction(*customer, *cat);
    // While a save is being loaded this runs before the customer's body is spawned, so the stored
    // position stands in for it.
    const Vec2 place = customer->Behaviour ? customer->Behaviour->GetNode().Position()
                                           : Vec2{customer->PositionX, customer->PositionY};
    if (gameFreshlyLoaded) {
        auto note = std::make_shared<CollectibleInstance>(Currency::Hearts, amount, GetCustomerParts(*customer),
                                                          cat->ItemID, GetCustomerName(*customer), timeTaken,
                                                          ShouldAwardDoubleBonusHearts(*customer));
        note->PositionX = place.x;
        note->PositionY = place.y;
        _worldManager->AddCollectibleToWorld(note);
    } else {
        _collectableManager->CreateCollectible(Currency::Hearts, amount, place, false, GetCustomerParts(*customer),
                                               cat->ItemID, GetCustomerName(*customer), timeTaken,
                                               ShouldAwardDoubleBonusHearts(*customer));
    }
    return true;
}

// Gathers the leaving customers first and removes them after the loop, so the world's customers
// are not changed while they are being walked. The gathered pointers also keep each customer alive
// through its removal.
void CustomerManager::CheckAllCustomersShouldBeInGame(bool gameFreshlyLoaded) {
    const auto sessions = _worldManager->GetAllCatInteractions();
    CustomerList leaving;
    for (const auto& customer : _worldManager->GetAllCustomersInWorld()) {
        // A paired customer whose session is gone has nothing left to end its stay, so it is
        // removed here without a note.
        const bool sessionLost = customer->HasPaired && !LastSessionOf(sessions, *customer);
        if (sessionLost || CreateCollectibleIfCustomerShouldLeave(customer, gameFreshlyLoaded)) {
            leaving.push_back(customer);
        }
    }
    for (const auto& customer : leaving) RemoveCustomer(customer);
    checkSpawnedCustomersStillCanBeAssignedCats();
}

// Sends off each waiting customer that no free cat can serve. With no free cats at all, any_of
// over the empty list is false and every waiting customer leaves.
void CustomerManager::checkSpawnedCustomersStillCanBeAssignedCats() {
    const auto freeCats = _catManager->GetAllFreeCats();
    CustomerList leaving;
    for (const auto& customer : GetWaitingCustomers()) {
        const auto wished = GetDesiredTraitsForCustomer(*customer);
        const bool served = std::ranges::any_of(freeCats, [&](const auto& cat) {
            // The kinds of wish are tried in order: picky, then a specific cat, then level. A
            // picky customer compares only the first trait on each side, and an empty list on
            // either side counts as no match. For level, a wish of 4 is not met by free cats of
            // level 2 and 3, but one cat of level 4 is enough.
            if (customer->IsPicky) {
                const auto data = cat->template DataAs<CatInfoData>();
                return data && !data->Traits.empty() && !wished.empty() && data->Traits.front() == wished.front();
            }
            if (customer->DesiresSpecificCat()) return cat->ItemID == customer->DesiredCatID;
            return cat->Level >= customer->DesiredLevel;
        });
        if (!served) leaving.push_back(customer);
    }
    for (const auto& customer : leaving) RemoveCustomer(customer);
}

void CustomerManager::RemoveCustomer(const std::shared_ptr<CustomerInstance>& customer) {
    _worldManager->RemoveCustomer(customer);
    const Ref<CustomerBehaviour> body = customer->Behaviour.As<CustomerBehaviour>();
    if (body) {
        // Stop at once: a routine left running would hold the waiting flag, the guidance target and the cells
        // that the walker reserved, long after the body is gone.
        if (const Ref<CustomerAI> mind = body->CustomerMind()) {
            mind->Release();
            mind->StopAllTasks();
        }
        body->CancelMove();
        body->ReleaseReservedCells();
    }
    // The VIP branch destroys the body itself, so it must not be destroyed here as well.
    if (customer->IsVIPInstance()) {
        VIPCustomerLeft(std::static_pointer_cast<VIPCustomerInstance>(customer));
    } else if (body) {
        body->DestroyThoughtBubble();
        // The shared tap hint may hang under the body; it must not go with it.
        body->SetTapHintTextActive(false);
        Destroy(Ref<Node>(body->GetNode()));
    }
}

// Clears the visit's flags on the instance but keeps HasDoneFirstSession, which is set once at
// least one paragraph has been unlocked.
void CustomerManager::VIPCustomerLeft(const std::shared_ptr<VIPCustomerInstance>& vip) {
    if (vip->NoParagraphsUnlocked > 0) vip->HasDoneFirstSession = true;
    vip->IsInWorld = vip->Arrived = vip->HasPaired = vip->Paid = vip->PaidBonus = false;
    if (const Ref<CustomerBehaviour> body = vip->Behaviour.As<CustomerBehaviour>()) {
        // Taken off the startup list while the renderer still exists, since the body is destroyed
        // just below.
        if (const auto animator = body->Renderer().As<IGameStartable>())
            _startableManager->DeregisterForStartup(animator);
        body->DestroyThoughtBubble();
        body->SetTapHintTextActive(false);
        Destroy(Ref<Node>(body->GetNode()));
    }
}

// Gives the customers of a loaded save their bodies one after another. Those that waited too long
// or whose session ran out get none and are removed after the loop.
Routine CustomerManager::CreateLoadedCustomerInstancesInWorld() {
    CustomerList marked;
    for (const auto& customer : _worldManager->GetAllCustomersInWorld()) {
        if (!customer->IsInWorld) continue;
        // The wait limit applies only to unpaired customers: one that arrived at 10:00 with a
        // limit of 5 minutes is marked at 10:06. The second test is then skipped, so no session is
        // looked up for it.
        if ((!customer->HasPaired && Now() - customer->ArriveTime > customer->MaxWaitTime) ||
            CreateCollectibleIfCustomerShouldLeave(customer, true)) {
            marked.push_back(customer);
            co_await NextFrame();
        } else {
            co_await TryToSpawnCustomer(customer, true);
            if (customer->HasPaired) {
                if (const Ref<CustomerBehaviour> body = customer->Behaviour.As<CustomerBehaviour>()) {
                    if (body->CustomerTimer) body->CustomerTimer->PeekAtWidget(CustomerAI::WidgetPeekSeconds);
                }
            }
        }
    }
    for (const auto& customer : marked) RemoveCustomer(customer);
    _lastCustomerArrivalCheckTime = Now();
}

// Departures are settled before any refill, so the refill counts only the customers that remain.
// Stopping the load routine can cut it off before its own last line, which is why the flag is
// cleared here.
void CustomerManager::OnGameUnpaused() {
    const bool started = _startableManager->IsGameStarted();
    if (started) CheckAllCustomersShouldBeInGame(false);
    _customerLoadRoutine.Stop();
    // A VIP whose body was still being dressed comes again with the next arrival.
    if (_isSpawningVIPCustomer) _vipManager->NextCustomerShouldBeVIP = true;
    _puttingCustomerIntoWorld = false;
    // The pause must be longer than the limit, so exactly 2 minutes brings no refill, and the
    // player must be above level 5.
    if (started && _gamePauseManager->PauseDuration > PopulateWaitingAreaAfterPauseLength && PlayerLevel() > 5) {
        _customerLoadRoutine = TaskRunner(this, PopulateWaitingArea(false));
    }
}

void CustomerManager::OnMapContextSwitchLoadingScreenShown(MapID targetMapID) {
    // Going to the lounge halts arrivals and notes the time. Any other target measures the absence
    // from that stamp, and both sides read UtcNow, so they stay comparable.
    if (targetMapID == MapID::Lounge) {
        CheckForCustomerArrival = false;
        _lastCafeViewTime = DateTime::UtcNow();
        return;
    }
    checkSpawnedCustomersStillCanBeAssignedCats();
    // A refill already under way is left to finish instead of being replaced. This one passes
    // true, so the customers stand in place and do not walk in.
    if (_startableManager->IsGameStarted() &&
        DateTime::UtcNow() - _lastCafeViewTime > PopulateWaitingAreaAfterLeavingCafe && PlayerLevel() > 5 &&
        !_customerLoadRoutine.IsRunning()) {
        _customerLoadRoutine = TaskRunner(this, PopulateWaitingArea(true));
    }
    CheckForCustomerArrival = true;
}

}  // namespace Purrlane
