/*
 * Decides which of the player's cats walk in the shown room and works out what a cat's next level
 * takes. `Tick` corrects the number by one cat per check, while `ShuffleExcessCats` swaps the
 * spare cats on resume, on a map switch and after loading. Both measure against `CatLimit`, so
 * `RecalculateCatLimit` has to run before them. The roster itself is held by the world manager,
 * and the lists here are filtered from it on request. Level-up answers combine the cat's data row
 * with the upgrade table, where -1 stands for a figure that could not be looked up.
 */
#include "simulation/cats/cat_manager.h"

#include <algorithm>
#include <stdexcept>

#include "customers/visits/customer_manager.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/os/preferences.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "layout/lounge/station_manager.h"
// (after the maths, which the expansions' header takes for granted)
#include "layout/rooms/expansion_manager.h"
#include "shell/app/game_manager.h"
#include "shell/app/game_pause_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/hud/menu_manager.h"
#include "shop/album/cat_inventory_ui.h"
#include "simulation/ai/ai_base.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_session_data.h"
#include "simulation/cats/cat_upgrade_data.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_agent.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/world_bounds.h"
#include "simulation/sessions/cat_interaction_instance.h"
#include "simulation/sessions/thought_bubble_base.h"

namespace Purrlane {
namespace {

// Visits each cat once and in list order, which `IsFree` depends on. The list must hold no null
// pointers, since each one is dereferenced.
template <class Keep>
CatManager::CatList Filter(const CatManager::CatList& cats, Keep keep) {
    CatManager::CatList kept;
    for (const auto& cat : cats) {
        if (keep(*cat)) kept.push_back(cat);
    }
    return kept;
}

// Keeps values outside 0 to `Legendary` away from the upgrade table's columns; the callers turn a
// refusal into -1.
bool IsValidRarity(ItemRarity rarity) {
    return static_cast<int>(rarity) >= 0 && static_cast<int>(rarity) <= static_cast<int>(ItemRarity::Legendary);
}

}  // namespace

void CatManager::OnInjected() {
    OnNewCatEnteredWorld.Subscribe(this, &CatManager::HandleNewCatEnteredWorld);
    if (_expansionManager) {
        // Only the limit changes here. The cats follow later, one per check, through `Tick`.
        _expansionManager->OnUpdateWorldArea.Subscribe(this, [this](const Rect&, MapID) { RecalculateCatLimit(); });
    }
    _gamePauseManager->OnGameResumed.Subscribe(this, &CatManager::ShuffleExcessCats);
    _startableManager->RegisterForStartup(this);
    _inventory = _worldManager->GetInventory();
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, 0);
}

void CatManager::GameStarted() {
    RecalculateCatLimit();
    OnCatUpgradeStatusChanged.Raise(CatsAreAvailableForUpgrade());
}

// The limit comes first because the shuffle fills the room up to it. Both steps take the room from
// the map context manager, not from `targetMapID`.
void CatManager::OnMapContextSwitchLoadingScreenShown(MapID targetMapID) {
    RecalculateCatLimit();
    ShuffleExcessCats();
}

// This is a plain function without a coroutine body, so a call throws at once instead of handing
// back a routine.
Routine CatManager::OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID) {
    throw std::logic_error("The roster answers the map switch at once");
}

bool CatManager::IsLowGraphics() const {
    return Preferences::GetInt(GameManager::LowGraphicsModeKey) == 1;
}

// In the lounge the limit follows the stations: 4 unlocked give 12 cats, or 8 in low graphics. No
// stations, or no station manager, count as one station, so the lounge still gets 3 or 2.
// Elsewhere it follows the customers: a target of 5 gives 8 cats, or 7 in low graphics. The result
// is stored, so it must be worked out again when one of these inputs changes.
void CatManager::RecalculateCatLimit() {
    if (_mapContextManager->CurrentMapContext() == MapID::Lounge) {
        const int stations = std::max(1, _stationManager ? _stationManager->GetNumUnlockedStations() : 0);
        CatLimit =
            stations * (IsLowGraphics() ? LowGraphicsExcessCatsPerCatStationUnlocked : ExcessCatsPerCatStationUnlocked);
        return;
    }
    const int customers = _customerManager ? std::max(0, _customerManager->GetTargetCustomerCount()) : 0;
    CatLimit = customers + (IsLowGraphics() ? LowGraphicsMaxExcessCats : MaxExcessCats);
}

