/*
 * Translates between rarities and their short text codes through one table searched in either
 * direction, and steps a rarity up or down by its number. The stepping relies on the enum's order,
 * with `CommonTrait` last.
 */
#include "shell/economy/item_rarity_helper.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Purrlane {

namespace {

// Searches take the first match, so a code or a rarity should appear only once.
constexpr std::array<std::pair<std::string_view, ItemRarity>, 6> _rarityPrefixLookup{{
    {"C", ItemRarity::Common},
    {"U", ItemRarity::Uncommon},
    {"R", ItemRarity::Rare},
    {"E", ItemRarity::Epic},
    {"L", ItemRarity::Legendary},
    {"TRAIT", ItemRarity::CommonTrait},
}};

}  // namespace

bool ItemRarityHelper::IsValidRarity(std::string_view code) {
    return std::ranges::find(_rarityPrefixLookup, code, &std::pair<std::string_view, ItemRarity>::first) !=
           _rarityPrefixLookup.end();
}

// An unknown code gives `Common`, the same answer as "C".
ItemRarity ItemRarityHelper::GetRarityFromString(std::string_view code) {
    const auto found = std::ranges::find(_rarityPrefixLookup, code, &std::pair<std::string_view, ItemRarity>::first);
    return found != _rarityPrefixLookup.end() ? found->second : ItemRarity::Common;
}

std::optional<std::string> ItemRarityHelper::GetStringFromRarity(ItemRarity rarity) {
    const auto found = std::ranges::find(_rarityPrefixLookup, rarity, &std::pair<std::string_view, ItemRarity>::second);
    if (found == _rarityPrefixLookup.end()) return std::nullopt;
    return std::string(found->first);
}

// One below `CommonTrait` is `Legendary`, so repeated steps run in a circle.
ItemRarity ItemRarityHelper::Downgrade(ItemRarity rarity) {
    return rarity == ItemRarity::Common ? ItemRarity::CommonTrait
                                        : static_cast<ItemRarity>(static_cast<int>(rarity) - 1);
}

ItemRarity ItemRarityHelper::Upgrade(ItemRarity rarity) {
    // The minimum catches the step past the last value.
    return std::min(static_cast<ItemRarity>(static_cast<int>(rarity) + 1), ItemRarity::CommonTrait);
}

}  // namespace Purrlane
