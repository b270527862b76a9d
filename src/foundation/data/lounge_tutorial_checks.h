#pragma once

#include "foundation/lib/prelude.h"

namespace Purrlane {

class DataManager;
class TableReport;

/// The lounge's tutorial: steps that stand alone on the card, of the four kinds the lounge can move on, starting with
/// the way up, all from the level that opens the lounge, and paying for the draws that the lucky cat step asks for.
void CheckLoungeTutorial(const DataManager& data, TableReport& report);

}  // namespace Purrlane
