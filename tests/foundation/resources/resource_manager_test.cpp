/*
 * Checks which sprite, text key, rig or colour the game gets for an item, currency, trait, pack or
 * palette name. The fixture binds the bundle and resource managers in the project container and
 * starts registering the bundle manifest. Tests that need atlas sprites call CacheAtlases first.
 * Asynchronous lookups hand their sprite to a callback, so the tests run some frames before they
 * look at the result, and several compare it with what the direct lookup gives.
 */
#include "foundation/resources/resource_manager.h"

#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/colour_reference.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_info_data.h"
#include "shell/economy/item_info_instance.h"
#include "shell/economy/upgrade_item_data.h"
#include "shop/offers/shop_pack_data.h"

namespace Purrlane {
namespace {

class ResourceManagerTest : public GameTest {
protected:
    // StartProject comes first, because the managers are bound in the project container it sets
    // up. The registration routine is started here but not awaited.
    void SetUp() override {
        StartProject();
        Container& container = Scenes::ProjectContainer();
        container.Bind<AssetBundleManager>();
        container.Bind<ResourceManager>();
        _resources = container.Resolve<ResourceManager>();
        _owner.StartRoutine(container.Resolve<AssetBundleManager>()->RegisterBundleManifestFromStreamingAssets());
    }
    // Starts the caching twice in a row and waits for the second run, so a call made on top of
    // another must also come to an end. If the wait times out, ASSERT_TRUE leaves this helper, not
    // the test that called it.
    void CacheAtlases() {
        _owner.StartRoutine(_resources->CacheSpriteAtlases());
        const RoutineHandle second = _owner.StartRoutine(_resources->CacheSpriteAtlases());
        ASSERT_TRUE(RunUntil([&] { return !second.IsRunning(); }));
    }
    // Turns a missing sprite into the text "none", so that absence can be compared like a name and
    // a failure prints something readable.
    static std::string NameOf(const SpritePtr& sprite) { return sprite ? sprite->Name : "none"; }

