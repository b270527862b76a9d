#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The entries of the shelf: the maker's other games and its social links.
NAMED_ENUM(ShelfItemType, Wingdale, Nightglen, Reefmoor, Facebook, Twitter, Email, Instagram, Nestholm, Hearthpals);

}  // namespace Purrlane
