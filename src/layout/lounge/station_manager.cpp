/*
 * Keeps the lounge's stations, binds each to its saved record and answers the questions other
 * systems ask about them. Stations register themselves once. RunLoadStations then finds or makes
 * their records, and RunLoadStationInteractions, which needs those records, settles the turns that
 * ended in the meantime. The queries walk the shared list _catStations and pass over entries that
 * are destroyed or not yet bound. Upgrades, collected hearts and ended turns are passed on as
 * events.
 */
#include "layout/lounge/station_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/lounge/cat_lounge_intro_dialogue.h"
#include "layout/lounge/cat_station_animator.h"
#include "layout/lounge/cat_station_behaviour.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/currency.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shop/lucky_cat/boost_manager.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_obstacle.h"

namespace Purrlane {

namespace {

/// A station has one record for good, so its record's id can follow from the station's own, as a name-based GUID:
/// binding the lounge then draws nothing from the game's chance.
std::string RecordIDFor(const std::string& stationID) {
    // Mixes in one byte at a time, starting from the given basis. The cast keeps bytes above 127
    // from being sign-extended, so the result does not depend on whether char is signed.
    const auto hash = [&stationID](std::uint64_t basis) {
        for (const char c : stationID) basis = (basis ^ static_cast<unsigned char>(c)) * 0x100000001B3;
        return basis;
    };
    const std::uint64_t high = hash(0xCBF29CE484222325);
    // The same text hashed from a second basis gives another 64 bits, as a GUID needs 128.
    const std::uint64_t low = hash(0x84222325CBF29CE4);
    const auto hex = [](std::uint64_t value, std::size_t digits) {
        std::string text(digits, '0');
        // Fills the text from its last digit backwards and drops whatever does not fit: 0x1A2B
        // with 3 digits gives "a2b".
        for (std::size_t digit = digits; digit-- > 0; value >>= 4) text[digit] = "0123456789abcdef"[value & 0xF];
        return text;
    };
    // Groups of 8, 4, 4, 4 and 12 digits. The fixed 5 marks a name-based GUID, and the mask sets
    // the two variant bits, so the fourth group starts with 8, 9, a or b. Changing any of this
    // gives newly made records different ids.
    return hex(high >> 32, 8) + "-" + hex(high >> 16, 4) + "-5" + hex(high, 3) + "-" +
           hex((low >> 48 & 0x3FFF) | 0x8000, 4) + "-" + hex(low, 12);
}

}  // namespace

// This one station decides whether the lounge is unlocked, whether boosts are, and whether the
// introduction is shown.
StationManager::StationManager() : _firstStationID("STATION_002") {}

void StationManager::OnInjected() {
    _startableManager->RegisterForStartup(this);
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, MapSwitchPriority);
}

void StationManager::RegisterStation(Ref<CatStationBehaviour> catStation) {
    // A station that registers again is ignored; otherwise its handlers would be subscribed twice
    // and each event passed on twice.
    if (std::ranges::find(_catStations, catStation) != _catStations.end()) return;
    _catStations.push_back(catStation);
    catStation->OnCatHeartsCollected.Subscribe(this, &StationManager::HandleOnCatHeartsCollected);
    catStation->OnCatInteractionEnded.Subscribe(this, &StationManager::HandleOnCatInteractionEnded);
}

Routine StationManager::RunLoadStations() {
    // A copy: a station destroyed meanwhile stays listed, and is passed over.
    const auto stations = _catStations;
    for (const Ref<CatStationBehaviour>& station : stations) {
        if (!station) continue;
        // An existing record is always preferred. A new one is made only when the world has none,
        // and is added there so that the next lookup finds it.
        auto record = _worldManager->GetCatStationInstance(station->StationTag);
        if (!record) {
            const auto row = _dataManager->CatStationInfoDB.GetByID(station->StationTag);
            if (!row) {
                Log::Warning("The station {0} has no row in CatStationInfoData", station->StationTag);
                co_await NextFrame();
                continue;
            }
            record = std::make_shared<CatStationInstance>(row);
            record->InstanceID = RecordIDFor(row->ID);
            _worldManager->AddCatStationInstance(record);
        }
        station->SetInstance(record);
        // The work is spread one station a frame; a locked station binds in no time, so a café whose lounge is
        // still closed starts as quickly as one without a lounge.
        if (record->Level > 0) co_await NextFrame();
    }
}

