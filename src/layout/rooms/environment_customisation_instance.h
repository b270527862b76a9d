#pragma once

#include <string>

#include "engine/core/archive.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The furniture ids of the floors and walls of both maps.
struct EnvironmentCustomisationInstance {
    std::string FloorID = "FURN_018";
    std::string WallID = "FURN_023";
    std::string CatLoungeFloorID = "FURN_177";
    std::string CatLoungeWallID = "FURN_167";

    void Fields(Archive& archive) {
        archive("FloorID", FloorID);
        archive("WallID", WallID);
        archive("CatLoungeFloorID", CatLoungeFloorID);
        archive("CatLoungeWallID", CatLoungeWallID);
    }
};

}  // namespace Purrlane
