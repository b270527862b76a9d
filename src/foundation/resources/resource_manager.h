#pragma once

#include <map>
#include <optional>

#include "engine/core/container.h"
#include "engine/core/routine.h"
#include "foundation/resources/sprite_resource_manager.h"
#include "shell/economy/item_rarity.h"
#include "shell/economy/item_type.h"
#include "simulation/cats/cat_trait.h"

namespace Engine {
class Image;
class RigData;
class SpriteRenderer;
}  // namespace Engine

namespace Quillmoor {
class AssetBundleManager;
}

namespace Purrlane {

enum class AudioEvent : std::int32_t;
enum class Region : std::int32_t;
enum class ShopPackType : std::int32_t;
struct CustomerPartMixInstance;
struct ItemInfoInstance;
struct ShopPackData;

/// The café's one source of pictures, and of the text keys that name items. A picture that is missing is null. The café
/// binds it with an `AssetBundleManager`, whose bundles its start-up registers before the atlases are cached.
class ResourceManager : public Object {
public:
    using Name = const std::string&;
    using OnSprite = Callback<SpritePtr>;

    Routine CacheSpriteAtlases();
    void CacheAtlas(Name atlasName, std::shared_ptr<const SpriteAtlas> atlas) {
        _cachedAtlases[atlasName] = std::move(atlas);
    }
    void UnloadCachedAssets();

    // At once, after `CacheSpriteAtlases` has finished.
    SpritePtr GetSpriteFromCachedAtlas(Name atlasName, Name spriteName) const;
    SpritePtr GetSpriteFromCatPortrait(Name tag) const { return GetSpriteFromCachedAtlas("CatPortraits", tag); }
    SpritePtr GetSpriteFromUpgradeItemID(Name id) const { return GetSpriteFromCachedAtlas("Items", id); }
    SpritePtr GetSpriteFromCurrency(Currency currency) const;
    SpritePtr GetSpriteFromCurrency(Name name) const { return GetSpriteFromCachedAtlas("Currencies", name); }
    SpritePtr GetSpriteFromFurnitureID(Name id) const;
    /// The picture that cards and rewards show: a floor's or wall's swatch, a toy's preview (its own sprite is only its
    /// stand, as its rig draws the rest), and any other piece itself.
    SpritePtr GetPreviewOrDefaultSpriteFromFurnitureID(Name id) const;
    SpritePtr GetForegroundSpriteFromFurnitureID(Name id) const { return GetSpriteFromFurnitureID(id + "_Foreground"); }
    SpritePtr GetPreviewSpriteFromFurnitureID(Name id) const { return Sprites().GetPreviewSpriteForFurnitureID(id); }
    SpritePtr GetSpriteFromDynamicHUD(Name name) const { return GetSpriteFromCachedAtlas("DynamicHUD", name); }
    SpritePtr GetSpriteFromGoalHelpSpriteName(Name name) const { return GetSpriteFromCachedAtlas("Hints", name); }
    SpritePtr GetSpriteFromCatTrait(CatTrait trait) const;
    SpritePtr GetArrowSprite() const { return GetSpriteFromEnum(IconSpriteType::GuidanceArrow); }
    SpritePtr GetShelfSprite(Name name) const { return GetSpriteFromCachedAtlas("Shelf", name); }
    SpritePtr GetShelfSprite(IconSpriteType icon) const {
        return GetShelfSprite(SpriteResourceManager::GetShelfSpriteName(icon));
    }
    SpritePtr GetSpriteFromEnum(IconSpriteType icon) const { return LoadSpriteFromEnum(icon); }
    SpritePtr LoadSpriteFromEnum(IconSpriteType icon) const;
    SpritePtr GetSpriteFromTieredCurrency(Currency currency, int tier) const;
    SpritePtr GetDeliveryPreviewSprite(Name basketID) const;
    std::array<SpritePtr, 2> GetFrontAndBackSpritesFromBasketRarity(int rarity) const;
    SpritePtr GetSpriteForInfoItem(const ItemInfoInstance& item) const;
    /// The pack's `ContentList` must have been filled.
    /// Where the pictures drawn for packs are; an `ImagePath` there is the pack's picture.
    static constexpr std::string_view PackPicturePrefix = "Sprites/";
    static bool HasPackPicture(const ShopPackData& pack);
    SpritePtr GetSpriteForShopPackData(const ShopPackData& pack) const;
    void GetSpriteForShopPackDataIntoImage(const ShopPackData& pack, Ref<Image> image) const;
    void GetSpriteFromCatTraitIntoImage(CatTrait trait, Ref<Image> image) const;
    void GetSpriteFromCatTraitIntoImage(CatTrait trait, Ref<SpriteRenderer> renderer) const;

