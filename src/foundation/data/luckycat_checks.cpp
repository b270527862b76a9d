/*
 * Checks the lucky cat's tables in three passes that hand their findings to the TableReport: what
 * a draw costs, the items it can give, and the ladder of furniture won by drawing. The passes
 * share no state, so their order shapes only the order of the report. The tuning row must be
 * loaded before they run, since its values are read straight away.
 */
#include "foundation/data/luckycat_checks.h"

#include <string>

#include "foundation/data/all_tables.h"
#include "foundation/data/table_report.h"
#include "layout/lounge/cat_station_upgrade_data.h"
#include "layout/lounge/lounge_set_furniture_info_data.h"

namespace Purrlane {

namespace {

void CheckDrawCost(const DataManager& data, TableReport& report) {
    report.At("MiscConfigData");
    const auto& tuning = *data.MiscConfigData;
    report.Need(tuning.InitialCatHeartsRequiredForRoll > 0, "the first draw must cost some cat hearts");
    report.Need(tuning.IncrementOfCatHeartsRequiredForRoll >= 0, "a draw may not cost less than the one before");
    // A draw costs the smaller of the climbing price and this cap, so a cap of 40 under a first
    // price of 50 would make even the first draw cost 40.
    report.Need(tuning.MaxCatHeartsRequiredForRoll >= tuning.InitialCatHeartsRequiredForRoll,
                "the most a draw costs is below the first draw's cost");
}

void CheckStationItems(const DataManager& data, TableReport& report) {
    for (const auto& [rarity, id] : CatStationUpgradeData::ItemsForRarities) {
        report.At("UpgradeItemData", id);
        const auto item = data.UpgradeItemDB.GetByID(id);
        report.NeedRow(data.UpgradeItemDB, id);
        // NeedRow has dealt with the missing row; the checks below read the item itself.
        if (!item) continue;
        report.Need(item->Rarity == rarity, "the station item of a rarity must be of that rarity");
        report.Need(item->Chance > 0, "every station item must have a Chance above 0 to come out of the lucky cat");
        report.Need(item->BasePrice > 0, "a station item is topped up for gems: BasePrice must be above 0");
        report.NeedTexts(item->Name, item->Description);
    }
}

void CheckLadder(const DataManager& data, TableReport& report) {
    int step = 0;
    report.Each(
        data.LoungeSetFurnitureInfoDB, "LoungeSetFurnitureInfoData", [&](const LoungeSetFurnitureInfoData& row) {
            // Counts rows, not Orders: with Orders 1, 2, 4, 5 the third row should be 3 and the
            // fourth 4, so both are reported.
            ++step;
            report.Need(row.Order == step, "the steps are numbered from 1, in order: this one should be {0}", step);
            report.Need(row.ID == std::to_string(row.Order), "a step's ID is its Order written out, \"{0}\"",
                        row.Order);
            report.Need(row.RollsRequired > 0, "a step asks for some draws");
            report.NeedRow(data.FurnitureDB, row.FurnitureID);
            const auto furniture = data.FurnitureDB.GetByID(row.FurnitureID);
            // A missing piece passes here, as NeedRow has already asked for it.
            report.Need(!furniture || furniture->ObtainMethod == FurnitureObtainMethod::Lounge,
                        "{0} must be a lounge piece (ObtainMethod Lounge) to be won on the ladder", row.FurnitureID);
        });
}

}  // namespace

void CheckLuckyCatTables(const DataManager& data, TableReport& report) {
    CheckDrawCost(data, report);
    CheckStationItems(data, report);
    CheckLadder(data, report);
}

}  // namespace Purrlane
