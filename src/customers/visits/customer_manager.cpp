/*
 * Decides when a customer enters the café, who it is and which cats it accepts, and answers
 * questions about its looks, name and occupation. Tick checks the timers and the room left, then
 * DoCustomerArrival picks a VIP, a unique customer or nobody; an empty pointer travels on to
 * TryToSpawnCustomer, which turns it into an ordinary customer. The spawn is a routine that waits
 * over several frames for the body's parts, and `_puttingCustomerIntoWorld` holds back further
 * arrivals meanwhile. The questions at the end take a VIP's answers from the VIP manager and other
 * customers' answers from the record.
 */
#include "customers/visits/customer_manager.h"

#include <algorithm>

#include "customers/body/customer_animator.h"
#include "customers/looks/occupation_data.h"
#include "customers/looks/random_customer_instance.h"
#include "customers/vips/vip_manager.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/unique_customer_data.h"
#include "customers/visits/vip_customer_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "foundation/lib/list_extensions.h"
#include "foundation/resources/localization_manager.h"
#include "layout/rooms/expansion_manager.h"
#include "shell/app/game_pause_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/sessions/thought_bubble_base.h"

namespace Purrlane {

void CustomerManager::OnInjected() {
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, 0);
    _lastCafeViewTime = DateTime::UtcNow();
    _gamePauseManager->OnGameResumed.Subscribe(this, &CustomerManager::OnGameUnpaused);
}

// Arrival times are all measured with this clock, so they must not be mixed with the engine time
// that Tick uses to space out its own checks.
DateTime CustomerManager::Now() const {
    return _timeManager->GetTime();
}

float CustomerManager::PlayerLevel() const {
    return _inventoryManager->GetPlayerLevel();
}

bool CustomerManager::IsInCafe() const {
    return _mapContextManager->CurrentMapContext() == MapID::Cafe;
}

// Three waits are nested here: engine time limits how often anything is looked at,
// CustomerCheckInterval how often an arrival is considered, and CustomerCadence how soon one
// customer may follow another.
void CustomerManager::Tick() {
    const auto engineTime = static_cast<float>(Time::Now());
    if (engineTime - _lastCheckTime < TickSeconds) return;
    _lastCheckTime = engineTime;
    if (!CheckForCustomerArrival) return;
    const DateTime now = Now();
    if (now <= _lastCustomerArrivalCheckTime + CustomerCheckInterval) return;
    // Stamped before the conditions are tested, so a refused arrival also waits a full interval
    // before it is considered again.
    _lastCustomerArrivalCheckTime = now;
    if (now > _lastCustomerArrivalTime + CustomerCadence && ShouldCustomerArrive()) DoCustomerArrival(now);
}

// Acts as if a customer had just come in: the next one has to wait out the whole CustomerCadence
// from now.
void CustomerManager::ResetCustomerArrivalDelay() {
    _lastCustomerArrivalTime = Now();
}

int CustomerManager::GetTargetCustomerCount() const {
    return _expansionManager->GetMaxCustomersForNumUnlockedExpansions(
        _expansionManager->GetNumberOfUnlockedExpansions());
}

// Counts customers in the world that have no cat yet, including those still walking to the waiting
// area, since Arrived is not looked at.
CustomerManager::CustomerList CustomerManager::GetWaitingCustomers() const {
    CustomerList waiting;
    for (const auto& customer : _worldManager->GetAllCustomersInWorld()) {
        if (!customer->HasPaired) waiting.push_back(customer);
    }
    return waiting;
}

// The cheap refusals come first and the search for a free point in the waiting area last. All of
// them must pass.
bool CustomerManager::ShouldCustomerArrive() const {
    if (_puttingCustomerIntoWorld || !IsInCafe()) return false;
    if (static_cast<int>(_worldManager->GetAllCustomersInWorld().size()) >= GetTargetCustomerCount()) return false;
    const int waiting = static_cast<int>(GetWaitingCustomers().size());
    if (waiting >= MaxWaitingCustomerCount) return false;
    const int freeCats = static_cast<int>(_catManager->GetAllFreeCats().size());
    // Each waiting customer is counted against one free cat. With 3 free cats, a third customer
    // may come while 2 are waiting, but no fourth while 3 are.
    if (freeCats == 0 || waiting >= freeCats) return false;
    return _navigationManager->DoesFreePointInWaitingAreaBoundsExist();
}