void CatManager::Tick() {
    // Two clocks are used: the engine's time limits how often the check below is reached, and the
    // time manager's clock spaces the arrivals. `_lastCheckTime` starts at minus one interval, so
    // a tick at time 0 already passes.
    if (Time::Now() - _lastCheckTime < TickSeconds) return;
    _lastCheckTime = static_cast<float>(Time::Now());
    const DateTime now = _timeManager->GetTime();
    // More than three seconds must have gone by; exactly three is still too early.
    if (now <= _lastExcessCatCheckTime + TimeSpan::FromSeconds(ExcessCatArriveCheckInterval)) return;
    _lastExcessCatCheckTime = now;
    const auto active = GetAllActiveCatsInCurrentRoom().size();
    // One cat moves per check, so with a limit of 8 and 5 cats walking the room needs at least
    // three checks to fill. A room exactly at its limit is left alone.
    if (static_cast<int>(active) < CatLimit && !GetAllInactiveCats().empty()) {
        AddRandomExcessCat();
    } else if (static_cast<int>(active) > CatLimit) {
        RemoveRandomExcessCat();
    }
}

void CatManager::AddRandomExcessCat() {
    // May add nobody, as the candidate is null when no cat is idle or when the drawn one still has
    // a saved session.
    if (const auto cat = GetCandidateInactiveCat()) CreateCatInWorldFromInstance(cat);
}

void CatManager::RemoveRandomExcessCat() {
    // Takes the first free walking cat in roster order. If all walking cats are at stations or in
    // sessions, nobody leaves and a later check tries again.
    const CatList free = GetAllFreeCatsInWorld();
    if (!free.empty()) RemoveExcessCat(free.front());
}

void CatManager::ShuffleExcessCats() {
    if (!_startableManager->IsGameStarted()) return;
    // The loop runs over a new list, so clearing `IsInWorld` on the way does not disturb it.
    for (const auto& cat : GetAllFreeCatsInWorld()) RemoveExcessCat(cat);
    // Counted after the removals, because cats at stations, in sessions or being dragged stay and
    // take up places. With a limit of 8 and 3 such cats in the room, 5 draws follow; a negative
    // result means no draws. A draw can come up empty, so the room may end below its limit until
    // `Tick` tops it up.
    const int missing = CatLimit - static_cast<int>(GetAllActiveCatsInCurrentRoom().size());
    for (int draw = 0; draw < missing; ++draw) AddRandomExcessCat();
}

void CatManager::HandleNewCatEnteredWorld(const std::shared_ptr<CatInstance>& newCat) {
    // At most one cat leaves for each arrival, and not the newcomer. Reaching the limit exactly
    // sends nobody away.
    if (static_cast<int>(GetAllActiveCatsInCurrentRoom().size()) > CatLimit) RemoveRandomUnpinnedCatExcept(newCat);
}

// Making cats

void CatManager::CreateCatFromInstance(const std::shared_ptr<CatInstance>& cat) {
    // Spare cats that walk back in also pass through here, so `AddCat` and the listeners below
    // must expect a cat that is already in the roster.
    _worldManager->AddCat(cat);
    OnNewCatAdoptedHandler.Raise();
}

std::shared_ptr<CatInstance> CatManager::CreateCatInWorldFromInstance(const std::shared_ptr<CatInstance>& cat) {
    // A cat that still has its body keeps it and is only placed again; the factory is used just
    // for a cat without one.
    Ref<CatBehaviour> body = cat->Behaviour.As<CatBehaviour>();
    if (!body) {
        body = _catFactory->Create(cat);
        const auto row = RowOf(*cat);
        body->GetNode().Name = cat->ItemID + " " + (row ? _localizationManager->GetString(row->Name) : "");
    }
    body->GetNode().SetPosition({cat->PositionX, cat->PositionY});
    // A cat at a station stays at its stored position. Any other cat gets a random free point,
    // which is written back so that the instance and the body agree. Without navigation or world
    // bounds the stored position stands for it too.
    if (!cat->IsAssignedToStation && _navigationManager) {
        const Ref<WorldBounds> world =
            _mapBoundsManager ? _mapBoundsManager->GetCurrentWorldBounds() : Ref<WorldBounds>();
        if (world) {
            const Vec2 point = _navigationManager->FindRandomFreePointInBounds(world->Bounds());
            body->GetNode().SetPosition(point);
            cat->PositionX = point.x;
            cat->PositionY = point.y;
        }
    }
    // Set before the cat is handed on, so the world manager and the adoption listeners already
    // find it marked as walking.
    cat->IsInWorld = true;
    CreateCatFromInstance(cat);
    body->UpdateRenderersAndColliders();
    return cat;
}

