#pragma once

#include <map>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/item_rarity.h"

namespace Purrlane {

NAMED_ENUM(ColourEnum, LightColourText, SecondLightColourText, BrownColourText, ChalkboardColourText, DarkBoarderColour,
           YellowAccentColour, PinkColourText, OutlineBrownColour, MinigameRelatedBlue, CommonRarity, UncommonRarity,
           RareRarity, EpicRarity, LegendaryRarity, IncompleteBar, CompleteBar, HeartPink, UnaffordableRed,
           ChestItemHighlight, UnaffordableRedLight);

/// One entry of the palette.
struct ColourDefiner {
    /// A label for whoever edits the scene.
    std::string ValueName;
    ColourEnum colourName{};
    Color colour;

    void Fields(Archive& archive);
};

/// The palette, set in the template "Palette". Its colours hold from its waking to the end of the run.
class ColourReference : public Component {
public:
    void Fields(Archive& archive) override { archive("hexColours", hexColours); }

    static void AddColour(Color colour, ColourEnum name) { Colours()[name] = colour; }
    /// Black when the palette lacks it.
    static Color GetColour(ColourEnum name);
    static Color GetColourFromItemRarity(ItemRarity rarity);

    std::vector<ColourDefiner> hexColours;

private:
    static std::map<ColourEnum, Color>& Colours();
    void Awake() override;
};

}  // namespace Purrlane