// A VIP goes before a unique customer, even when both are due. A pointer that stays empty is not a
// failure: it asks for an ordinary customer.
void CustomerManager::DoCustomerArrival(DateTime now) {
    std::shared_ptr<CustomerInstance> customer;
    const DateTime lastUnique = _worldManager->GetLastUniqueCustomerArrivalTime();
    if (_vipManager->NextCustomerShouldBeVIP) {
        customer = ArriveVIPCustomer();
    } else if (lastUnique + TimeSpan::FromHours(HOURS_BETWEEN_UNIQUE_CUSTOMERS) - now <= TimeSpan{} ||
               ForceUniqueCustomer) {
        customer = ArriveUniqueCustomer();
    }
    StartLoadingCustomer(customer, false);
    // Counted from the decision, not from the moment the body appears, so a spawn that times out
    // uses up the cadence as well.
    _lastCustomerArrivalTime = now;
}

std::shared_ptr<CustomerInstance> CustomerManager::ArriveVIPCustomer() {
    // Copied before the manager is told of the arrival, so the choice does not depend on what that
    // call does to PendingVIP.
    const std::shared_ptr<VIPCustomerData> pending = _vipManager->PendingVIP;
    _vipManager->VIPCustomerHasArrived();
    if (pending) return GetVIPCustomerInstance(pending);
    // A VIP met before may come back at any level; a new one waits for its own.
    std::vector<std::shared_ptr<VIPCustomerData>> rows;
    for (const auto& row : _dataManager->VIPCustomerDB.Items) {
        if (row->LevelUnlocked <= PlayerLevel() || _worldManager->GetVIPCustomerFromID(row->ID)) rows.push_back(row);
    }
    // With none that may come, the arrival is an ordinary customer.
    return rows.empty() ? nullptr : GetVIPCustomerInstance(ListExtensions::RandomItem(rows));
}

// Reuses the saved record, so that what the player has found out about the VIP is kept; a new
// record is made only for a VIP without one. Empty when there is no row or the VIP is in the world
// already, which keeps the same VIP from appearing twice.
std::shared_ptr<VIPCustomerInstance> CustomerManager::GetVIPCustomerInstance(
    const std::shared_ptr<VIPCustomerData>& row) const {
    if (!row) return nullptr;
    if (const auto saved = _worldManager->GetVIPCustomerFromID(row->ID)) return saved->IsInWorld ? nullptr : saved;
    return std::make_shared<VIPCustomerInstance>(*row);
}

std::shared_ptr<VIPCustomerInstance> CustomerManager::GetVIPCustomerForPlayerLevel() const {
    const int level = _worldManager->GetInventory()->Level;
    for (const auto& row : _dataManager->VIPCustomerDB.Items) {
        // Stops at the first row the level allows. If that VIP is in the world, the result is
        // empty and later rows are not tried.
        if (row->LevelUnlocked <= level) return GetVIPCustomerInstance(row);
    }
    return nullptr;
}