std::shared_ptr<CatInstance> CatManager::CreateCatInWorldFromData(const std::shared_ptr<CatInfoData>& data) {
    // An instance already in the roster is reused, which keeps its level, hearts and pin. Level 0
    // becomes 1, so a cat that was merely unlocked counts as adopted from here on; a new instance
    // starts at 1 anyway.
    auto cat = _worldManager->GetCatForItemID(data->ID);
    if (!cat) cat = std::make_shared<CatInstance>(data);
    if (cat->Level == 0) cat->Level = 1;
    return CreateCatInWorldFromInstance(cat);
}

// An unknown id is logged and gives null, so callers must test the result.
std::shared_ptr<CatInstance> CatManager::CreateCatInWorldFromID(const std::string& id) {
    const auto row = _dataManager->CatsDB.GetByID(id);
    if (!row) {
        Log::Warning("No cat could be made for id: {0}", id);
        return nullptr;
    }
    return CreateCatInWorldFromData(row);
}

std::shared_ptr<CatInstance> CatManager::CreateRandomCatInWorld() {
    return CreateCatInWorldFromID(_dataManager->CatsDB.GetRandomItemID());
}

void CatManager::CreateLoadedCatInstancesInWorld() {
    for (const auto& cat : _worldManager->GetAllCats()) {
        // Ties each loaded cat to its table row again by id. The row is null for an id the table
        // no longer has, which `RowOf` passes on to its callers.
        cat->Data = _dataManager->CatsDB.GetByID(cat->ItemID);
        if (cat->IsInWorld) CreateCatInWorldFromInstance(cat);
    }
    // Runs after the loop because the shuffle counts the cats that have just been given bodies.
    // Before the game has started the shuffle returns at once.
    RecalculateCatLimit();
    ShuffleExcessCats();
}

void CatManager::GiveAllCats() {
    for (const auto& row : _dataManager->CatsDB.Items) {
        if (row->IsActiveStatus == ActiveStatus::Active) CreateCatFromInstance(std::make_shared<CatInstance>(row));
    }
}

void CatManager::UnlockCatAndDoFeedback(const std::shared_ptr<CatInstance>& cat) {
    // A cat the player already has is not added twice, yet its detail view still opens and the
    // cards are still refreshed. The cat joins the roster here without getting a body.
    if (_worldManager->HasPlayerUnlockedCat(cat->ItemID)) {
        Log::Warning("Cat Instance with id: {0} has already been unlocked.", cat->ItemID);
    } else {
        CreateCatFromInstance(cat);
    }
    if (_menuManager) _menuManager->OpenCatDetail(cat, true);
    if (_catInventoryUIController) _catInventoryUIController->RefreshCards();
}

void CatManager::UnlockPremiumCatAndDoFeedback(const std::shared_ptr<CatInstance>& cat) {
    const auto row = RowOf(*cat);
    // A cat without a row is refused as well, since its obtain method cannot be checked.
    if (!row || row->ObtainMethod != CatObtainMethod::IAP) {
        return Log::Warning("Cat Instance with id: {0} is not premium. Cat was not unlocked.", cat->ItemID);
    }
    UnlockCatAndDoFeedback(cat);
}

// Sending cats out