// Has to run after RunLoadStations: a station without a record is skipped, and its queue would not
// be brought up to date.
Routine StationManager::RunLoadStationInteractions() {
    const auto stations = _catStations;
    for (const Ref<CatStationBehaviour>& station : stations) {
        if (!station || !station->StationInstance()) continue;
        LoadStationInteraction(*station);
        if (station->StationInstance()->Level > 0) co_await NextFrame();
    }
}

// Brings a queue up to the present: finished cats leave and earn hearts, the first cat left takes
// the station, and the others wait unseen.
void StationManager::LoadStationInteraction(CatStationBehaviour& station) {
    CatStationInstance& record = *station.StationInstance();
    const double slot = station.StationInfo()->InteractionTime;
    const DateTime start = record.InteractionStartTime;
    const DateTime now = _timeManager->GetTime();
    // Each later cat's slot ends a slot after the one before, so the finished cats are the first ones.
    std::size_t finished = 0;
    // With slots of 600 seconds from 12:00, three cats and a time of 12:25, the turns end at
    // 12:10, 12:20 and 12:30, so two are finished. A turn that ends exactly now still counts as
    // running, and an empty queue gives 0.
    while (finished < record.AssignedCats.size() && now > start.AddSeconds(slot * static_cast<double>(finished + 1))) {
        ++finished;
    }
    // Moves to the start of the running turn, not to the present. In the example that is 12:20, so
    // the third cat keeps the 5 minutes it has already spent.
    record.InteractionStartTime = start.AddSeconds(slot * static_cast<double>(finished));
    int hearts = 0;
    // The ids are copied out first, because the erase below destroys them in the record.
    const std::vector<std::string> leaving(record.AssignedCats.begin(),
                                           record.AssignedCats.begin() + static_cast<std::ptrdiff_t>(finished));
    record.AssignedCats.erase(record.AssignedCats.begin(),
                              record.AssignedCats.begin() + static_cast<std::ptrdiff_t>(finished));
    for (const std::string& catID : leaving) {
        // A cat the world no longer knows has still left the queue, but brings no hearts.
        const auto cat = _worldManager->GetCatForItemID(catID);
        if (!cat) continue;
        // A turn earns as many hearts as the cat's level. Cats of levels 3 and 5 leave 8 hearts at
        // the station, and each adds its own share to its total.
        cat->IncrementTotalHeartsEarned(cat->Level);
        cat->IsAssignedToStation = false;
        hearts += cat->Level;
    }
    station.AddHeartsToCollect(hearts);
    // After the erase, index 0 is the cat whose turn is running.
    for (std::size_t index = 0; index < record.AssignedCats.size(); ++index) {
        const auto cat = _worldManager->GetCatForItemID(record.AssignedCats[index]);
        if (!cat) continue;
        if (index > 0) {
            // Waiting cats are not shown.
            if (cat->Behaviour) _catManager->RemoveCat(cat);
            continue;
        }
        // The first cat may have been waiting without a body until now, and it needs one before
        // its mind can be given the station.
        if (!cat->Behaviour) _catManager->CreateCatInWorldFromInstance(cat);
        if (const auto body = cat->Behaviour.As<CatBehaviour>())
            body->CatMind()->TargetCatStation = station.StationInstance();
        // The play starts when the lounge is next shown.
        if (station.Animator()) station.Animator()->WaitingToStartAnimation = true;
    }
}

bool StationManager::ShouldShowCatLoungeEntrance() const {
    // A separate threshold from IsCatLoungeUnlocked, so the entrance and the lounge itself can
    // open at different levels.
    return _inventoryManager->GetPlayerLevel() >= CatLoungeEntranceLevel;
}