std::shared_ptr<CustomerInstance> CustomerManager::ArriveUniqueCustomer() {
    ForceUniqueCustomer = false;
    // The pending row is used up by this arrival. It is taken as given: the test for customers
    // already present applies only to rows drawn at random.
    std::shared_ptr<UniqueCustomerData> row = std::move(PendingUniqueCustomer);
    PendingUniqueCustomer = nullptr;
    if (!row) {
        std::vector<std::shared_ptr<UniqueCustomerData>> rows;
        const auto present = _worldManager->GetAllCustomersInWorld();
        for (const auto& candidate : _dataManager->UniqueCustomerDB.Items) {
            const bool isPresent =
                std::ranges::any_of(present, [&](const auto& c) { return c->ItemID == candidate->ID; });
            if (!isPresent) rows.push_back(candidate);
        }
        if (!rows.empty()) row = ListExtensions::RandomItem(rows);
    }
    // Stamped even when no row is left, so the full wait starts again instead of every following
    // arrival trying for a unique customer.
    _worldManager->SetLastUniqueCustomerArrivalTime(Now());
    // Every regular is in already: an ordinary customer comes instead.
    if (!row) return nullptr;

    auto customer = std::make_shared<CustomerInstance>();
    customer->ItemID = row->ID;
    customer->DesiredTraits = {row->DesiredTrait};
    customer->MaxWaitTime = CustomerInstance::NewCustomerMaxWaitTime;
    customer->HasRandomInstanceGenerated = true;
    customer->DesiredLevel = GetRandomLevelRequiredForNewCustomer();
    // This customer's wish follows the level of one particular cat. Without that cat, or with its
    // level at 0, the random level from above stays.
    if (row->ID == "CUST_004") {
        if (const auto cat = _worldManager->GetCatForItemID("CAT_010"); cat && cat->Level != 0) {
            customer->DesiredLevel = cat->Level;
        }
    }
    // The list is copied because it is moved into the identity below; moving the row's own list
    // would leave the row without parts for the next visit. The parts themselves are still shared
    // with the row.
    std::vector<std::shared_ptr<CustomerComponentInstance>> parts = row->Parts;
    customer->RandomCustomerInstance = std::make_shared<RandomCustomerInstance>(
        row->IsMale, _localizationManager->GetString(row->Name), 0, row->Occupation, Region::AmericaEurope,
        PersonalityType::ENFJ, StarSign::Aquarius, std::move(parts), true);
    return customer;
}

// Gives an ordinary customer its wish. The plain wish is filled in first, so returning early when
// picky customers are switched off still leaves a complete record.
void CustomerManager::InitializeNewCustomerInstance(CustomerInstance& customer) {
    customer.DesiredLevel = GetRandomLevelRequiredForNewCustomer();
    customer.DesiredTraits = {GetRandomTraitAvailableAtCurrentLevel()};
    customer.MaxWaitTime = CustomerInstance::NewCustomerMaxWaitTime;
    const auto& config = _dataManager->MiscConfigData;
    if (!config || config->PickyCustomersEnabled != 1) return;
    const float p = Random::Range(0.0f, 1.0f);
    const float q = Random::Range(0.0f, 1.0f);
    const float level = PlayerLevel();
    const auto freeCats = _catManager->GetAllFreeCats();
    // The trait requirement is tried first and the specific cat only if it fails, so a customer
    // never gets both. With a TraitRequirementChance of 0.3 and the level reached, a `p` of 0.2
    // makes the customer picky whatever `q` is; a `p` of 0.5 leaves the decision to `q`.
    if (level >= static_cast<float>(config->TraitRequirementLevel) && p < config->TraitRequirementChance) {
        customer.IsPicky = true;
        // The trait is the hurdle here, so the level is put at its lowest.
        customer.DesiredLevel = 1;
        const auto cat = freeCats.empty() ? nullptr : ListExtensions::RandomItem(freeCats);
        const auto data = cat ? cat->DataAs<CatInfoData>() : nullptr;
        // The first trait is used because CustomerDesiresDraggingCat compares only first traits.
        // As the wish is copied from a free cat, at least that cat can meet it; Friendly stands in
        // when there is no cat or no trait to copy.
        customer.DesiredTraits = {data && !data->Traits.empty() ? data->Traits.front() : CatTrait::Friendly};
    } else if (level >= static_cast<float>(config->SpecificCatRequirementLevel) &&
               q < config->SpecificCatRequirementChance && !freeCats.empty()) {
        const auto cat = ListExtensions::RandomItem(freeCats);
        customer.DesiredCatID = cat->ItemID;
        // Taken from the wished cat itself, so that the level asked for is not above what that cat
        // has at this moment.
        customer.DesiredLevel = cat->Level;
        const auto data = cat->DataAs<CatInfoData>();
        customer.DesiredTraits = {data && !data->Traits.empty() ? data->Traits.front() : CatTrait::Friendly};
    }
}

