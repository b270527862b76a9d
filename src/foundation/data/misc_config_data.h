/*
 * Holds loose tuning values in a single row and passes them by name through an Archive. Fields
 * ties each member to its key, and three small helpers turn raw seconds into TimeSpans for
 * callers. The struct tests no ranges itself; the rules for the cost of a draw, for one, are kept
 * by the lucky cat's table checks.
 */
#pragma once

#include "engine/core/date_time.h"
#include "foundation/data/base_data.h"

namespace Purrlane {

/// The one row of tuning values that belong to no other table.
struct MiscConfigData : BaseData {
    int InitalHeartsForDelivery = 0;
    int HeartRequirementIncrementRate = 0;
    int HeartRequirementMaxCap = 0;
    int KittenModeTarget = 0;
    int KittenCurrencyRewardBasic = 0;
    int KittenCurrencyRewardMinigame = 0;
    int KittenModeEnabled = 0;
    int HurryValueInMinsOf1HC = 0;
    int DeliveryVersionNumber = 0;
    int ShopListingVersionNumber = 0;
    // Seconds, as are TieredIAPRushTime and IncentivisedShareIntervalSeconds: the helpers below
    // make spans of them, so 5400 is an hour and a half.
    int TieredIAPGapTime = 0;
    int TieredIAPRushTime = 0;
    int IncentivisedShareIntervalSeconds = 0;
    int IncentivisedShareReward = 0;
    int PickyCustomersEnabled = 0;
    int TraitRequirementLevel = 0;
    int SpecificCatRequirementLevel = 0;
    float TraitRequirementChance = 0;
    float SpecificCatRequirementChance = 0;
    float EventBoosterBoost = 0;
    float EventBoosterPackTimePercent = 0;
    int VideoBasketLevelRequirement = 0;
    int ClearFurnitureButtonLevelRequirement = 0;
    int First20MinBasketNumber = 0;
    // This and the next two make up the price of a draw: the first price plus the increment for
    // each draw already made, held down to the maximum. With 50, 25 and 120 the draws cost 50, 75,
    // 100, 120, 120 and so on, so the first four come to 345.
    int InitialCatHeartsRequiredForRoll = 0;
    // 0 keeps the price level; below 0 draws would grow cheaper, which the table checks do not
    // accept.
    int IncrementOfCatHeartsRequiredForRoll = 0;
    int MaxCatHeartsRequiredForRoll = 0;
    int LuckyCatItemPoolVersionNumber = 0;
    int AdMouseCadenceSeconds = 0;
    float AdMouseCatHeartRewardMulti = 0;
    int AdMouseCatHeartRewardMax = 0;
    int MaxNumFreeDeliveriesDefault = 0;
    int MaxNumFreeDeliveriesPlush = 0;
    int HoursBetweenFreeDeliveries = 0;
    float LastVideoWatchedTime = 0;
    float LastInterstitialWatchedTime = 0;
    int DailyStationRefreshesForMatchXP = 0;
    float StationRefreshesForMatchXPInitalChance = 0;
    // The one member that starts out true: a row that has not been read yet has this on, while its
    // numbers are 0.
    bool TapToConfirmIAPs = true;
    bool HelpButtonEnabled = false;

    // Worked out on each call from the raw number, so no stored span can fall out of step when the
    // row is read again.
    TimeSpan TieredIAPTimeSpan() const { return TimeSpan::FromSeconds(TieredIAPGapTime); }
    TimeSpan TieredIAPRushTimeSpan() const { return TimeSpan::FromSeconds(TieredIAPRushTime); }
    TimeSpan IncentivisedShareInterval() const { return TimeSpan::FromSeconds(IncentivisedShareIntervalSeconds); }

    void Fields(Archive& archive) override {
        // The base's own fields go through the same archive; without this call they would be
        // passed over.
        BaseData::Fields(archive);
        // The string is the name the data uses, the member only the place where the value lands. A
        // changed string, even a corrected spelling, would no longer match rows written with the
        // old one. A new member needs a line here as well, or it keeps its default.
        archive("InitalHeartsForDelivery", InitalHeartsForDelivery);
        archive("HeartRequirementIncrementRate", HeartRequirementIncrementRate);
        archive("HeartRequirementMaxCap", HeartRequirementMaxCap);
        archive("KittenModeTarget", KittenModeTarget);
        archive("KittenCurrencyRewardBasic", KittenCurrencyRewardBasic);
        archive("KittenCurrencyRewardMinigame", KittenCurrencyRewardMinigame);
        archive("KittenModeEnabled", KittenModeEnabled);
        archive("HurryValueInMinsOf1HC", HurryValueInMinsOf1HC);
        archive("DeliveryVersionNumber", DeliveryVersionNumber);
        archive("ShopListingVersionNumber", ShopListingVersionNumber);
        archive("TieredIAPGapTime", TieredIAPGapTime);
        archive("TieredIAPRushTime", TieredIAPRushTime);
        archive("IncentivisedShareIntervalSeconds", IncentivisedShareIntervalSeconds);
        archive("IncentivisedShareReward", IncentivisedShareReward);
        archive("PickyCustomersEnabled", PickyCustomersEnabled);
        archive("TraitRequirementLevel", TraitRequirementLevel);
        archive("SpecificCatRequirementLevel", SpecificCatRequirementLevel);
        archive("TraitRequirementChance", TraitRequirementChance);
        archive("SpecificCatRequirementChance", SpecificCatRequirementChance);
        archive("EventBoosterBoost", EventBoosterBoost);
        archive("EventBoosterPackTimePercent", EventBoosterPackTimePercent);
        archive("VideoBasketLevelRequirement", VideoBasketLevelRequirement);
        archive("ClearFurnitureButtonLevelRequirement", ClearFurnitureButtonLevelRequirement);
        archive("First20MinBasketNumber", First20MinBasketNumber);
        archive("InitialCatHeartsRequiredForRoll", InitialCatHeartsRequiredForRoll);
        archive("IncrementOfCatHeartsRequiredForRoll", IncrementOfCatHeartsRequiredForRoll);
        archive("MaxCatHeartsRequiredForRoll", MaxCatHeartsRequiredForRoll);
        archive("LuckyCatItemPoolVersionNumber", LuckyCatItemPoolVersionNumber);
        archive("AdMouseCadenceSeconds", AdMouseCadenceSeconds);
        archive("AdMouseCatHeartRewardMulti", AdMouseCatHeartRewardMulti);
        archive("AdMouseCatHeartRewardMax", AdMouseCatHeartRewardMax);
        archive("MaxNumFreeDeliveriesDefault", MaxNumFreeDeliveriesDefault);
        archive("MaxNumFreeDeliveriesPlush", MaxNumFreeDeliveriesPlush);
        archive("HoursBetweenFreeDeliveries", HoursBetweenFreeDeliveries);
        archive("LastVideoWatchedTime", LastVideoWatchedTime);
        archive("LastInterstitialWatchedTime", LastInterstitialWatchedTime);
        archive("DailyStationRefreshesForMatchXP", DailyStationRefreshesForMatchXP);
        archive("StationRefreshesForMatchXPInitalChance", StationRefreshesForMatchXPInitalChance);
        archive("TapToConfirmIAPs", TapToConfirmIAPs);
        archive("HelpButtonEnabled", HelpButtonEnabled);
    }
};

}  // namespace Purrlane
