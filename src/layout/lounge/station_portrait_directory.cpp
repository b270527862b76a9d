/*
 * Reads the last three characters of a station's id as a decimal number and uses it as an index
 * into one of two sprite lists, which are filled through the archive. An id that gives no number
 * becomes -1, and the shared lookup answers that with null, as it does an index past the end of
 * the list. Callers therefore have to expect a null picture.
 */
#include "layout/lounge/station_portrait_directory.h"

#include <charconv>

namespace Purrlane {

REGISTER_COMPONENT(StationPortraitDirectory);

namespace {

constexpr std::size_t NumberLength = 3;

SpritePtr EntryOf(const std::vector<SpritePtr>& sprites, int number) {
    if (number < 0 || number >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(number)];
}

}  // namespace

void StationPortraitDirectory::Fields(Archive& archive) {
    archive("StationPortraits", StationPortraits);
    archive("CoverPortraits", CoverPortraits);
}

int StationPortraitDirectory::StationNumber(const std::string& stationID) {
    if (stationID.size() < NumberLength) return -1;
    const char* first = stationID.data() + stationID.size() - NumberLength;
    int number = 0;
    const auto [end, error] = std::from_chars(first, stationID.data() + stationID.size(), number);
    // Both tests are needed: for an id ending in "02A" the parse succeeds with 2 but stops at the
    // A, and only the end test turns that into -1.
    return error == std::errc{} && end == stationID.data() + stationID.size() ? number : -1;
}

SpritePtr StationPortraitDirectory::GetStationPortrait(const std::string& stationID) const {
    return GetStationPortrait(StationNumber(stationID));
}

SpritePtr StationPortraitDirectory::GetStationPortrait(int stationNumber) const {
    return EntryOf(StationPortraits, stationNumber);
}

SpritePtr StationPortraitDirectory::GetStationCoverPortrait(const std::string& stationID) const {
    return GetStationCoverPortrait(StationNumber(stationID));
}

SpritePtr StationPortraitDirectory::GetStationCoverPortrait(int stationNumber) const {
    return EntryOf(CoverPortraits, stationNumber);
}

}  // namespace Purrlane
