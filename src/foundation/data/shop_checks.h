#pragma once

namespace Purrlane {

class DataManager;
class TableReport;

/// The shop's tables: the pack rows, their sections, the daily slots they stand for and the store's price list.
void CheckShopTables(const DataManager& data, TableReport& report);

}  // namespace Purrlane