int StationManager::LevelCatLoungeUnlocked() const {
    const auto row = _dataManager->CatStationInfoDB.GetByID(_firstStationID);
    // Without a row the level is 0, which any player level from 0 up satisfies.
    return row ? row->LevelUnlocked : 0;
}

bool StationManager::IsCatLoungeUnlocked() const {
    return static_cast<int>(_inventoryManager->GetPlayerLevel()) >= LevelCatLoungeUnlocked();
}

std::shared_ptr<CatStationInstance> StationManager::FirstStation() const {
    return _worldManager->GetCatStationInstance(_firstStationID);
}

bool StationManager::AreBoostsUnlocked() const {
    return GetStationLevel(_firstStationID) >= BoostsUnlockStationLevel;
}

std::string StationManager::FirstStationName() const {
    const auto row = _dataManager->CatStationInfoDB.GetByID(_firstStationID);
    return row ? row->Name : std::string();
}

int StationManager::GetStationLevel(const std::string& stationID) const {
    const auto record = _worldManager->GetCatStationInstance(stationID);
    // 0 stands both for a locked station and for one without a record.
    return record ? record->Level : 0;
}

int StationManager::GetNumUnlockedStations() const {
    return static_cast<int>(std::ranges::count_if(_catStations, [](const Ref<CatStationBehaviour>& station) {
        return station && station->StationInstance() && station->StationInstance()->Level > 0;
    }));
}

// Only stations that unlock strictly earlier count. For 10, a station unlocked at 5 must have
// reached level 2, while another unlocked at 10 is not looked at. With no earlier station the
// answer is true.
bool StationManager::AllStationsBelowUnlockLevelAreAtLeastLevel2(int stationUnlockLevel) const {
    return std::ranges::none_of(_catStations, [stationUnlockLevel](const Ref<CatStationBehaviour>& station) {
        if (!station || !station->StationInstance()) return false;
        return station->StationInfo()->LevelUnlocked < stationUnlockLevel && station->StationInstance()->Level <= 1;
    });
}

bool StationManager::CanUnlockStation(const std::string& stationID) const {
    const auto record = _worldManager->GetCatStationInstance(stationID);
    const auto station = record ? record->Behaviour.As<CatStationBehaviour>() : Ref<CatStationBehaviour>{};
    return station && station->CanUnlockStation();
}

// True as soon as one thing can be done: open the first station, pay for the next roll, collect
// waiting hearts, or send a free cat to a queue with room.
bool StationManager::LoungeActionsAreAvailable() const {
    if (IsCatLoungeUnlocked() && GetStationLevel(_firstStationID) == 0) return true;
    if (_inventoryManager->GetCurrency(Currency::CatHearts) >= _inventoryManager->GetCatHeartsNeededForNextRoll()) {
        return true;
    }
    const auto bound = [](const Ref<CatStationBehaviour>& station) { return station && station->StationInstance(); };
    if (std::ranges::any_of(_catStations, [&](const Ref<CatStationBehaviour>& station) {
            return bound(station) && station->StationInstance()->HeartsToCollect > 0;
        })) {
        return true;
    }
    // Room in a queue is of use only with a free cat to fill it, so this must precede the last
    // check.
    if (_catManager->GetAllFreeCats().empty()) return false;
    return std::ranges::any_of(_catStations, [&](const Ref<CatStationBehaviour>& station) {
        return bound(station) && station->GetAvailableQueueSize() > 0;
    });
}

bool StationManager::AnyStationHasUpgradeAvailable() const {
    return std::ranges::any_of(_catStations, [this](const Ref<CatStationBehaviour>& station) {
        return station && station->StationInstance() &&
               _itemManager->CanAffordStationUpgrade(*station->StationInstance());
    });
}

