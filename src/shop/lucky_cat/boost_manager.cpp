/*
 * Works out boost levels, remaining time and bonus factors from the saved boost records, the data
 * rows and the game clock. No countdown is kept: a boost is running as long as its start time plus
 * its length lies ahead of the present, so each question is answered afresh. The modifier methods
 * all pass through ModifierWhileActive, which joins that check with the level-based bonus.
 * StartBoost stamps the start time and then tells the HUD, the statistics and, for one boost, the
 * deliveries.
 */
#include "shop/lucky_cat/boost_manager.h"

#include <algorithm>

#include "customers/baskets/delivery_manager.h"
#include "engine/core/log.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/station_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shop/lucky_cat/boost_info_data.h"
#include "shop/lucky_cat/boosts_tracker_instance.h"

namespace Purrlane {

// Counts from scratch, so calling it again gives the same levels instead of adding to them. A
// boost named by two reached unlocks ends at level 3: 1 plus 2.
void BoostManager::RefreshBoostLevels() {
    for (const auto& boost : _worldManager->WorldInstance->BoostsTrackerInstance->BoostInstanceList)
        boost->CurrLevel = 1;
    for (const auto& station : _dataManager->CatStationInfoDB.Items) {
        // Without a station manager the level is 0, the inner loop does not run and the station
        // adds nothing.
        const int level = _stationManager ? _stationManager->GetStationLevel(station->ID) : 0;
        for (int unlock = 1; unlock <= std::min(level, CatStationInfoData::MaxLevel); ++unlock) {
            const std::string reward = station->GetUnlockRewardID(unlock);
            if (reward.starts_with(BoostRewardPrefix))
                ++_worldManager->GetBoostInfoInstanceForBoostID(reward)->CurrLevel;
        }
    }
}

int BoostManager::GetCurrenntLevelOfBoostID(const std::string& boostID) {
    return _worldManager->GetBoostInfoInstanceForBoostID(boostID)->CurrLevel;
}

std::shared_ptr<BoostInfoData> BoostManager::GetBoostInfoDataForID(const std::string& boostID) const {
    return _dataManager->BoostInfoDB.GetByID(boostID);
}

// A boost of 600 seconds started at 1000 has 400 left at 1200, and 0 from 1600 on. A boost without
// a data row counts as having no length.
std::int64_t BoostManager::TimeLeftForBoostInSeconds(const std::string& boostID) {
    const auto boost = _worldManager->GetBoostInfoInstanceForBoostID(boostID);
    if (boost->BoostStartTimeStamp == 0) return 0;
    const auto data = GetBoostInfoDataForID(boostID);
    const std::int64_t length = data ? data->TimeLength : 0;
    return std::max<std::int64_t>(0, boost->BoostStartTimeStamp + length - _timeManager->GetUnixTime());
}

// With a base of 0.25, a multiplier of 2 and level 3, the bonus is 0.25 + 0.25 * 2 * 2 = 1.25. A
// missing row gives 0, which leaves a factor at 1.
float BoostManager::GetCurrentBonusAmountForBoostID(const std::string& boostID) {
    const auto data = GetBoostInfoDataForID(boostID);
    if (!data) return 0;
    const float base = data->BasePercentage;
    const float levelsAbove = static_cast<float>(GetCurrenntLevelOfBoostID(boostID) - 1);
    return base + (base * levelsAbove) * static_cast<float>(data->UpgradeMultiplier);
}

// The sign tells whether the bonus raises or lowers the result: 0.25 becomes a factor of 1.25 with
// 1, and of 0.75 with -1. The neutral factor is 1, so callers can multiply without asking whether
// the boost runs.
float BoostManager::ModifierWhileActive(const std::string& boostID, float sign) {
    if (!IsBoostActive(boostID)) return 1;
    return 1 + sign * GetCurrentBonusAmountForBoostID(boostID);
}

float BoostManager::GetActiveModifierForCurrency(Currency currency) {
    switch (currency) {
        case Currency::SC: return ModifierWhileActive(BOOSTID_EXTRACOINS, 1);
        case Currency::Hearts:
        case Currency::CatHearts: return ModifierWhileActive(BOOSTID_EXTRAHEARTS, 1);
        default: return 1;
    }
}

float BoostManager::GetActiveModifierForUpgradeItems() {
    return ModifierWhileActive(BOOSTID_EXTRAITEMS, 1);
}

float BoostManager::GetActiveModifierForBasketTimes() {
    return ModifierWhileActive(BOOSTID_FASTERBASKEST, -1);
}

// Takes no payment; the boost card spends the items before it calls this. The new stamp replaces
// the old one, so time left over is not added. It is stored first, so that IsBoostActive already
// answers true for whoever is told next.
void BoostManager::StartBoost(const std::string& boostID) {
    _worldManager->GetBoostInfoInstanceForBoostID(boostID)->SetBoostStartTime(_timeManager->GetUnixTime());
    Log::Info("START BOOST: " + boostID);
    if (_hudUIController) _hudUIController->BoostUpdated();
    _statisticsManager->SendEvent(TrackedEvent::BoostActivated, EventParameters{{"BoostID", boostID}});
    if (boostID == BOOSTID_FASTERBASKEST && _deliveryManager) _deliveryManager->UpdateDeliveriesFromBoostStarting();
}

}  // namespace Purrlane
