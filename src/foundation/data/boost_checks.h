#pragma once

namespace Purrlane {

class DataManager;
class TableReport;

/// The four boosts: their rows, texts, icons and colours, recipes of two station items, and a basket-time factor
/// that stays above 0 at the highest level that the lounge's stations can give.
void CheckBoostTables(const DataManager& data, TableReport& report);

}  // namespace Purrlane