void CatManager::RemoveExcessCat(const std::shared_ptr<CatInstance>& cat) {
    if (const Ref<CatBehaviour> body = cat->Behaviour.As<CatBehaviour>()) {
        // A dragged cat is left exactly as it is, still marked as in the world, so callers cannot
        // count on the cat being gone afterwards.
        if (body->IsDragging) return;
        if (const Ref<CatAI> mind = body->CatMind()) mind->FullInterrupt();
        body->StopMinigames();
        // Gives the reserved destination back before the body goes; otherwise the spot would stay
        // taken by a cat that is no longer there.
        if (body->NavigationAgent) body->NavigationAgent->UnreserveLastDestination();
        if (body->AI) {
            body->AI->StopAllTasks();
            if (body->AI->BehaviourThoughtBubble) body->AI->BehaviourThoughtBubble->Kill();
            // The body lives to the end of the frame: a mind still linked would choose a bed or a toy and hold it.
            body->AI->Release();
        }
        Destroy(Ref<Node>(body->GetNode()));
    }
    // Also done for a cat without a body, which clears a leftover `IsInWorld`. The cat remains in
    // the roster and can be drawn again as an idle one.
    cat->Behaviour = nullptr;
    cat->IsInWorld = false;
}

void CatManager::RemoveCat(const std::shared_ptr<CatInstance>& cat) {
    // Unlike `RemoveExcessCat`, this accepts null and interrupts the mind even of a cat that is
    // being dragged, although that cat then stays in the world.
    if (!cat) return;
    if (const Ref<CatBehaviour> body = cat->Behaviour.As<CatBehaviour>()) {
        if (const Ref<CatAI> mind = body->CatMind()) mind->FullInterrupt();
    }
    RemoveExcessCat(cat);
}

void CatManager::RemoveRandomUnpinnedCatExcept(const std::shared_ptr<CatInstance>& keep) {
    CatList candidates = GetAllFreeUnpinnedCats();
    std::erase(candidates, keep);
    if (candidates.empty()) return;
    // The size is passed as the upper bound, so the draw relies on `Range` leaving that bound out.
    // The empty list has to be ruled out first, as it offers no index to draw.
    RemoveCat(candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))]);
}

// Who is who

bool CatManager::IsFree(const CatInstance& cat, std::vector<std::string>& sessionCats) const {
    // These cats are turned down before the session list is touched, so they use up no entry. The
    // list is consumed as cats are matched: if two records share an id and one session names it,
    // the first eligible record is busy and the second is free.
    if (cat.Level <= 0 || cat.IsAssignedToStation) return false;
    // Each session holds one cat: the first record that it names.
    if (const auto held = std::ranges::find(sessionCats, cat.ItemID); held != sessionCats.end()) {
        sessionCats.erase(held);
        return false;
    }
    return true;
}

CatManager::CatList CatManager::GetAllAdoptedCats() const {
    return Filter(_worldManager->GetAllCats(), [](const CatInstance& cat) { return cat.Level > 0; });
}

CatManager::CatList CatManager::GetAllFreeCats() const {
    // Built anew for each call because `IsFree` erases from it; a list kept from an earlier pass
    // would make busy cats look free.
    std::vector<std::string> sessionCats;
    for (const auto& session : _worldManager->GetAllCatInteractions()) sessionCats.push_back(session->CatID);
    return Filter(_worldManager->GetAllCats(), [&](const CatInstance& cat) { return IsFree(cat, sessionCats); });
}

CatManager::CatList CatManager::GetAllFreeCatsInWorld() const {
    // The world test comes after the session matching on purpose: a record outside the world may
    // be the one that uses up a session's entry. Testing first could mark a different record as
    // busy.
    return Filter(GetAllFreeCats(), [](const CatInstance& cat) { return cat.IsInWorld; });
}

CatManager::CatList CatManager::GetAllFreeUnpinnedCats() const {
    return Filter(GetAllFreeCats(), [](const CatInstance& cat) { return cat.IsInWorld && !cat.IsPinned; });
}

CatManager::CatList CatManager::GetAllInactiveCats() const {
    // Sessions are not looked at here, so an idle cat may still have a saved one.
    // `GetCandidateInactiveCat` makes that check for the cat it draws.
    return Filter(_worldManager->GetAllCats(),
                  [](const CatInstance& cat) { return cat.Level > 0 && !cat.IsInWorld && !cat.IsAssignedToStation; });
}