// The stations run side by side, so the longest wait counts and not the sum: 120 and 300 seconds
// give 300. The result is -1 when no station has a queue, which keeps that case apart from a wait
// of 0.
int StationManager::GetSecondsUntilLastStationInteractionEnds() const {
    bool anyQueue = false;
    TimeSpan longest{};
    for (const Ref<CatStationBehaviour>& station : _catStations) {
        if (!station || !station->StationInstance() || station->StationInstance()->QueueIsEmpty()) continue;
        anyQueue = true;
        longest = std::max(longest, station->StationInstance()->GetTimeUntilAllInteractionsEnd());
    }
    return anyQueue ? static_cast<int>(longest.TotalSeconds()) : -1;
}

Rect StationManager::GetStationCameraRect() const {
    std::vector<float> xs;
    for (const Ref<CatStationBehaviour>& station : _catStations) {
        if (!station) continue;
        // Added before the test below, so the first locked or unbound station is still taken in
        // and those listed after it are not. With stations at 0, 4, 8 and 12 and the third locked,
        // the list is 0, 4, 8.
        xs.push_back(station->GetNode().Position().x);
        if (!station->StationInstance() || station->StationInstance()->Level <= 0) break;
    }
    // minmax must not be given an empty range.
    if (xs.empty()) return {};
    const auto [smallest, largest] = std::ranges::minmax(xs);
    const float left = smallest - 1;
    return {{left, 0}, {left + std::abs(largest - left), 0}};
}

void StationManager::LevelUpStation(const std::string& stationID) {
    const auto record = _worldManager->GetCatStationInstance(stationID);
    if (!record) return;
    // The event below reads the level from the record, so the station has to be levelled up first
    // for NewLevel to be the new one.
    if (const auto station = record->Behaviour.As<CatStationBehaviour>()) station->LevelUpStation();
    _statisticsManager->SendEvent(TrackedEvent::UpgradeStation,
                                  {{"StationID", stationID}, {"NewLevel", std::to_string(record->Level)}});
    // Station levels give boost levels.
    _boostManager->RefreshBoostLevels();
    // Raised last, so that listeners find the boost levels already refreshed.
    OnAnyStationUpgraded.Raise();
}

void StationManager::OnMapContextSwitchLoadingScreenShown(MapID targetMapID) {
    // Done while the loading screen covers the map, before the switch completes.
    if (targetMapID == MapID::Lounge) RefreshStationObstacleStatus();
}

void StationManager::OnMapContextSwitchCompleted(MapID targetMapID) {
    CheckIfShouldDisplayIntroductionDialog();
}

void StationManager::RefreshStationObstacleStatus() {
    for (const Ref<CatStationBehaviour>& station : _catStations) {
        if (station && station->NavigationObstacle) station->NavigationObstacle->SetObstacleActive(true);
    }
}

void StationManager::CheckIfShouldDisplayIntroductionDialog() {
    // Level 0 means the first station is not open yet. Until it is, each completed switch into the
    // lounge queues the dialogue and gives the wall and floor.
    if (_mapContextManager->CurrentMapContext() != MapID::Lounge || GetStationLevel(_firstStationID) != 0) return;
    _modalDialogueController->AddModalDialogueToQueue(std::make_shared<CatLoungeIntroDialogueBase>(
        "CATLOUNGE_FIRST_TIME_TITLE", "", false, ModalDialogueType::CatLoungeIntro, OnDialogueDismissedHandler{},
        "CATLOUNGE_FIRST_TIME_DESCRIPTION1", "CATLOUNGE_FIRST_TIME_DESCRIPTION2", "CATLOUNGE_FIRST_TIME_DESCRIPTION3"));
    _furnitureManager->GiveCatLoungeWallAndFloor();
}

void StationManager::HandleOnCatHeartsCollected(Ref<CatStationBehaviour> stationBehaviour) {
    // Looks at all registered stations, not just the one whose hearts were collected.
    if (AnyStationHasUpgradeAvailable()) OnAnyStationHasUpgradeAvailable.Raise();
}

void StationManager::HandleOnCatInteractionEnded(Ref<CatStationBehaviour> stationBehaviour) {
    // Raised after every ended turn, without asking LoungeActionsAreAvailable first.
    OnLoungeActionsAvailable.Raise();
}

}  // namespace Purrlane
