#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"
#include "simulation/cats/cat_trait.h"

namespace Purrlane {

class DataManager;
class TimeManager;
class WorldManager;
struct CustomerComponentInstance;
struct VIPCustomerData;

/// Keeps the VIPs' schedule: one is due eight hours after the last came, or at once when a level-up brings a new
/// one, and the customer manager turns the next arrival into that VIP. It also answers everything a VIP's row says:
/// its name, story, wishes and what it wears while an event runs.
class VIPManager : public Object, public ITickable, public IGameStartable {
public:
    static constexpr int HOURS_BETWEEN_VIPS = 8;
    static constexpr float TickSeconds = 1;

    void GameStarted() override;
    void Tick() override;

    /// The next arrival is this VIP, whatever the schedule says; a later call replaces it.
    void QueueVIPArrival(std::shared_ptr<VIPCustomerData> row);
    /// The customer manager has made a VIP arrival: the wait for the next one starts now.
    void VIPCustomerHasArrived();
    void CalculateNextVIPArrivalTime();

    /// Every VIP row, from the lowest unlock level up; rows of one level keep their table order.
    std::vector<std::shared_ptr<VIPCustomerData>> GetAllVIPCustomerData() const;
    std::array<std::string, 4> GetParagraphsForVIPCustomer(const std::string& id) const;
    /// The outfit of the running event's theme, or the VIP's own parts.
    std::vector<std::shared_ptr<CustomerComponentInstance>> GetPartsForVIPCustomer(const std::string& id) const;
    std::string GetNameForVIPCustomer(const std::string& id) const;
    int GetAgeForVIPCustomer(const std::string& id) const;
    bool GetIsMaleForVIPCustomer(const std::string& id) const;
    std::string GetOccupationForVIPCustomer(const std::string& id) const;
    std::array<CatTrait, 4> GetDesiredTraitsForVIPCustomer(const std::string& id) const;

    bool NextCustomerShouldBeVIP = false;
    std::shared_ptr<VIPCustomerData> PendingVIP;
    DateTime NextVIPArrivalTime;

private:
    void OnInjected() override;
    std::shared_ptr<VIPCustomerData> Row(const std::string& id) const;

    Inject<WorldManager> _worldManager;
    Inject<TimeManager> _timeManager;
    Inject<StartableManager> _startableManager;
    Inject<DataManager> _dataManager;

    float _lastCheckTime = -TickSeconds;
};

}  // namespace Purrlane