    // Through a callback, at any time. For a type of item that has no picture the callback never comes.
    void GetCatPortraitAsync(Name tag, OnSprite onLoad) { FromAtlas("CatPortraits", tag, std::move(onLoad)); }
    void GetSpriteFromCustomisationID(Name id, OnSprite onLoad) { FromAtlas("Decos", id, std::move(onLoad)); }
    /// The same picture as `GetPreviewOrDefaultSpriteFromFurnitureID`, through the bundles.
    void GetPreviewOrDefaultCustomisationSprite(Name id, OnSprite onLoad) {
        FromAtlas("Decos", CardPictureOf(id), std::move(onLoad));
    }
    void GetSpriteFromUpgradeItemIDAsync(Name id, OnSprite onLoad) { FromAtlas("Items", id, std::move(onLoad)); }
    void GetCurrencySpriteAsync(Name name, OnSprite onLoad) { FromAtlas("Currencies", name, std::move(onLoad)); }
    void GetSpriteFromCurrencyAsync(Currency currency, OnSprite onLoad);
    void GetSpriteFromDynamicHUDAsync(Name name, OnSprite onLoad) { FromAtlas("DynamicHUD", name, std::move(onLoad)); }
    void GetRatePromptSpriteAsync(Name name, OnSprite onLoad) { FromAtlas("RatePrompt", name, std::move(onLoad)); }
    void GetSpriteFromEnvironmentID(Name id, OnSprite onLoad);
    void GetCustomerPartAsync(Name path, Name name, OnSprite onLoad);
    void GetSpriteFromResourcesOrBundle(Name bundleID, Name atlasName, Name spriteName, OnSprite onLoad);
    /// The icon of an item id, by the kind of item that the id names.
    void GetSpriteForIDAsync(Name id, OnSprite onLoad);
    void GetSpriteForInfoItemInstanceAsync(const ItemInfoInstance& item, OnSprite onLoad);
    void GetSpriteForShopPackDataAsync(const ShopPackData& pack, OnSprite onLoad);

    // Into a target, if it still exists when the sprite arrives. These activate it too.
    void GetSpriteForID(Name id, Ref<Image> image);
    void GetSpriteForGiftItemInstanceIntoImage(const ItemInfoInstance& item, Ref<Image> image);
    void GetSpriteFromUpgradeItemIntoImage(Name id, Ref<Image> image);
    void GetSpriteFromBoostIntoImage(Name boostID, Ref<Image> image);
    void GetSpriteFromUpgradeItemIntoSpriteRenderer(Name id, Ref<SpriteRenderer> renderer);
    void GetCurrencySpriteIntoImage(Currency currency, Ref<Image> image);
    // These do not.
    void GetCatPortraitIntoImage(Name tag, Ref<Image> image);
    void GetFurnitureSpriteIntoRenderer(Name id, Ref<SpriteRenderer> renderer);
    void GetEnvironmentSpriteIntoRenderer(Name id, Ref<SpriteRenderer> renderer, Callback<> onArrival = {});
    Routine GetEnvironmentSpriteIntoRendererAsync(std::string id, Ref<SpriteRenderer> renderer);
    void GetEnvironmentSpriteIntoImage(Name id, Ref<Image> image);
    void GetRatePromptSpriteIntoImage(Name name, Ref<Image> image);
    void GetSpriteFromResourcesOrBundleIntoImage(Name bundleID, Name atlasName, Name spriteName, Ref<Image> image);
    /// The callback gets the asset's name.
    void GetCustomerPartIntoCustomerPartMixInstance(Name path, Name name, std::shared_ptr<CustomerPartMixInstance> mix,
                                                    Callback<Name> onLoad);

    // What belongs to what.
    static std::string GetCustomerPartBundleID(Name path, Name name);
    static AudioEvent GetAudioEventFromCollectCurrency(Currency currency);
    static ShopPackType GetShopPackTypeFromCurrency(Currency currency);
    /// Throws for `RealCurrency`.
    static std::string GetLocalizationKeyForCurrency(Currency currency);
    std::string GetLocalizationKeyForItem(Name id, ItemType type) const;
    std::string GetLocalizationKeyForItemOrCurrency(Name id, ItemType type, Currency currency) const;
    std::string GetLocalizationKeyForCat(Name id) const;
    std::string GetLocalizationKeyForFurniture(Name id) const;
    std::string GetLocalizationKeyForCatUpgradeItem(Name id) const;
    std::string GetLocalizationKeyFoDelivery(Name id) const {
        return GetLocalizationKeyFromBasketRarity(RarityOfBasket(id));
    }
    static std::string GetLocalizationKeyFromBasketRarity(int rarity);
    static std::string GetLocalizationKeyFromRarity(ItemRarity rarity);
    static std::string GetLocalizationKeyFromCatTrait(CatTrait trait);
    static std::string GetLocalizationKeyFromEthnicity(Region region);
    /// Null for a piece that is not animated.
    static std::shared_ptr<const RigData> GetInteractiveFurnitureSkeletonDataAsset(Name furnitureID);

    /// Cleared by the first environment sprite to reach its renderer, even while others are on their way.
    bool IsLoadingEnvironment = false;

private:
    void OnInjected() override;
    void FromAtlas(Name atlasName, Name spriteName, OnSprite onLoad);
    OnSprite IntoImageOrWarn(Ref<Image> image, std::string_view kind, Name id);
    /// The icon of an item id whose kind is already known, as an item record carries it.
    void GetSpriteForTypedIDAsync(Name id, ItemType type, OnSprite onLoad);
    std::string ResourceTagOf(Name catID) const;
    /// The row's preview where it has one, else the piece's own picture.
    std::string CardPictureOf(Name furnitureID) const;
    /// 0 for an unknown basket.
    int RarityOfBasket(Name basketID) const;

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made on injection, before anything can ask.
    const SpriteResourceManager& Sprites() const { return _spriteManager.value(); }

    Inject<DataManager> _dataManager;
    Inject<AssetBundleManager> _assetBundleManager;
    /// The running event's currency picture; rooms and tests without events show the resting one.
    Inject<IGEventManager> _igEventManager{IfBound};
    /// Made once the services are injected.
    std::optional<SpriteResourceManager> _spriteManager;
    std::map<std::string, std::shared_ptr<const SpriteAtlas>> _cachedAtlases;
    bool _atlasesLoading = false;
    bool _isInitialized = false;
};

}  // namespace Purrlane