CatManager::CatList CatManager::GetAllActiveCatsInCurrentRoom() const {
    const MapID shown = _mapContextManager->CurrentMapContext();
    // Cats at stations and in sessions are included, so they count towards `CatLimit` although
    // they cannot be sent out.
    return Filter(_worldManager->GetAllCats(), [shown](const CatInstance& cat) {
        return cat.IsInWorld && cat.Level > 0 && cat.GetMapID() == shown;
    });
}

int CatManager::GetNumberOfPinnedCats() const {
    // Pinned cats in another room, or out of the world, are not counted.
    const CatList active = GetAllActiveCatsInCurrentRoom();
    return static_cast<int>(std::ranges::count_if(active, [](const auto& cat) { return cat->IsPinned; }));
}

std::shared_ptr<CatInstance> CatManager::GetLatestCat() const {
    std::shared_ptr<CatInstance> latest;
    for (const auto& cat : _worldManager->GetAllCats()) {
        // On equal timestamps the cat earlier in the roster wins. An empty roster gives null.
        if (!latest || cat->UnlockTimestamp > latest->UnlockTimestamp) latest = cat;
    }
    return latest;
}

std::shared_ptr<CatInstance> CatManager::GetCandidateInactiveCat() const {
    const CatList inactive = GetAllInactiveCats();
    if (inactive.empty()) return nullptr;
    // Draws once and does not try another cat, so null does not prove that nobody is idle.
    auto drawn = inactive[static_cast<std::size_t>(Random::Range(0, static_cast<int>(inactive.size())))];
    // A cat whose session is still saved waits for it; the next check draws again.
    for (const auto& session : _worldManager->GetAllCatInteractions()) {
        if (session->CatID == drawn->ItemID) return nullptr;
    }
    return drawn;
}

// By the player's level

CatManager::CatRows CatManager::GetCatsUnlockedAtPlayerLevel() const {
    const int level = static_cast<int>(_inventoryManager->GetPlayerLevel());
    CatRows rows;
    for (const auto& row : _dataManager->CatsDB.Items) {
        // Event and IAP cats are left out whatever their level; `GetCatsAvailableAtCurrentLevel`
        // adds the ones the player owns.
        if (row->LevelUnlocked <= level && row->IsActiveStatus == ActiveStatus::Active &&
            row->ObtainMethod == CatObtainMethod::Default) {
            rows.push_back(row);
        }
    }
    return rows;
}

CatManager::CatRows CatManager::GetCatsAvailableAtCurrentLevel() const {
    CatRows rows = GetCatsUnlockedAtPlayerLevel();
    for (const auto& row : _dataManager->CatsDB.Items) {
        // For these cats owning them is what counts, and `LevelUnlocked` is not consulted.
        const bool special = row->ObtainMethod == CatObtainMethod::Event || row->ObtainMethod == CatObtainMethod::IAP;
        if (special && row->IsActiveStatus == ActiveStatus::Active && _worldManager->HasPlayerUnlockedCat(row->ID) &&
            std::ranges::find(rows, row) == rows.end()) {
            rows.push_back(row);
        }
    }
    return rows;
}

CatManager::CatRows CatManager::SortCatsForDisplay(const CatRows& rows) {
    CatRows sorted;
    // One pass per method keeps the given order within each group. Rows IAP a, Default b, Event c,
    // Default d come out as b, d, c, a. A row whose method is `None` is dropped.
    for (const CatObtainMethod method : {CatObtainMethod::Default, CatObtainMethod::Event, CatObtainMethod::IAP}) {
        for (const auto& row : rows) {
            if (row->ObtainMethod == method) sorted.push_back(row);
        }
    }
    return sorted;
}

// Levelling up

std::shared_ptr<CatInfoData> CatManager::RowOf(const CatInstance& cat) const {
    // The cat's own link is tried first and the table is the fallback by id. Both can fail, so
    // callers handle null.
    if (auto row = cat.DataAs<CatInfoData>()) return row;
    return _dataManager->CatsDB.GetByID(cat.ItemID);
}

std::shared_ptr<CatUpgradeData> CatManager::GetUpgradeDataForLevel(int level) const {
    // Level 0 shares the row of level 1. A level without a row gives null, which the lookups below
    // report as -1.
    const int wanted = level == 0 ? 1 : level;
    for (const auto& row : _dataManager->CatUpgradeDB.Items) {
        if (row->Level == wanted) return row;
    }
    return nullptr;
}

