/*
 * Decides when the next customer should be a VIP and answers lookups by VIP id. The due time is
 * worked out from the last arrival kept by the world manager; `Tick` compares it with game time
 * and raises a flag, which stays up until `VIPCustomerHasArrived` clears it and starts the next
 * wait. The lookups read the data tables afresh at each call and give empty or zero values for an
 * id without a row.
 */
#include "customers/vips/vip_manager.h"

#include <algorithm>

#include "customers/visits/vip_customer_data.h"
#include "customers/visits/vip_outfit_data.h"
#include "engine/core/runtime.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "shell/app/world_manager.h"

namespace Purrlane {

void VIPManager::OnInjected() {
    _startableManager->RegisterForStartup(this);
}

void VIPManager::GameStarted() {
    // If the last arrival is already more than eight hours back, the due time lies in the past and
    // the next check raises the flag at once.
    CalculateNextVIPArrivalTime();
}

void VIPManager::Tick() {
    const auto engineTime = static_cast<float>(Time::Now());
    // The check runs on engine time, about once a second. `_lastCheckTime` starts at -1, so a
    // first tick at time 0 gives 0 - (-1) = 1 and is not skipped.
    if (engineTime - _lastCheckTime < TickSeconds) return;
    _lastCheckTime = engineTime;
    if (NextVIPArrivalTime - _timeManager->GetTime() <= TimeSpan{} && !NextCustomerShouldBeVIP) {
        NextCustomerShouldBeVIP = true;
    }
}

void VIPManager::QueueVIPArrival(std::shared_ptr<VIPCustomerData> row) {
    // `Tick` raises only the flag; a queued arrival also names its row in `PendingVIP`.
    NextCustomerShouldBeVIP = true;
    PendingVIP = std::move(row);
}

void VIPManager::VIPCustomerHasArrived() {
    NextCustomerShouldBeVIP = false;
    PendingVIP = nullptr;
    // The new arrival time must be stored first, since the calculation reads it back from the
    // world manager.
    _worldManager->SetLastVIPArrivalTime(_timeManager->GetTime());
    CalculateNextVIPArrivalTime();
}

void VIPManager::CalculateNextVIPArrivalTime() {
    NextVIPArrivalTime = _worldManager->GetLastVIPArrivalTime() + TimeSpan::FromHours(HOURS_BETWEEN_VIPS);
}

std::vector<std::shared_ptr<VIPCustomerData>> VIPManager::GetAllVIPCustomerData() const {
    // Sorting a copy of the list leaves the table's own order alone; the rows themselves are
    // shared with the table.
    std::vector<std::shared_ptr<VIPCustomerData>> rows = _dataManager->VIPCustomerDB.Items;
    std::ranges::stable_sort(rows, {}, &VIPCustomerData::LevelUnlocked);
    return rows;
}

std::shared_ptr<VIPCustomerData> VIPManager::Row(const std::string& id) const {
    return _dataManager->VIPCustomerDB.GetByID(id);
}

std::array<std::string, 4> VIPManager::GetParagraphsForVIPCustomer(const std::string& id) const {
    const auto row = Row(id);
    if (!row) return {};
    return {row->Description1, row->Description2, row->Description3, row->Description4};
}

// The theme of the event the player is in, read from the saved tracker.
static EventTheme RunningTheme(const WorldManager& world, const DataManager& data) {
    const auto tracker = world.GetIGEventStatus();
    if (!tracker || tracker->CurrentEventID.empty()) return EventTheme::None;
    const auto event = data.InGameEventDB.GetByID(tracker->CurrentEventID);
    return event ? event->EventTheme : EventTheme::None;
}

std::vector<std::shared_ptr<CustomerComponentInstance>> VIPManager::GetPartsForVIPCustomer(
    const std::string& id) const {
    const EventTheme theme = RunningTheme(*_worldManager, *_dataManager);
    // The first outfit that matches both id and theme wins. With no event the theme is `None`, so
    // an outfit listed under `None` would come before the VIP's own parts.
    for (const auto& outfit : _dataManager->VIPOutfitDB.Items) {
        if (outfit->VIPID == id && outfit->EventTheme == theme) return outfit->Costume;
    }
    const auto row = Row(id);
    return row ? row->Parts : std::vector<std::shared_ptr<CustomerComponentInstance>>{};
}

std::string VIPManager::GetNameForVIPCustomer(const std::string& id) const {
    const auto row = Row(id);
    return row ? row->Name : std::string{};
}

int VIPManager::GetAgeForVIPCustomer(const std::string& id) const {
    const auto row = Row(id);
    return row ? row->Age : 0;
}

bool VIPManager::GetIsMaleForVIPCustomer(const std::string& id) const {
    const auto row = Row(id);
    // An unknown id gives false, just as a row that is not male does.
    return row && row->IsMale;
}

std::string VIPManager::GetOccupationForVIPCustomer(const std::string& id) const {
    const auto row = Row(id);
    return row ? row->OccupationID : std::string{};
}

std::array<CatTrait, 4> VIPManager::GetDesiredTraitsForVIPCustomer(const std::string& id) const {
    const auto row = Row(id);
    if (!row) return {};
    return {row->DesiredTrait1, row->DesiredTrait2, row->DesiredTrait3, row->DesiredTrait4};
}

}  // namespace Purrlane
