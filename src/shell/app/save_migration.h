#pragma once

namespace Purrlane {

class WorldManager;

/// Brings a world that an older version of the game wrote up to the current save version.
void MigrateSave(WorldManager& worldManager);

}  // namespace Purrlane
