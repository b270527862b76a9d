#pragma once

#include "foundation/lib/prelude.h"

namespace Purrlane {

class DataManager;
class TableReport;

/// Every notice family has an English text for each of its numbers and none past them, each text fills exactly the
/// placeholders its family is given, and the title exists.
void CheckNotificationTexts(const DataManager& data, TableReport& report);

}  // namespace Purrlane