std::int64_t CatManager::GetSCRequiredToUpgradeForRarityToLevel(ItemRarity rarity, int level) const {
    // Past the top level there is nothing to buy, so level 11 gives 0. This differs from -1, which
    // means a bad rarity or a missing row.
    if (level > MaxCatLevel) return 0;
    const auto row = GetUpgradeDataForLevel(level);
    if (!IsValidRarity(rarity) || !row) return -1;
    return row->GetSCRequired(rarity);
}

std::int64_t CatManager::GetXPRewardForUpgradeForRarityToLevel(ItemRarity rarity, int level) const {
    if (level > MaxCatLevel) return 0;
    const auto row = GetUpgradeDataForLevel(level);
    if (!IsValidRarity(rarity) || !row) return -1;
    return row->GetXPGranted(rarity);
}

int CatManager::GetHeartRequirementsToUpgradeForRarityAndLevel(ItemRarity rarity, int level) const {
    // Level 0 has to be caught here, because the row lookup would otherwise answer with the hearts
    // of level 1.
    if (level > MaxCatLevel || level == 0) return 0;
    const auto row = GetUpgradeDataForLevel(level);
    if (!IsValidRarity(rarity) || !row) return -1;
    return row->GetHeartsRequired(rarity);
}

std::int64_t CatManager::GetItemNumberRequiredForUpgradeForRarityAndLevel(ItemRarity rarity, int level,
                                                                          int firstOrSecond) const {
    if (level > MaxCatLevel) return 0;
    // A trait item counts as a common one.
    const ItemRarity column = rarity == ItemRarity::CommonTrait ? ItemRarity::Common : rarity;
    const auto row = GetUpgradeDataForLevel(level);
    if (!IsValidRarity(column) || !row) return -1;
    // Any slot number other than 1 reads the second column set.
    return firstOrSecond == 1 ? row->GetFirstItemsRequired(column) : row->GetSecondItemsRequired(column);
}

std::vector<UpgradeItemProxy> CatManager::GetItemRequirementsToUpgradeForCatInstance(const CatInstance& cat) const {
    std::vector<UpgradeItemProxy> requirements;
    const auto row = RowOf(cat);
    // An empty list means that no items are asked for, as for a cat that is not adopted yet.
    if (cat.Level == 0 || !row) return requirements;
    int slot = 1;
    for (const std::string& id : {row->UpgradeItem1, row->UpgradeItem2}) {
        const auto item = _dataManager->UpgradeItemDB.GetByID(id);
        // The column is chosen by the item's rarity, not the cat's. An id missing from the item
        // table is priced as common.
        const ItemRarity rarity = item ? item->Rarity : ItemRarity::Common;
        requirements.push_back({id, GetItemNumberRequiredForUpgradeForRarityAndLevel(rarity, cat.Level, slot++)});
    }
    return requirements;
}

bool CatManager::HasCatUpgradeItems(const CatInstance& cat) const {
    for (const UpgradeItemProxy& requirement : GetItemRequirementsToUpgradeForCatInstance(cat)) {
        if (_inventoryManager->GetCatUpgradeItemQuantityForID(requirement.id) < requirement.amount) return false;
    }
    // Hearts are part of the answer too, and here the cat's own rarity picks the column.
    const auto row = RowOf(cat);
    const ItemRarity rarity = row ? row->Rarity : ItemRarity::Common;
    return cat.HeartsForLevel() >= GetHeartRequirementsToUpgradeForRarityAndLevel(rarity, cat.Level);
}

bool CatManager::CatCanBeUpgraded(const CatInstance& cat) const {
    // At level 10 there is no next level. Below it, two rows are read: a cat at level 3 needs the
    // SC of row 4, but the items and hearts of row 3. A cat at level 0 has no item or heart
    // requirement, so the SC of row 1 decides.
    if (cat.Level >= MaxCatLevel) return false;
    const auto row = RowOf(cat);
    const ItemRarity rarity = row ? row->Rarity : ItemRarity::Common;
    return _inventoryManager->GetCurrency(Currency::SC) >=
               GetSCRequiredToUpgradeForRarityToLevel(rarity, cat.Level + 1) &&
           HasCatUpgradeItems(cat);
}

