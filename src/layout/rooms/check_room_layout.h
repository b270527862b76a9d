#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class DataManager;

/// Holds a scene's maps to the expansion table: every row's area is laid out in its map's expansion definitions. The
/// nodes may be built without being woken. Each problem names the row.
std::vector<std::string> CheckRoomLayout(const DataManager& data, const std::vector<Ref<Node>>& roots);

}  // namespace Purrlane