// Picks a level that the free cats can still serve. Each cat is first set against a waiting
// customer, the most demanding one it can satisfy, and only cats left over raise the limit. With
// free cats of levels 2 and 3, in that order, and one customer waiting for level 2, the first cat
// is taken and the second sets the limit to 3, so the result is 1, 2 or 3.
int CustomerManager::GetRandomLevelRequiredForNewCustomer() const {
    if (PlayerLevel() < 6) return 1;
    int highest = 1;
    CustomerList waiting = GetWaitingCustomers();
    for (const auto& cat : _catManager->GetAllFreeCats()) {
        bool taken = false;
        // Stops at 2, so a customer who wants level 1 does not tie up a cat in this count.
        for (int level = cat->Level; level >= 2 && !taken; --level) {
            const auto match =
                std::ranges::find_if(waiting, [level](const auto& c) { return c->DesiredLevel == level; });
            if (match != waiting.end()) {
                // Each waiting customer can take only one cat, so it leaves this local copy of the
                // list.
                waiting.erase(match);
                taken = true;
            }
        }
        if (!taken) highest = std::max(highest, cat->Level);
    }
    // The upper bound is excluded, hence the added 1. When no cat is left over, the range holds
    // only 1.
    return Random::Range(1, highest + 1);
}

// Draws a cat row first and then one of its traits, so a trait shared by many cats comes up more
// often. Friendly is the answer below level 3 and wherever there is nothing to draw from.
CatTrait CustomerManager::GetRandomTraitAvailableAtCurrentLevel() const {
    if (PlayerLevel() < 3) return CatTrait::Friendly;
    const auto rows = _catManager->GetCatsAvailableAtCurrentLevel();
    if (rows.empty()) return CatTrait::Friendly;
    const auto& traits = ListExtensions::RandomItem(rows)->Traits;
    if (traits.empty()) return CatTrait::Friendly;
    // The upper bound is excluded twice over, so a cat's last trait is never wished for unless it is its only one.
    return traits[Random::Range(0, static_cast<int>(traits.size()) - 1)];
}

CatTrait CustomerManager::GetRandomTrait() {
    // The upper bound is excluded, so the values are 0 to 12 and must all be valid in CatTrait.
    // Changing the number of traits means changing the bound.
    return static_cast<CatTrait>(Random::Range(0, 13));
}

// Returns without waiting for the customer to appear. An empty `customer` asks for an ordinary
// one.
void CustomerManager::StartLoadingCustomer(const std::shared_ptr<CustomerInstance>& customer, bool loadInstantly) {
    TaskRunner::Run(this, TryToSpawnCustomer(customer, loadInstantly));
}

// The record is passed by value because the routine goes on after its caller has returned and has
// to keep the record alive between frames.
Routine CustomerManager::TryToSpawnCustomer(std::shared_ptr<CustomerInstance> customer, bool loadInstantly) {
    // Makes ShouldCustomerArrive refuse until this routine is done. Each way out has to clear it
    // again, or no more customers would come.
    _puttingCustomerIntoWorld = true;
    if (!customer) {
        customer = std::make_shared<CustomerInstance>();
        InitializeNewCustomerInstance(*customer);
    }
    const Ref<CustomerBehaviour> body = _customerBehaviourFactory->Create(customer, loadInstantly);
    const auto& identity = customer->RandomCustomerInstance;
    // An identity without a first name, or no identity at all, as with a VIP, falls back to the
    // ItemID.
    body->GetNode().Name = identity && !identity->FirstName.empty() ? identity->FirstName : customer->ItemID;
    // The bubble is named after its customer, so that it is not taken for a cat's.
    if (body->ThoughtBubble) body->ThoughtBubble->GetNode().Name = body->GetNode().Name + "Bubble";
    // Normally the body stays inactive until its looks are complete, and SpawnCustomer then
    // switches it on. An instant load shows it from the start.
    body->GetNode().SetActive(loadInstantly);
    if (customer->IsVIPInstance()) _isSpawningVIPCustomer = true;

    float timeLeft = SpawnTimeoutInSeconds;
    // The body is tested in each round because it may be destroyed between two frames. The time is
    // checked only while parts are missing, so a body that is ready in the last frame still
    // spawns.
    while (!body || !body->PartsAreSetUp) {
        if (!body || timeLeft <= 0) {
            Log::Warning("<color='red'>Did not spawn customer. Reason: Part load timed out.</color>");
            // The record has not been added to the world by this routine yet, so removing the node
            // is enough here.
            if (body) Destroy(Ref<Node>(body->GetNode()));
            _puttingCustomerIntoWorld = false;
            co_return;
        }
        timeLeft -= Time::Delta();
        co_await NextFrame();
    }
    _isSpawningVIPCustomer = false;
    SpawnCustomer(customer);
    _customerLoadRoutine.Stop(true);
    _puttingCustomerIntoWorld = false;
}

