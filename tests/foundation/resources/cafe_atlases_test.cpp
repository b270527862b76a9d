#include <iostream>
#include <set>
#include <span>

#include "engine/render/sprite.h"
#include "foundation/data/all_tables.h"
#include "game_support/game_test.h"

namespace Purrlane {
namespace {

/// What the graphics card holds for the café once everything in it has been drawn: the atlases that stay loaded, and
/// those that the room, its cats, toys and customers and the screens over it draw from.
constexpr std::string_view CachedAtlases[] = {"Currencies",   "Decos", "Items",          "Traits",    "Shelf",
                                              "CatPortraits", "Hints", "ThoughtBubbles", "DynamicHUD"};
constexpr std::string_view DrawnAtlases[] = {"Cats", "Toys", "Kit", "Effects", "CustomerParts"};
/// Sprites that the café draws from atlases it otherwise leaves unloaded: only their own pages count (the reward
/// chest on the floor, the stairs up to the lounge with their signs).
constexpr std::string_view DrawnSprites[] = {"Minigames/RewardBox", "Lounge/Entrance/Stairs"};
constexpr std::size_t BytesPerPixel = 4;
/// Each sheet of eight coats carries its own copy of the cats' faces, outlines and what they wear, so that a cat is one
/// draw call: 5.5 MB of this.
constexpr std::size_t Budget = 140 << 20;

using CafeAtlases = GameTest;

TEST_F(CafeAtlases, FitInTheBudgetOnceEverythingIsDrawn) {
    StartProject();
    std::set<TexturePtr> pages;
    using Names = std::span<const std::string_view>;
    for (const Names names : {Names(CachedAtlases), Names(DrawnAtlases)}) {
        for (const std::string_view name : names) {
            const auto atlas = SpriteAtlas::Load(name);
            ASSERT_TRUE(atlas) << name;
            pages.insert(atlas->Pages.begin(), atlas->Pages.end());
        }
    }
    for (const std::string_view name : DrawnSprites) {
        ASSERT_TRUE(Sprite::Exists(name)) << name;
        pages.insert(Sprite::Find(name)->Page);
    }
    // The floor and the wall of a new café; the others are read when the player chooses one.
    DataManager& data = Get<DataManager>();
    data.LoadDataBlobs();
    for (const auto& placed : data.NewGameFurnitureDB.Items) {
        const auto piece = data.FurnitureDB.GetByID(placed->ItemID);
        if (!piece ||
            (piece->FurnitureType != FurnitureType::WorldFloor && piece->FurnitureType != FurnitureType::WorldWall))
            continue;
        for (const std::string& name : {piece->ID, piece->PackedResource1, piece->PackedResource2}) {
            if (Sprite::Exists("Environment/" + name)) pages.insert(Sprite::Find("Environment/" + name)->Page);
        }
    }

    std::size_t bytes = 0;
    for (const TexturePtr& page : pages) bytes += BytesPerPixel * page->Width() * page->Height();
    std::cout << "The café's atlases take " << (bytes >> 20) << " MB in " << pages.size() << " pages\n";
    EXPECT_LE(bytes, Budget) << (bytes >> 20) << " MB";
}

}  // namespace
}  // namespace Purrlane
