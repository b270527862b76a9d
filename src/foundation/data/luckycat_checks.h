#pragma once

namespace Purrlane {

class DataManager;
class TableReport;

/// The lucky cat's draws: a cost that starts above 0 and never falls, station items that can come out of the bag
/// and be bought, and the ladder of lounge pieces, one step per row, each naming a piece won only at the lounge.
void CheckLuckyCatTables(const DataManager& data, TableReport& report);

}  // namespace Purrlane