// Expects a body whose parts are ready. Places it, enters the record in the world and only then
// starts its routines and fills its widgets.
void CustomerManager::SpawnCustomer(const std::shared_ptr<CustomerInstance>& customer) {
    const Ref<CustomerBehaviour> body = customer->Behaviour.As<CustomerBehaviour>();
    // Has to be worked out before IsInWorld is set below: the flag tells a customer restored at
    // its saved position from a new one, who starts at the door.
    const Vec2 place =
        customer->IsInWorld ? Vec2{customer->PositionX, customer->PositionY} : _navigationManager->GetDoorPosition();
    body->GetNode().SetPosition(place);
    customer->IsInWorld = true;
    // VIPs go into a list of their own, from which GetVIPCustomerInstance finds them again on a
    // later visit.
    if (customer->IsVIPInstance()) {
        _worldManager->AddVIPCustomer(std::static_pointer_cast<VIPCustomerInstance>(customer));
    } else {
        _worldManager->AddCustomer(customer);
    }
    body->GetNode().SetActive(true);
    if (const Ref<CustomerAI> mind = body->CustomerMind()) mind->StartWidgetRoutines();
    if (const Ref<CustomerAnimator> animator = body->Renderer().As<CustomerAnimator>()) animator->StartBlinkRoutine();
    body->RefreshWidgetStatus();
    body->RefreshNavigation();
}

// A VIP is shown as one only after a finished first session and with at least one unlocked trait.
// Until then the body gives it an ordinary bubble and name tag.
bool CustomerManager::VIPCustomerShouldAppearAsVIP(const CustomerInstance& customer) const {
    const auto* vip = dynamic_cast<const VIPCustomerInstance*>(&customer);
    return vip && !vip->UnlockedTraits.empty() && vip->HasDoneFirstSession;
}

bool CustomerManager::ShouldAwardDoubleBonusHearts(const CustomerInstance& customer) const {
    const auto* vip = dynamic_cast<const VIPCustomerInstance*>(&customer);
    // Exactly 4 paragraphs are required; 3 do not count.
    return vip && vip->NoParagraphsUnlocked == 4;
}

// Tells whether the cat meets the customer's special requirement. Being picky goes before a
// specific cat, and a customer with neither takes any cat. The desired level is not tested here,
// so a true answer does not mean that the cat's level is high enough.
bool CustomerManager::CustomerDesiresDraggingCat(const std::shared_ptr<CustomerInstance>& customer,
                                                 const std::shared_ptr<CatInstance>& cat) const {
    if (!customer || !cat) return false;
    if (customer->IsPicky) {
        const auto data = cat->DataAs<CatInfoData>();
        const auto wished = GetDesiredTraitsForCustomer(*customer);
        // Only the first trait on each side counts. A cat whose second trait is the wished one is
        // turned down, and so is a cat without data or traits.
        return data && !data->Traits.empty() && !wished.empty() && data->Traits.front() == wished.front();
    }
    if (customer->DesiresSpecificCat()) return cat->ItemID == customer->DesiredCatID;
    return true;
}

AnimationMode CustomerManager::GetReactionForDraggingCat(const std::shared_ptr<CustomerInstance>& customer,
                                                         const std::shared_ptr<CatInstance>& cat) const {
    return CustomerDesiresDraggingCat(customer, cat) ? AnimationMode::Excited : AnimationMode::Idle;
}

// A customer with no identity yet gives an empty list, which callers must be ready for.
std::vector<std::shared_ptr<CustomerComponentInstance>> CustomerManager::GetCustomerParts(
    const CustomerInstance& customer) const {
    if (customer.IsVIPInstance()) return _vipManager->GetPartsForVIPCustomer(customer.ItemID);
    if (customer.RandomCustomerInstance) return customer.RandomCustomerInstance->Components;
    return {};
}

