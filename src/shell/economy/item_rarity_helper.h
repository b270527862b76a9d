#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/economy/item_rarity.h"

namespace Purrlane {

/// The codes of the rarities in reward codes: "C", "U", "R", "E", "L" and "TRAIT".
namespace ItemRarityHelper {

bool IsValidRarity(std::string_view code);
/// Callers check `IsValidRarity` first.
ItemRarity GetRarityFromString(std::string_view code);
std::optional<std::string> GetStringFromRarity(ItemRarity rarity);
/// `Common` goes round to `CommonTrait`.
ItemRarity Downgrade(ItemRarity rarity);
/// Stops at `CommonTrait`, so `Legendary` gives `CommonTrait`.
ItemRarity Upgrade(ItemRarity rarity);

}  // namespace ItemRarityHelper

}  // namespace Purrlane