    Ref<ResourceManager> _resources;
};

TEST_F(ResourceManagerTest, EveryIconCurrencyAndTraitHasItsPictureAndText) {
    CacheAtlases();
    // A table object of the test's own, built from the same data, tells which icons are meant to
    // have an atlas entry.
    const SpriteResourceManager tables(Get<DataManager>());
    const auto& texts = Get<DataManager>().LocalisedStringsFallback;
    for (const auto icon : EnumValues<IconSpriteType>()) {
        // This holds in both directions: an icon with an entry must give a sprite, and one without
        // must give null. GetShelfSprite is stricter and must find a picture for each icon.
        EXPECT_EQ(_resources->GetSpriteFromEnum(icon) != nullptr, tables.SpriteToAtlas.contains(icon))
            << EnumName(icon);
        EXPECT_TRUE(_resources->GetShelfSprite(icon)) << EnumName(icon);
    }
    for (const auto currency : EnumValues<Currency>()) {
        EXPECT_TRUE(_resources->GetSpriteFromCurrency(currency)) << EnumName(currency);
        // Real money must have a picture, but its text key is not checked.
        if (currency == Currency::RealCurrency) continue;
        const std::string key = ResourceManager::GetLocalizationKeyForCurrency(currency);
        // An empty key is accepted as a currency without a text; any other key must be in the
        // fallback table.
        EXPECT_TRUE(key.empty() || texts.contains(key)) << key;
    }
    for (const auto trait : EnumValues<CatTrait>()) {
        EXPECT_TRUE(_resources->GetSpriteFromCatTrait(trait)) << EnumName(trait);
        EXPECT_TRUE(texts.contains(ResourceManager::GetLocalizationKeyFromCatTrait(trait))) << EnumName(trait);
    }
    EXPECT_FALSE(_resources->GetSpriteFromCachedAtlas("Foo", "Heart"));
    // ElementsAre matches the whole list, so a second error among those taken here would fail the
    // test as well.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Atlas is not cached: Foo"));
}

TEST_F(ResourceManagerTest, ItemsArePicturedByTheirType) {
    // Before the atlases are cached the lookup gives no sprite; the same piece has its picture in
    // the cases below.
    EXPECT_FALSE(_resources->GetSpriteFromFurnitureID("FURN_015"));
    CacheAtlases();
    // The expected name depends on the type: cat CAT_003 is drawn by sprite 003, a piece or an
    // upgrade item by its full ID, and a currency or event booster by a sprite with a name of its
    // own. The unknown delivery has no picture.
    const std::pair<ItemInfoInstance, const char*> cases[] = {{{ItemType::Cats, "CAT_003", 1}, "003"},
                                                              {{ItemType::Furniture, "FURN_015", 1}, "FURN_015"},
                                                              {{ItemType::UpgradeItem, "I_TRAIT_0", 1}, "I_TRAIT_0"},
                                                              {{Currency::SC, 1}, "FishCoin"},
                                                              {{ItemType::EventBooster, "", 1}, "TokenEventIcon"},
                                                              {{ItemType::Delivery, "unknown", 1}, "none"}};
    for (const auto& [item, name] : cases) {
        // Starts empty, which differs from "none". A callback that never comes therefore fails
        // even the case that expects no picture.
        std::string arrived;
        _resources->GetSpriteForInfoItemInstanceAsync(
            item, {&_owner, [&](const SpritePtr& sprite) { arrived = NameOf(sprite); }});
        Frames(3);
        EXPECT_EQ(arrived, name);
        EXPECT_EQ(NameOf(_resources->GetSpriteForInfoItem(item)), name);
    }
    // A pack holding a single item is pictured by that item, here the cat.
    ShopPackData pack;
    pack.ContentList = {std::make_shared<ItemInfoInstance>(cases[0].first)};
    EXPECT_EQ(NameOf(_resources->GetSpriteForShopPackData(pack)), "003");
    // Index 0 holds the front and index 1 the back. Rarity 3 gives the rare basket, while 9 ends
    // at the common one.
    EXPECT_EQ(NameOf(_resources->GetFrontAndBackSpritesFromBasketRarity(3)[0]), "Basket_Rare_Front");
    EXPECT_EQ(NameOf(_resources->GetFrontAndBackSpritesFromBasketRarity(9)[1]), "Basket_Common");
}

TEST_F(ResourceManagerTest, ToysAreShownByTheirPreviewAndAnimatedByTheirRig) {
    CacheAtlases();
    // Unlike FURN_015 above, which is drawn by the sprite of its own ID, this toy must give its
    // Preview_ sprite from both lookups.
    const ItemInfoInstance toy(ItemType::Furniture, "FURN_122", 1);
    std::string arrived;
    _resources->GetSpriteForInfoItemInstanceAsync(toy, {&_owner, [&](const SpritePtr& s) { arrived = NameOf(s); }});
    Frames(3);
    EXPECT_EQ(arrived, "Preview_FURN_122");
    EXPECT_EQ(NameOf(_resources->GetSpriteForInfoItem(toy)), "Preview_FURN_122");

    // Rigs are named by what the toy is, not by its ID, and two pieces can share one: FURN_124 and
    // FURN_161 both use toy_butterfly.
    const std::pair<const char*, const char*> rigs[] = {
        {"FURN_122", "toy_tv"},        {"FURN_123", "toy_box"},       {"FURN_124", "toy_butterfly"},
        {"FURN_161", "toy_butterfly"}, {"FURN_173", "toy_fireplace"}, {"FURN_185", "toy_fishbowl"},
        {"FURN_186", "toy_heater"},    {"FURN_198", "toy_chest"},     {"FURN_219", "toy_record_player"},
        {"FURN_220", "toy_fountain"},
    };
    for (const auto& [id, rig] : rigs) {
        EXPECT_EQ(ResourceManager::GetInteractiveFurnitureSkeletonDataAsset(id), RigData::Load(rig)) << id;
        // The comparison above would also hold if both sides were null, so the rig itself has to
        // load.
        EXPECT_TRUE(RigData::Load(rig)) << rig;
    }
    // A piece without a rig gives null.
    EXPECT_FALSE(ResourceManager::GetInteractiveFurnitureSkeletonDataAsset("FURN_015"));
}

// Cards, rewards and the shop found no picture for a floor or a wall (FURN_021), and the pack opening asked for
// previews that pieces have not got (FURN_130).
TEST_F(ResourceManagerTest, EveryPieceItemAndPackHasThePictureItsCardAsksFor) {
    CacheAtlases();
    const DataManager& data = Get<DataManager>();
    // Gathers each piece and upgrade item of the loaded tables, so a new row is covered without a
    // change here. Each item then goes through four lookups: alone and as the content of a pack,
    // both asynchronous and direct.
    std::vector<ItemInfoInstance> items;
    for (const auto& piece : data.FurnitureDB.Items) items.emplace_back(ItemType::Furniture, piece->ID, 1);
    for (const auto& item : data.UpgradeItemDB.Items) items.emplace_back(ItemType::UpgradeItem, item->ID, 1);
    for (const auto& item : items) {
        // Set from the sprite and not merely from the call, so it stays false both when no
        // callback comes and when it brings null.
        bool arrived = false;
        _resources->GetSpriteForInfoItemInstanceAsync(
            item, {&_owner, [&](const SpritePtr& sprite) { arrived = sprite != nullptr; }});
        Frames(2);
        EXPECT_TRUE(arrived) << item.ItemID;
        EXPECT_TRUE(_resources->GetSpriteForInfoItem(item)) << item.ItemID;
        ShopPackData pack;
        pack.ContentList = {std::make_shared<ItemInfoInstance>(item)};
        EXPECT_TRUE(_resources->GetSpriteForShopPackData(pack)) << item.ItemID;
        bool packArrived = false;
        _resources->GetSpriteForShopPackDataAsync(
            pack, {&_owner, [&](const SpritePtr& sprite) { packArrived = sprite != nullptr; }});
        Frames(2);
        EXPECT_TRUE(packArrived) << item.ItemID;
    }
    // The pack opening after a purchase asks the bundles for the same picture.
    for (const auto& piece : data.FurnitureDB.Items) {
        std::string arrived;
        _resources->GetPreviewOrDefaultCustomisationSprite(
            piece->ID, {&_owner, [&](const SpritePtr& sprite) { arrived = NameOf(sprite); }});
        Frames(2);
        // The asynchronous and the direct lookup must choose the same sprite, whether that is the
        // preview or the default.
        EXPECT_EQ(arrived, NameOf(_resources->GetPreviewOrDefaultSpriteFromFurnitureID(piece->ID))) << piece->ID;
    }
    // One example of each outcome: FURN_021 has a preview, while FURN_130 falls back to the sprite
    // of its own ID.
    EXPECT_EQ(NameOf(_resources->GetPreviewOrDefaultSpriteFromFurnitureID("FURN_021")), "Preview_FURN_021");
    EXPECT_EQ(NameOf(_resources->GetPreviewOrDefaultSpriteFromFurnitureID("FURN_130")), "FURN_130");
    // Falling back to the default sprite is a normal result, so none of the lookups above may log
    // a warning.
    EXPECT_THAT(Logged(LogType::Warning), testing::IsEmpty());
}

TEST_F(ResourceManagerTest, SpritesReachOnlyTargetsThatStillExist) {
    const Ref<Node> kept = Node::Create("Kept"), gone = Node::Create("Gone");
    // Switched off before the requests, so that the check after the frames can show that the node
    // ends up active.
    kept->SetActive(false);
    for (const Ref<Node>& node : {kept, gone}) {
        _resources->GetCurrencySpriteIntoImage(Currency::Tokens, node->AddComponent<Image>());
        _resources->GetEnvironmentSpriteIntoRenderer("FURN_018", node->AddComponent<SpriteRenderer>());
    }
    _resources->GetRatePromptSpriteIntoImage("any", gone->GetComponent<Image>());
    // The node goes while its requests are still open, as the loading flag checked next shows.
    // Their sprites then have no component left to reach.
    Destroy(gone);
    EXPECT_TRUE(_resources->IsLoadingEnvironment);
    Frames(10);
    // The flag has to clear although one of the two environment requests lost its target.
    EXPECT_FALSE(_resources->IsLoadingEnvironment);
    EXPECT_TRUE(kept->IsActive());
    EXPECT_EQ(NameOf(kept->GetComponent<Image>()->GetSprite()), "Token");
    EXPECT_EQ(NameOf(kept->GetComponent<SpriteRenderer>()->GetSprite()), "FURN_018");
}

TEST_F(ResourceManagerTest, ThePaletteHasEveryColour) {
    // Without the Palette scene a colour reads as black. That makes black the sign of a missing
    // entry, which the loop below looks for once the scene is loaded.
    EXPECT_EQ(ColourReference::GetColour(ColourEnum::HeartPink), Color::Black());
    Scenes::LoadNow("Palette");
    for (const auto name : EnumValues<ColourEnum>())
        EXPECT_NE(ColourReference::GetColour(name), Color::Black()) << EnumName(name);
    // The common trait rarity has no colour of its own to check: it shares that of the common
    // rarity.
    EXPECT_EQ(ColourReference::GetColourFromItemRarity(ItemRarity::CommonTrait),
              ColourReference::GetColour(ColourEnum::CommonRarity));
}

}  // namespace
}  // namespace Purrlane
