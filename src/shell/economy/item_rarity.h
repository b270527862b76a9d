#pragma once

#include <array>

#include "engine/core/enum.h"

namespace Purrlane {

/// How hard a cat or an item is to come by. `CommonTrait` is for the upgrade items that belong to one trait.
NAMED_ENUM(ItemRarity, Common, Uncommon, Rare, Epic, Legendary, CommonTrait);

/// Picks among a table's five columns, Common to Legendary; any other rarity gives `otherwise`.
template <class T>
T ForRarity(ItemRarity rarity, const std::array<T, 5>& columns, T otherwise = {}) {
    const auto index = static_cast<std::size_t>(rarity);
    return index < columns.size() ? columns[index] : otherwise;
}

inline constexpr std::array CommonToLegendary{ItemRarity::Common, ItemRarity::Uncommon, ItemRarity::Rare,
                                              ItemRarity::Epic, ItemRarity::Legendary};

}  // namespace Purrlane
