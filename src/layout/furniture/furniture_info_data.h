/*
 * Holds one row of the furniture table and ties its columns to members through the archive, after
 * the fields of the base row. Cards read it for text, price and rarity, the interaction factory
 * for the tag and offsets, and the manager for how a kind is obtained, listed and paid for.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/data/base_data.h"
#include "layout/furniture/furniture_type.h"
#include "shell/economy/item_rarity.h"

namespace Purrlane {

/// One kind of furniture, floor or wall.
struct FurnitureInfoData : BaseData {
    /// A text key, as is `Description`.
    std::string Name;
    ItemRarity Rarity{};
    // Stock in hand lets a kind appear unlocked below this level.
    int LevelUnlocked = 0;
    std::string Description;
    std::string ResourcePath;
    // The type is qualified because the member has the same name and hides it inside the struct.
    Purrlane::FurnitureType FurnitureType{};
    /// In tokens.
    std::int64_t Cost = 0;
    // Decides whether the card may sell the kind and whether the panel lists it without stock.
    FurnitureObtainMethod ObtainMethod{};
    float HitboxDepth = 0;
    // Chooses the spots that a piece gets; CatInteract also makes the manager use the interactive
    // factory.
    FurnitureInteractionType InteractionTag{};
    int GridSizeX = 0;
    int GridSizeY = 0;
    bool OneOff = false;
    /// The card's sprite, or "-" for the piece's own.
    std::string PreviewResourcePath;
    bool IsTable = false;
    /// These four bound a table's top.
    float BottomLeftX = 0;
    float BottomLeftY = 0;
    float TopRightX = 0;
    float TopRightY = 0;
    // Lower numbers come first in the panel, and equal ones keep the order of the stock records.
    int DisplayOrder = 0;
    /// A floor's entrance and divider, or a wall's window.
    std::string PackedResource1;
    std::string PackedResource2;
    std::string PackedResource3;
    bool IsPlushCustomisation = false;
    float RendererOffsetX = 0;
    float RendererOffsetY = 0;
    // Relative to the piece. Kinds with a fixed sleeping or sitting spot ignore it.
    float InteractionPointOffsetX = 0;
    float InteractionPointOffsetY = 0;
    bool UsesForegroundRenderer = false;

    // The quoted names are the archive's keys and are independent of the member names. A new
    // column needs a line here as well as a member, or it keeps its default.
    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Name", Name);
        archive("Rarity", Rarity);
        archive("LevelUnlocked", LevelUnlocked);
        archive("Description", Description);
        archive("ResourcePath", ResourcePath);
        archive("FurnitureType", FurnitureType);
        archive("Cost", Cost);
        archive("ObtainMethod", ObtainMethod);
        archive("HitboxDepth", HitboxDepth);
        archive("InteractionTag", InteractionTag);
        archive("GridSizeX", GridSizeX);
        archive("GridSizeY", GridSizeY);
        archive("OneOff", OneOff);
        archive("PreviewResourcePath", PreviewResourcePath);
        archive("IsTable", IsTable);
        archive("BottomLeftX", BottomLeftX);
        archive("BottomLeftY", BottomLeftY);
        archive("TopRightX", TopRightX);
        archive("TopRightY", TopRightY);
        archive("DisplayOrder", DisplayOrder);
        archive("PackedResource1", PackedResource1);
        archive("PackedResource2", PackedResource2);
        archive("PackedResource3", PackedResource3);
        archive("IsPlushCustomisation", IsPlushCustomisation);
        archive("RendererOffsetX", RendererOffsetX);
        archive("RendererOffsetY", RendererOffsetY);
        archive("InteractionPointOffsetX", InteractionPointOffsetX);
        archive("InteractionPointOffsetY", InteractionPointOffsetY);
        archive("UsesForegroundRenderer", UsesForegroundRenderer);
    }
};

}  // namespace Purrlane
