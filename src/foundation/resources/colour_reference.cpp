/*
 * Fills one palette for the whole run and answers colour lookups from it. A waking
 * `ColourReference` copies its entries into the `Palette` that `Runtime` holds, and the static
 * getters read that map without needing a component. Lookups made before then find nothing and
 * give black.
 */
#include "foundation/resources/colour_reference.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Purrlane {
namespace {

struct Palette : Object {
    std::map<ColourEnum, Color> Colours;
};

}  // namespace

REGISTER_COMPONENT(ColourReference);

void ColourDefiner::Fields(Archive& archive) {
    archive("valueName", ValueName);
    archive("colourName", colourName);
    archive("colour", colour);
}

std::map<ColourEnum, Color>& ColourReference::Colours() {
    return Runtime::Get<Palette>().Colours;
}

void ColourReference::Awake() {
    // If two entries share a name, the later one wins, because `AddColour` assigns.
    for (const ColourDefiner& entry : hexColours) AddColour(entry.colour, entry.colourName);
}

Color ColourReference::GetColour(ColourEnum name) {
    // Tests first because `[]` would insert a default colour for a missing name, and the next
    // lookup would then find it.
    return Colours().contains(name) ? Colours()[name] : Color::Black();
}

Color ColourReference::GetColourFromItemRarity(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Common:
        case ItemRarity::CommonTrait: return GetColour(ColourEnum::CommonRarity);
        case ItemRarity::Uncommon: return GetColour(ColourEnum::UncommonRarity);
        case ItemRarity::Rare: return GetColour(ColourEnum::RareRarity);
        case ItemRarity::Epic: return GetColour(ColourEnum::EpicRarity);
        case ItemRarity::Legendary: return GetColour(ColourEnum::LegendaryRarity);
    }
    // Reached by a value that matches none of the cases.
    Log::Warning("Was unable to find color for rarity: {0}", rarity);
    return Color::Black();
}

}  // namespace Purrlane