std::string CustomerManager::GetCustomerName(const CustomerInstance& customer) const {
    if (customer.IsVIPInstance()) {
        const std::string key = _vipManager->GetNameForVIPCustomer(customer.ItemID);
        // An empty key is returned as it is and not looked up. For other customers the first name
        // is already finished text and needs no lookup.
        return key.empty() ? key : _localizationManager->GetString(key);
    }
    return customer.RandomCustomerInstance ? customer.RandomCustomerInstance->FirstName : std::string{};
}

bool CustomerManager::GetCustomerIsMale(const CustomerInstance& customer) const {
    if (customer.IsVIPInstance()) {
        return _vipManager->GetIsMaleForVIPCustomer(customer.ItemID);
    }
    return customer.RandomCustomerInstance && customer.RandomCustomerInstance->IsMale;
}

std::vector<CatTrait> CustomerManager::GetDesiredTraitsForCustomer(const CustomerInstance& customer) const {
    if (customer.IsVIPInstance()) {
        // A VIP whose row is no longer in the data has no wishes, which keeps an old save from
        // asking the manager for an unknown id.
        if (!_dataManager->VIPCustomerDB.ContainsID(customer.ItemID)) return {};
        const auto traits = _vipManager->GetDesiredTraitsForVIPCustomer(customer.ItemID);
        return {traits.begin(), traits.end()};
    }
    return customer.DesiredTraits;
}

namespace {

// Looks through the rows in order and gives an empty pointer when none has the id, which leads the
// callers to their fallback.
std::shared_ptr<OccupationData> FindOccupation(const std::vector<std::shared_ptr<OccupationData>>& rows,
                                               const std::string& id) {
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row->ID == id; });
    return found == rows.end() ? nullptr : *found;
}

}  // namespace

// Returns the occupation as it stands in the data, without translating it; text for the screen
// comes from GetDisplayableCustomerOccupation.
std::string CustomerManager::GetCustomerOccupation(const CustomerInstance& customer) const {
    if (customer.IsVIPInstance()) {
        return _vipManager->GetOccupationForVIPCustomer(customer.ItemID);
    }
    const auto& identity = customer.RandomCustomerInstance;
    if (!identity) return {};
    auto row = identity->IsUniqueCustomer
                   ? FindOccupation(_dataManager->UniqueCustomerOccupationDB.Items, identity->OccupationID)
                   : FindOccupation(_dataManager->CustomerOccupationDB.Items, identity->OccupationID);
    // An id that is in no row gets a random occupation from the common table. It is drawn anew on
    // each call and not stored, so two calls may give different answers.
    if (!row && !_dataManager->CustomerOccupationDB.Items.empty()) {
        row = ListExtensions::RandomItem(_dataManager->CustomerOccupationDB.Items);
    }
    return row ? row->Occupation : std::string{};
}

std::string CustomerManager::GetDisplayableCustomerOccupation(const CustomerInstance& customer) const {
    if (customer.IsVIPInstance()) {
        const std::string key = _vipManager->GetOccupationForVIPCustomer(customer.ItemID);
        return key.empty() ? key : _localizationManager->GetString(key);
    }
    const auto& identity = customer.RandomCustomerInstance;
    if (!identity) return {};
    if (identity->IsUniqueCustomer) {
        if (const auto row = FindOccupation(_dataManager->UniqueCustomerOccupationDB.Items, identity->OccupationID)) {
            // Rows for unique customers say themselves whether their text is a key to look up or
            // is ready to show. Rows from the common table are always looked up.
            return row->ShouldLocalise ? _localizationManager->GetString(row->Occupation) : row->Occupation;
        }
    }
    // Also reached by a unique customer whose id is not in its own table, so the common table gets
    // a try before a random row is drawn.
    auto row = FindOccupation(_dataManager->CustomerOccupationDB.Items, identity->OccupationID);
    if (!row && !_dataManager->CustomerOccupationDB.Items.empty()) {
        row = ListExtensions::RandomItem(_dataManager->CustomerOccupationDB.Items);
    }
    return row ? _localizationManager->GetString(row->Occupation) : std::string{};
}

}  // namespace Purrlane