bool CatManager::CatsAreAvailableForUpgrade() const {
    // The whole roster is asked, including idle cats and those at level 0.
    const CatList cats = _worldManager->GetAllCats();
    return std::ranges::any_of(cats, [this](const auto& cat) { return CatCanBeUpgraded(*cat); });
}

void CatManager::TriggerOnCatUpgradeStatusChanged() {
    OnCatUpgradeStatusChanged.Raise(CatsAreAvailableForUpgrade());
}

std::int64_t CatManager::GetNumberOfItemRequiredToUpgradeCat(const CatInstance& cat, const std::string& itemID) const {
    for (const UpgradeItemProxy& requirement : GetItemRequirementsToUpgradeForCatInstance(cat)) {
        if (requirement.id != itemID) continue;
        // Needing 5 and holding 2 gives 3, and holding 7 gives -2. A requirement of 0 returns
        // before the subtraction, so stock the cat has no use for does not show as a negative
        // number. If both slots name the same item, the first one answers.
        if (requirement.amount == 0) return 0;
        return requirement.amount - _inventoryManager->GetCatUpgradeItemQuantityForID(itemID);
    }
    return 0;
}

CatManager::CatList CatManager::GetAdoptedCatsThatRequireItem(const std::string& itemID) const {
    return Filter(GetAllAdoptedCats(), [&](const CatInstance& cat) {
        const auto requirements = GetItemRequirementsToUpgradeForCatInstance(cat);
        // Only ids are compared, so a cat is listed even when it already has enough of the item or
        // its amount is 0.
        return std::ranges::any_of(requirements, [&](const auto& requirement) { return requirement.id == itemID; });
    });
}

TimeSpan CatManager::GetMaxInteractionTimeForCatLevelAndRarity(int level, ItemRarity rarity) const {
    for (const auto& row : _dataManager->CatSessionDB.Items) {
        // The level must match exactly: unlike in the upgrade table, level 0 is not read as 1.
        // Without a match the time is empty.
        if (row->Level == level) return row->GetSessionTimeForRarity(rarity);
    }
    return {};
}

std::int64_t CatManager::GetMaxHeartsEarnedForCatLevelAndRarity(int level, ItemRarity rarity) const {
    for (const auto& row : _dataManager->CatSessionDB.Items) {
        // Follows the same exact match, with 0 hearts when no row fits.
        if (row->Level == level) return row->GetHeartsForRarity(rarity);
    }
    return 0;
}

// Match experience

bool CatManager::MatchXPUnlocked() const {
    return _inventoryManager->GetPlayerLevel() >= LEVEL_CAT_MATCHING_XP_STARTS;
}

void CatManager::RefreshMatchXPForAllCats() {
    for (const auto& cat : _worldManager->GetAllCats()) {
        // Tested before the flag is set again, so the event is sent just for cats that had used up
        // their experience.
        if (!cat->GiveXPForNextMatch) _statisticsManager->SendEvent(TrackedEvent::CatReenergize);
        cat->GiveXPForNextMatch = true;
    }
}

float CatManager::CurrentChanceToRefreshMatchXPFromStation() const {
    const MiscConfigData& config = *_dataManager->MiscConfigData;
    // The chance falls in a straight line with the refreshes left. With 10 a day and an initial
    // chance of 0.5 the divisor is 20, so 10 left give 0.5, 4 left give 0.2 and none left give 0.
    return static_cast<float>(_inventory->StationMatchXPRefreshesLeft) /
           (static_cast<float>(config.DailyStationRefreshesForMatchXP) / config.StationRefreshesForMatchXPInitalChance);
}

void CatManager::ReduceChanceToRefreshMatchXPFromStation() {
    // Stops at 0, which keeps the chance above from turning negative.
    _inventory->StationMatchXPRefreshesLeft = std::max(0, _inventory->StationMatchXPRefreshesLeft - 1);
}

void CatManager::ResetChanceToRefreshMatchXPFromStation() {
    // With the full daily count back, the chance is the initial one again.
    _inventory->StationMatchXPRefreshesLeft = _dataManager->MiscConfigData->DailyStationRefreshesForMatchXP;
}

}  // namespace Purrlane
