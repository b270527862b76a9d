#pragma once

#include "foundation/lib/prelude.h"

namespace Purrlane {

class DataManager;
class TableReport;

/// The calendar of timed events: dated rows in order that never overlap and cover the years the game is sold in,
/// ladders of six positive targets and rewards the event service can give, and colours and currencies the screens
/// know.
void CheckEventTables(const DataManager& data, TableReport& report);

}  // namespace Purrlane
