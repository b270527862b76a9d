/*
 * Checks the lounge's stations and their upgrade steps, and writes each broken rule into the
 * report. The two checks read separate tables and are tied together by MaxLevel, which bounds both
 * the rewards of a station and the levels of the steps. Each judges single rows during the walk,
 * then calls At to judge the table as a whole.
 */
#include "foundation/data/station_checks.h"

#include <algorithm>
#include <set>

#include "foundation/data/all_tables.h"
#include "foundation/data/table_report.h"

namespace Purrlane {

namespace {

constexpr const char* Stations = "CatStationInfoData";
constexpr const char* Steps = "CatStationUpgradeData";
/// The lounge opens with this station, and not before the player's fifth level.
constexpr std::string_view FirstStation = "STATION_002";
constexpr int LoungeOpensAtLeast = 5;
/// The queue screen has five places for waiting cats, besides the one at the station.
constexpr int MaxQueuePlaces = 6;
constexpr int ShortestStay = 60;
/// The station screens show three kinds of items for every step, and the station card has a bar segment for each.
constexpr std::size_t ItemKindsPerStep = 3;
constexpr std::string_view BoostIDs[] = {"BOOST_001", "BOOST_002", "BOOST_003", "BOOST_004"};

bool IsBoost(const std::string& reward) {
    return std::ranges::find(BoostIDs, reward) != std::end(BoostIDs);
}

void CheckStations(const DataManager& data, TableReport& report) {
    report.Each(data.CatStationInfoDB, Stations, [&](const CatStationInfoData& station) {
        report.NeedTexts(station.Name, station.ID + "_ONELINER", station.ID + "_DESCRIPTION");
        report.Need(station.ID.size() > 3 && station.ID.starts_with("STATION_"),
                    "a station's id is STATION_ and a number of three digits, which picks its pictures");
        report.Need(station.InteractionTime >= ShortestStay, "InteractionTime must be at least {0}", ShortestStay);
        report.Need(station.RequiredItemMultiplier > 0, "RequiredItemMultiplier must be above 0");
        // The first level allows only QUEUE. The loop below starts at 2, because from there on a
        // boost is allowed as well.
        report.Need(station.GetUnlockRewardID(1) == CatStationInfoData::QueueUnlock,
                    "Unlock_1 must be QUEUE, so that an opened station takes a cat");
        for (int level = 2; level <= CatStationInfoData::MaxLevel; ++level) {
            const std::string reward = station.GetUnlockRewardID(level);
            report.Need(reward == CatStationInfoData::QueueUnlock || IsBoost(reward),
                        "Unlock_{0} \"{1}\" is neither QUEUE nor a boost", level, reward);
        }
        // The capacity is asked at the last level, so that the station is judged with all its
        // levels reached. Six places pass and seven are reported.
        report.Need(station.GetQueueCapacityForStationLevel(CatStationInfoData::MaxLevel) <= MaxQueuePlaces,
                    "at most {0} QUEUE", MaxQueuePlaces);
    });
    report.At(Stations);
    const auto first = data.CatStationInfoDB.GetByID(FirstStation);
    report.NeedRow(data.CatStationInfoDB, FirstStation);
    // A missing row has just been reported by NeedRow, so this rule passes then instead of reading
    // from nothing. Level 5 passes, level 4 is reported.
    report.Need(!first || first->LevelUnlocked >= LoungeOpensAtLeast,
                "{0} opens the lounge, so it opens at level {1} or later", FirstStation, LoungeOpensAtLeast);
}

void CheckSteps(const DataManager& data, TableReport& report) {
    std::set<int> levels;
    report.Each(data.CatStationUpgradeDB, Steps, [&](const CatStationUpgradeData& step) {
        // The insert comes last, so a level outside the range never enters the set. A repeated
        // level fails because the insert finds it there already.
        report.Need(step.Level >= 1 && step.Level <= CatStationInfoData::MaxLevel && levels.insert(step.Level).second,
                    "Level {0} must be one of 1 to {1}, each once", step.Level, CatStationInfoData::MaxLevel);
        report.Need(step.GetUpgradeItemRarities().size() == ItemKindsPerStep,
                    "asks {0} kinds of items above 0, which must be exactly {1}", step.GetUpgradeItemRarities().size(),
                    ItemKindsPerStep);
        // Reads as "if this is level 1, the hearts are 0": level 2 may ask for 40 hearts, level 1
        // may not.
        report.Need(step.Level != 1 || step.HeartsRequired == 0,
                    "the unlock asks no cat hearts: a locked station cannot earn any");
        report.Need(step.HeartsRequired >= 0 && step.XPGranted > 0,
                    "HeartsRequired must be 0 or more, XPGranted above 0");
    });
    report.At(Steps);
    // The set holds only distinct levels within the range, so its size alone shows whether one is
    // absent. If the maximum were 5, the rows 1, 2, 2, 4, 5 would leave four entries: the repeated
    // 2 is reported above and the incomplete set here.
    report.Need(std::ssize(levels) == CatStationInfoData::MaxLevel, "needs a step for each level from 1 to {0}",
                CatStationInfoData::MaxLevel);
}

}  // namespace

void CheckStationTables(const DataManager& data, TableReport& report) {
    CheckStations(data, report);
    CheckSteps(data, report);
}

}  // namespace Purrlane
