#pragma once

namespace Purrlane {

class DataManager;
class TableReport;

/// The lounge's stations and their level steps: what each level opens, how long a cat stays, and the three kinds of
/// upgrade items every step asks, as the station screens lay them out.
void CheckStationTables(const DataManager& data, TableReport& report);

}  // namespace Purrlane
