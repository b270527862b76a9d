#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/currency.h"

namespace Purrlane {

class DataManager;
class DeliveryManager;
class HUDUIController;
class StationManager;
class StatisticsManager;
class TimeManager;
class WorldManager;
struct BoostInfoData;

/// The four timed boosts: their levels, which grow with the lounge stations' unlock rewards, how long each has left,
/// and the factors that the gain code of baskets, pickups and the item service multiplies by while one runs.
class BoostManager : public Object {
public:
    static inline const std::string BOOSTID_EXTRAHEARTS = "BOOST_001";
    static inline const std::string BOOSTID_EXTRAITEMS = "BOOST_002";
    static inline const std::string BOOSTID_EXTRACOINS = "BOOST_003";
    static inline const std::string BOOSTID_FASTERBASKEST = "BOOST_004";
    /// A station's unlock reward names a boost when it begins with this.
    static inline const std::string BoostRewardPrefix = "BOOST";

    /// Levels start again from 1 and gain one for each reached station unlock that names the boost.
    void RefreshBoostLevels();
    int GetCurrenntLevelOfBoostID(const std::string& boostID);
    std::shared_ptr<BoostInfoData> GetBoostInfoDataForID(const std::string& boostID) const;
    /// Whole seconds, never below 0.
    std::int64_t TimeLeftForBoostInSeconds(const std::string& boostID);
    bool IsBoostActive(const std::string& boostID) { return TimeLeftForBoostInSeconds(boostID) > 0; }
    /// As a fraction: the base, plus base times multiplier for each level above the first.
    float GetCurrentBonusAmountForBoostID(const std::string& boostID);

    float GetActiveModifierForCurrency(Currency currency);
    float GetActiveModifierForUpgradeItems();
    /// 1 less the faster-baskets bonus while it runs; not clamped.
    float GetActiveModifierForBasketTimes();

    /// Starts (or starts again) the boost's full run.
    void StartBoost(const std::string& boostID);

private:
    float ModifierWhileActive(const std::string& boostID, float sign);

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<TimeManager> _timeManager;
    Inject<HUDUIController> _hudUIController{IfBound};
    Inject<DeliveryManager> _deliveryManager{IfBound};
    Inject<StationManager> _stationManager{IfBound};
    Inject<StatisticsManager> _statisticsManager;
};

}  // namespace Purrlane
