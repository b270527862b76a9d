#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The pictures of the stations, by the number that ends a station's id ("STATION_002" is 2): each station's portrait,
/// and the cover it wears while locked. Entries 0 and 1 stand for no station.
class StationPortraitDirectory : public Component {
public:
    void Fields(Archive& archive) override;

    SpritePtr GetStationPortrait(const std::string& stationID) const;
    SpritePtr GetStationPortrait(int stationNumber) const;
    SpritePtr GetStationCoverPortrait(const std::string& stationID) const;
    SpritePtr GetStationCoverPortrait(int stationNumber) const;
    /// The last three characters of the id as a number; -1 when they are not one.
    static int StationNumber(const std::string& stationID);

    std::vector<SpritePtr> StationPortraits;
    std::vector<SpritePtr> CoverPortraits;
};

}  // namespace Purrlane
