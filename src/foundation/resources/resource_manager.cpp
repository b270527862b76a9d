/*
 * Finds the pictures of items, currencies, cats, furniture and shop packs. The direct getters read
 * atlases kept in memory, so `CacheSpriteAtlases` has to finish first. The others ask
 * `AssetBundleManager` and answer through an `OnSprite` callback, in some branches before the call
 * returns. Most lookups turn an ID or enum into a sprite name, using the tables of `DataManager`
 * or the sprite manager made in `OnInjected`. Small helpers wrap an image or renderer as a
 * callback, so the same getters can fill scene nodes.
 */
#include "foundation/resources/resource_manager.h"

#include "customers/baskets/delivery_info_data.h"
#include "customers/looks/customer_component_instance.h"
#include "engine/core/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "shell/economy/item_info_instance.h"
#include "shell/economy/item_manager.h"
#include "shop/offers/shop_pack_data.h"
#include "simulation/cats/cat_info_data.h"

namespace Purrlane {
namespace {

// Each is the one atlas of the bundle of its name.
constexpr std::array CachedAtlases{"Currencies",   "Decos", "Items",          "Traits",    "Shelf",
                                   "CatPortraits", "Hints", "ThoughtBubbles", "DynamicHUD"};
constexpr const char* BoosterSprite = "TokenEventIcon";
constexpr const char* NoItemSprite = "GetSpriteForGiftItemInstance: Sprite not found for giftItemInstance of type: {0}";

// Rarities run from 1 to 5. The 0 that `RarityOfBasket` gives for an unknown basket falls outside.
bool IsBasketRarity(int rarity) {
    return rarity >= 1 && rarity <= 5;
}

// Relies on the five basket icons standing in order of rarity, without gaps, in `IconSpriteType`.
// From `DeliveryBasketCommonFront`, rarity 3 moves on by two to `DeliveryBasketRareFront`. A
// rarity out of range gives the common icon. Reordering that enum would break this arithmetic.
IconSpriteType BasketIcon(IconSpriteType common, int rarity) {
    return static_cast<IconSpriteType>(static_cast<int>(common) + (IsBasketRarity(rarity) ? rarity - 1 : 0));
}

// "CAT_003" gives "003".
std::string TagInID(const std::string& catID) {
    // Takes the second part alone, so "CAT_003_B" also gives "003". An ID without an underscore
    // gives an empty tag.
    const auto parts = Strings::Split(catID, '_');
    return parts.size() > 1 ? parts[1] : "";
}

// A null target gives an empty callback. Some callers here invoke the result at once without
// testing it.
template <class Target>
ResourceManager::OnSprite Into(Ref<Target> target) {
    if (!target) return {};
    return {&*target, &Target::SetSprite};
}

// The sprite is set before the node is switched on, so the node doesn't appear with its previous
// picture. The node is switched on even when the sprite is null.
template <class Target>
ResourceManager::OnSprite IntoAndActivate(Ref<Target> target) {
    if (!target) return {};
    return {&*target, [target](SpritePtr sprite) {
                target->SetSprite(std::move(sprite));
                target->GetNode().SetActive(true);
            }};
}

}  // namespace

// The sprite manager takes references to two injected members, so it is made once they are in
// place.
void ResourceManager::OnInjected() {
    _spriteManager.emplace(_dataManager.ToRef(), _igEventManager.ToRef());
}

// The first caller does the loading, and others that arrive meanwhile wait for it to end. A call
// made after that loads the atlases again.
Routine ResourceManager::CacheSpriteAtlases() {
    // `exchange` sets the flag and returns its old value, so the test and the claim are one step.
    if (std::exchange(_atlasesLoading, true)) {
        co_await While([this] { return _atlasesLoading; });
        co_return;
    }
    for (const char* name : CachedAtlases) {
        const auto keep = [this, name](AssetPtr<SpriteAtlas> atlas) { CacheAtlas(name, std::move(atlas)); };
        // Each atlas is awaited before the next is requested, so they load one at a time in the
        // order of the list.
        co_await _assetBundleManager->GetAssetFromBundleRoutine<SpriteAtlas>(name, name, {this, keep});
    }
    // Waiting callers are let go by this flag. Nothing suspends between the two assignments, so
    // they also find `_isInitialized` set when they resume.
    _atlasesLoading = false;
    _isInitialized = true;
}

void ResourceManager::UnloadCachedAssets() {
    // Drops the references held here before the bundles they came from are unloaded.
    _cachedAtlases.clear();
    for (const char* name : CachedAtlases) _assetBundleManager->UnloadAssetBundle(name, false);
}

// An atlas that was not cached is logged as an error. One that is cached as null gives null
// without a message.
SpritePtr ResourceManager::GetSpriteFromCachedAtlas(Name atlasName, Name spriteName) const {
    const auto cached = _cachedAtlases.find(atlasName);
    if (cached == _cachedAtlases.end()) {
        Log::Error("Atlas is not cached: {0}", atlasName);
        return nullptr;
    }
    return cached->second ? cached->second->Find(spriteName) : nullptr;
}

SpritePtr ResourceManager::GetSpriteFromCurrency(Currency currency) const {
    return GetSpriteFromCurrency(Sprites().GetCurrencySpriteName(currency));
}

SpritePtr ResourceManager::GetSpriteFromFurnitureID(Name id) const {
    if (id.empty()) {
        Log::Info("Tried to get a sprite for an empty funiture!!!");
        return nullptr;
    }
    // Before the atlases are ready this gives null quietly, where the atlas lookup would log an
    // error.
    return _isInitialized ? GetSpriteFromCachedAtlas("Decos", id) : nullptr;
}

SpritePtr ResourceManager::GetPreviewOrDefaultSpriteFromFurnitureID(Name id) const {
    return GetSpriteFromFurnitureID(CardPictureOf(id));
}

SpritePtr ResourceManager::GetSpriteFromCatTrait(CatTrait trait) const {
    // Sprites are named by the number of the trait, so the trait with value 7 is "Trait_7".
    // Renumbering the enum would change the pictures.
    return GetSpriteFromCachedAtlas("Traits", Format("Trait_{0}", static_cast<int>(trait)));
}

// The table gives both the atlas and the sprite name, and the atlas has to be among the cached
// ones. An icon without a row gives null and a warning.
SpritePtr ResourceManager::LoadSpriteFromEnum(IconSpriteType icon) const {
    const auto row = Sprites().SpriteToAtlas.find(icon);
    if (row != Sprites().SpriteToAtlas.end())
        return GetSpriteFromCachedAtlas(row->second.AtlasName, row->second.SpriteName);
    Log::Warning("Sprite could not be loaded from enum: {0}", icon);
    return nullptr;
}

SpritePtr ResourceManager::GetSpriteFromTieredCurrency(Currency currency, int tier) const {
    return LoadSpriteFromEnum(Sprites().CurrencyToTieredShopSpriteType.at(currency).at(tier));
}

// Floors, walls and toys have a preview; asking the atlas for a preview that a piece has not got would only warn.
std::string ResourceManager::CardPictureOf(Name furnitureID) const {
    const auto row = _dataManager->FurnitureDB.GetByID(furnitureID);
    // The table marks a missing preview by an empty path or by "-". Those pieces, and IDs without
    // a row, fall back to the ID itself as the sprite name.
    const bool hasPreview = row && !row->PreviewResourcePath.empty() && row->PreviewResourcePath != "-";
    return hasPreview ? row->PreviewResourcePath : std::string(furnitureID);
}

// An unknown basket has rarity 0, which `IsBasketRarity` rejects.
int ResourceManager::RarityOfBasket(Name basketID) const {
    const auto basket = _dataManager->DeliveryInfoDB.GetByID(basketID);
    return basket ? basket->Rarity : 0;
}

std::string ResourceManager::ResourceTagOf(Name catID) const {
    const auto cat = _dataManager->CatsDB.GetByID(catID);
    return cat ? cat->ResourceTag : "";
}

// Checks the rarity itself because `BasketIcon` would turn an unknown basket into a common one.
// Here it gives null instead.
SpritePtr ResourceManager::GetDeliveryPreviewSprite(Name basketID) const {
    const int rarity = RarityOfBasket(basketID);
    return IsBasketRarity(rarity) ? GetSpriteFromEnum(BasketIcon(IconSpriteType::DeliveryBasketCommon, rarity))
                                  : nullptr;
}

// The front comes first in the pair and the back second. Unlike the preview, a rarity out of range
// gives the common pictures.
std::array<SpritePtr, 2> ResourceManager::GetFrontAndBackSpritesFromBasketRarity(int rarity) const {
    return {GetSpriteFromEnum(BasketIcon(IconSpriteType::DeliveryBasketCommonFront, rarity)),
            GetSpriteFromEnum(BasketIcon(IconSpriteType::DeliveryBasketCommon, rarity))};
}

// Answers at once. A type without a picture gives the empty sprite, not null.
SpritePtr ResourceManager::GetSpriteForInfoItem(const ItemInfoInstance& item) const {
    switch (item.ItemType) {
        using enum ItemType;
        case Cats: return GetSpriteFromCatPortrait(ResourceTagOf(item.ItemID));
        case Furniture:
        case FurnitureStorage: return GetPreviewOrDefaultSpriteFromFurnitureID(item.ItemID);
        case GenericCurrency:
        case HC:
        case SC:
        case FC: return GetSpriteFromCurrency(item.Currency);
        case UpgradeItem: return GetSpriteFromUpgradeItemID(item.ItemID);
        case Delivery: return GetDeliveryPreviewSprite(item.ItemID);
        case EventBooster: return GetSpriteFromDynamicHUD(BoosterSprite);
        default: Log::Info(NoItemSprite, item.ItemType); return SpriteResourceManager::EmptySprite();
    }
}

// Currency items are handled here because the item says which currency it holds, which its type
// and ID alone would not tell `GetSpriteForTypedIDAsync`. A type without a picture is logged and
// `onLoad` is not called, so a caller must not wait for it in that case.
void ResourceManager::GetSpriteForInfoItemInstanceAsync(const ItemInfoInstance& item, OnSprite onLoad) {
    switch (item.ItemType) {
        using enum ItemType;
        case Cats:
        case Furniture:
        case FurnitureStorage:
        case UpgradeItem:
        case Delivery: return GetSpriteForTypedIDAsync(item.ItemID, item.ItemType, onLoad);
        case GenericCurrency:
        case HC:
        case SC:
        case FC: return GetSpriteFromCurrencyAsync(item.Currency, onLoad);
        case EventBooster: return GetSpriteFromDynamicHUDAsync(BoosterSprite, onLoad);
        default: Log::Info(NoItemSprite, item.ItemType);
    }
}

void ResourceManager::GetSpriteForIDAsync(Name id, OnSprite onLoad) {
    GetSpriteForTypedIDAsync(id, ItemManager::GetItemTypeForID(id), std::move(onLoad));
}

// Works from the ID and type alone, so the three currency types map to fixed currencies, with `FC`
// shown as `Tokens`. `Delivery` is answered before this returns. Types not listed end here without
// a call to `onLoad`.
void ResourceManager::GetSpriteForTypedIDAsync(Name id, ItemType type, OnSprite onLoad) {
    switch (type) {
        using enum ItemType;
        case Cats: return GetCatPortraitAsync(ResourceTagOf(id), onLoad);
        case Furniture:
        case FurnitureStorage: return GetPreviewOrDefaultCustomisationSprite(id, onLoad);
        case UpgradeItem: return GetSpriteFromUpgradeItemIDAsync(id, onLoad);
        case HC: return GetSpriteFromCurrencyAsync(Currency::HC, onLoad);
        case SC: return GetSpriteFromCurrencyAsync(Currency::SC, onLoad);
        case FC: return GetSpriteFromCurrencyAsync(Currency::Tokens, onLoad);
        case Delivery: return onLoad(GetDeliveryPreviewSprite(id));
        default: return;
    }
}

// A pack drawn for the shop names its picture by path ("Sprites/ShopPacks/Starter_01"); the others are shown by their
// first content, in the atlas of its kind.
bool ResourceManager::HasPackPicture(const ShopPackData& pack) {
    return pack.ImagePath.starts_with(PackPicturePrefix);
}

// A pack with its own picture is done at the first line. Any other needs at least one content,
// since `at(0)` decides what is shown, and further contents don't affect the picture.
SpritePtr ResourceManager::GetSpriteForShopPackData(const ShopPackData& pack) const {
    if (HasPackPicture(pack)) return SpriteResourceManager::LoadSprite(pack.ImagePath);
    const ItemInfoInstance& item = *pack.ContentList.at(0);
    switch (item.ItemType) {
        using enum ItemType;
        // The tag is cut from the ID, so "CAT_003" asks for the portrait "003" without a look at
        // the cat table.
        case Cats: return GetSpriteFromCatPortrait(TagInID(item.ItemID));
        case Furniture: return GetPreviewOrDefaultSpriteFromFurnitureID(item.ItemID);
        case GenericCurrency: return GetSpriteFromCurrency(pack.ImagePath);
        case UpgradeItem:
            // A path set on the pack overrides the picture of the upgrade itself and is then read
            // as a sprite name in the HUD atlas.
            return pack.ImagePath.empty() ? GetSpriteFromUpgradeItemID(item.ItemID)
                                          : GetSpriteFromDynamicHUD(pack.ImagePath);
        case EventBooster: return GetSpriteFromDynamicHUD(pack.ImagePath);
        case Delivery: return GetDeliveryPreviewSprite(item.ItemID);
        default:
            Log::Info("Cannot find content related to {0}", item.ItemID);
            return SpriteResourceManager::EmptySprite();
    }
}

// Some branches call `onLoad` before this returns and others once a bundle has delivered. Callers
// have to be ready for both.
void ResourceManager::GetSpriteForShopPackDataAsync(const ShopPackData& pack, OnSprite onLoad) {
    if (HasPackPicture(pack)) return onLoad(SpriteResourceManager::LoadSprite(pack.ImagePath));
    const ItemInfoInstance& item = *pack.ContentList.at(0);
    switch (item.ItemType) {
        using enum ItemType;
        case Cats: return GetCatPortraitAsync(TagInID(item.ItemID), onLoad);
        case Furniture: return onLoad(GetPreviewOrDefaultSpriteFromFurnitureID(item.ItemID));
        case GenericCurrency: return onLoad(SpriteResourceManager::LoadSprite(pack.ImagePath));
        case UpgradeItem: return GetSpriteFromUpgradeItemIDAsync(item.ItemID, onLoad);
        case EventBooster: return GetSpriteFromDynamicHUDAsync(pack.ImagePath, onLoad);
        case Delivery: return onLoad(GetDeliveryPreviewSprite(item.ItemID));
        default: return;
    }
}

// For bundles that hold an atlas of their own name, so one name serves for both.
void ResourceManager::FromAtlas(Name atlasName, Name spriteName, OnSprite onLoad) {
    _assetBundleManager->GetSpriteFromAtlasAsync(atlasName, atlasName, spriteName, std::move(onLoad));
}

void ResourceManager::GetSpriteFromCurrencyAsync(Currency currency, OnSprite onLoad) {
    GetCurrencySpriteAsync(Sprites().GetCurrencySpriteName(currency), std::move(onLoad));
}

void ResourceManager::GetSpriteFromEnvironmentID(Name id, OnSprite onLoad) {
    _assetBundleManager->GetAssetFromBundleAsync<Sprite>("Environment", id, std::move(onLoad));
}

void ResourceManager::GetCustomerPartAsync(Name path, Name name, OnSprite onLoad) {
    _assetBundleManager->GetAssetFromBundleAsync<Sprite>("CustomerParts", GetCustomerPartBundleID(path, name),
                                                         std::move(onLoad));
}

// The empty names choose the source. Without a bundle the sprite is loaded directly and delivered
// before this returns; with a bundle but no atlas it is an asset of that bundle; with both it is
// taken from the atlas.
void ResourceManager::GetSpriteFromResourcesOrBundle(Name bundleID, Name atlasName, Name spriteName, OnSprite onLoad) {
    if (bundleID.empty()) return onLoad(SpriteResourceManager::LoadSprite(spriteName));
    if (atlasName.empty()) return _assetBundleManager->GetAssetFromBundleAsync<Sprite>(bundleID, spriteName, onLoad);
    _assetBundleManager->GetSpriteFromAtlasAsync(bundleID, atlasName, spriteName, onLoad);
}

// Sets the sprite but leaves the node's active state alone, unlike the trait versions below, which
// also switch the node on.
void ResourceManager::GetSpriteForShopPackDataIntoImage(const ShopPackData& pack, Ref<Image> image) const {
    Into(image)(GetSpriteForShopPackData(pack));
}

void ResourceManager::GetSpriteFromCatTraitIntoImage(CatTrait trait, Ref<Image> image) const {
    IntoAndActivate(image)(GetSpriteFromCatTrait(trait));
}

void ResourceManager::GetSpriteFromCatTraitIntoImage(CatTrait trait, Ref<SpriteRenderer> renderer) const {
    IntoAndActivate(renderer)(GetSpriteFromCatTrait(trait));
}

void ResourceManager::GetSpriteForID(Name id, Ref<Image> image) {
    GetSpriteForIDAsync(id, IntoAndActivate(image));
}

void ResourceManager::GetSpriteForGiftItemInstanceIntoImage(const ItemInfoInstance& item, Ref<Image> image) {
    GetSpriteForInfoItemInstanceAsync(item, IntoAndActivate(image));
}

// A null image is warned about but still gets a callback, so a missing sprite is reported as well.
// The callback is bound to this manager because there may be no image to bind it to. Its warning
// is formatted now, so it doesn't hold on to `kind`, a view that may not last until the sprite
// arrives.
ResourceManager::OnSprite ResourceManager::IntoImageOrWarn(Ref<Image> image, std::string_view kind, Name id) {
    if (!image) Log::Warning("<color='red'>The image provided was null.</color>");
    return {this, [image, warning = Format("<color='red'>Unable to find sprite for {0}: {1}</color>", kind, id)](
                      SpritePtr sprite) {
                if (!sprite) Log::Warning(warning);
                // Wraps the image on arrival, so whether there is one is tested then and not when
                // the request was made.
                IntoAndActivate(image)(std::move(sprite));
            }};
}

void ResourceManager::GetSpriteFromUpgradeItemIntoImage(Name id, Ref<Image> image) {
    GetSpriteFromUpgradeItemIDAsync(id, IntoImageOrWarn(image, "item id", id));
}

void ResourceManager::GetSpriteFromBoostIntoImage(Name boostID, Ref<Image> image) {
    GetSpriteFromDynamicHUDAsync(boostID, IntoImageOrWarn(image, "path", boostID));
}

void ResourceManager::GetSpriteFromUpgradeItemIntoSpriteRenderer(Name id, Ref<SpriteRenderer> renderer) {
    GetSpriteFromUpgradeItemIDAsync(id, IntoAndActivate(renderer));
}

void ResourceManager::GetCurrencySpriteIntoImage(Currency currency, Ref<Image> image) {
    GetSpriteFromCurrencyAsync(currency, IntoAndActivate(image));
}

void ResourceManager::GetCatPortraitIntoImage(Name tag, Ref<Image> image) {
    GetCatPortraitAsync(tag, Into(image));
}

void ResourceManager::GetFurnitureSpriteIntoRenderer(Name id, Ref<SpriteRenderer> renderer) {
    GetSpriteFromCustomisationID(id, Into(renderer));
}

// `IsLoadingEnvironment` is raised before the request, because the sprite might arrive within it.
// On arrival the renderer is filled and the flag lowered before `onArrival` runs, so that callback
// sees the finished state. The callback belongs to this manager, so these steps don't depend on
// having a renderer.
void ResourceManager::GetEnvironmentSpriteIntoRenderer(Name id, Ref<SpriteRenderer> renderer, Callback<> onArrival) {
    IsLoadingEnvironment = true;
    const auto arrive = [=, this](SpritePtr sprite) {
        Into(renderer)(std::move(sprite));
        IsLoadingEnvironment = false;
        onArrival();
    };
    GetSpriteFromEnvironmentID(id, {this, arrive});
}

// Takes the ID by value because a coroutine keeps its own copy of such a parameter, while a
// reference could outlive the caller's string.
Routine ResourceManager::GetEnvironmentSpriteIntoRendererAsync(std::string id, Ref<SpriteRenderer> renderer) {
    // Starts as false and is shared by the callback and the wait. Shared ownership keeps it valid
    // if the callback outlives this routine.
    const auto hasArrived = std::make_shared<bool>();
    GetEnvironmentSpriteIntoRenderer(id, renderer, {this, [hasArrived] { *hasArrived = true; }});
    co_await Until([hasArrived] { return *hasArrived; });
}

void ResourceManager::GetEnvironmentSpriteIntoImage(Name id, Ref<Image> image) {
    GetSpriteFromEnvironmentID(id, Into(image));
}

void ResourceManager::GetRatePromptSpriteIntoImage(Name name, Ref<Image> image) {
    GetRatePromptSpriteAsync(name, Into(image));
}

void ResourceManager::GetSpriteFromResourcesOrBundleIntoImage(Name bundleID, Name atlasName, Name spriteName,
                                                              Ref<Image> image) {
    GetSpriteFromResourcesOrBundle(bundleID, atlasName, spriteName, Into(image));
}

// Holding `mix` by shared pointer keeps it alive until the sprite arrives. A missing sprite is
// logged, yet null is still set and `onLoad` still runs with the asset name, so a caller counting
// parts gets its answer. The name is built as in `GetCustomerPartAsync`, so it is the one that was
// requested.
void ResourceManager::GetCustomerPartIntoCustomerPartMixInstance(Name path, Name name,
                                                                 std::shared_ptr<CustomerPartMixInstance> mix,
                                                                 Callback<Name> onLoad) {
    const auto arrive = [mix, onLoad, assetName = GetCustomerPartBundleID(path, name)](SpritePtr sprite) {
        if (!sprite) Log::Info("<color='red'>Missing sprite for part: {0}</color>", assetName);
        mix->SetSprite(std::move(sprite));
        onLoad(assetName);
    };
    GetCustomerPartAsync(path, name, {this, arrive});
}

}  // namespace Purrlane
