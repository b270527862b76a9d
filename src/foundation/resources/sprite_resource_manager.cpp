/*
 * Turns icon types, currencies, events and furniture ids into sprite names, and loads single
 * sprites by path or from a bundle. The constructor fills the lookup tables, and the methods here
 * only read them, the furniture table and the state of the running event. A currency's name is a
 * fixed string except for the event currency, whose name is worked out afresh on each call. Loads
 * go through a short-lived SpriteStorage; a path load hands on whatever that yields, while a
 * bundle load puts a blank sprite in place of a missing one.
 */
#include "foundation/resources/sprite_resource_manager.h"

#include "engine/core/log.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/sprite_storage.h"
#include "layout/furniture/furniture_info_data.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"

namespace Purrlane {
namespace {

using enum IconSpriteType;

// Each row gives the atlas first and the sprite's name in it second. Shop icons count from 0 but
// their sprites from 1, so ShopFish0 is Fish_01 and ShopFish5 is Fish_06. Several icons may share
// one sprite, as the highlighted ones share Back_Icon, but an icon must not be listed twice: the
// map keeps one row for a key and drops the other without a word.
std::map<IconSpriteType, SpriteToAtlasStorage> IconTable() {
    return {
        {Attention, {"ThoughtBubbles", "AttentionIcon"}},
        {ThoughtBubble1, {"ThoughtBubbles", "ThoughtBubble_1"}},
        {ThoughtBubble2, {"ThoughtBubbles", "ThoughtBubble_2"}},
        {ThoughtBubble3, {"ThoughtBubbles", "ThoughtBubble_3"}},
        {AttentionCatStationIcon, {"ThoughtBubbles", "AttentionCatStationIcon"}},
        {CatHeartAttentionIcon, {"ThoughtBubbles", "CatHeartAttentionIcon"}},
        {LuckyCatAttentionIcon, {"ThoughtBubbles", "BellyIconBubble"}},
        {SC, {"Currencies", "FishCoin"}},
        {HC, {"Currencies", "VirirOzav"}},
        {Tokens, {"Currencies", "Token"}},
        {Hearts, {"Currencies", "Heart"}},
        {XP, {"Currencies", "LevelStar"}},
        {CatHearts, {"Currencies", "CatHeart"}},
        {HeartHUD, {"Currencies", "HeartHUD"}},
        {BonusHeart, {"Currencies", "HeartOrange"}},
        {NoteCard, {"Currencies", "Harvest_Card"}},
        {NoteCardFG, {"Currencies", "Harvest_CardFG"}},
        {EventCurrencyIcon, {"Currencies", "EventCurrency"}},
        {ShopFish0, {"Currencies", "Fish_01"}},
        {ShopFish1, {"Currencies", "Fish_02"}},
        {ShopFish2, {"Currencies", "Fish_03"}},
        {ShopFish3, {"Currencies", "Fish_04"}},
        {ShopFish4, {"Currencies", "Fish_05"}},
        {ShopFish5, {"Currencies", "Fish_06"}},
        {ShopTokens0, {"Currencies", "Token_01"}},
        {ShopTokens1, {"Currencies", "Token_02"}},
        {ShopTokens2, {"Currencies", "Token_03"}},
        {ShopTokens3, {"Currencies", "Token_04"}},
        {ShopTokens4, {"Currencies", "Token_05"}},
        {ShopHC0, {"Currencies", "Virirozav_01"}},
        {ShopHC1, {"Currencies", "Virirozav_02"}},
        {ShopHC2, {"Currencies", "Virirozav_03"}},
        {ShopHC3, {"Currencies", "Virirozav_04"}},
        {ShopHC4, {"Currencies", "Virirozav_05"}},
        {ShopHC5, {"Currencies", "Virirozav_06"}},
        {DeliveryReady, {"DynamicHUD", "Basket_Icon_Max"}},
        {DeliveryStartOpening, {"DynamicHUD", "Basket_Icon_Empty"}},
        {DeliveryQueueEmpty, {"DynamicHUD", "Basket_Icon"}},
        {CatInventoryNormal, {"DynamicHUD", "Cat_Icon"}},
        {CatInventoryAlert, {"DynamicHUD", "Cat_Icon_New"}},
        {ToDoIconNormal, {"DynamicHUD", "Goal_Icon"}},
        {ToDoIconAlert, {"DynamicHUD", "Goal_Icon_New"}},
        {ShopIconNormal, {"DynamicHUD", "Shop_Icon"}},
        {ShopIconAlert, {"DynamicHUD", "Shop_Icon_New"}},
        {LuckyCatIconNormal, {"DynamicHUD", "LuckyCat_Icon"}},
        {LuckyCatIconAlert, {"DynamicHUD", "LuckyCat_Icon_New"}},
        {StationInventoryIconNormal, {"DynamicHUD", "Station_Icon"}},
        {StationInventoryIconAlert, {"DynamicHUD", "Station_Icon_New"}},
        {BackIcon, {"DynamicHUD", "Back_Icon"}},
        {DeliveryStartOpeningHighlighted, {"DynamicHUD", "Back_Icon"}},
        {DeliveryQueueFullHighlighted, {"DynamicHUD", "Back_Icon"}},
        {DeliveryQueueEmptyHighlighted, {"DynamicHUD", "Back_Icon"}},
        {CatInventoryNormalHighlighted, {"DynamicHUD", "Back_Icon"}},
        {CatInventoryAlertHighlighted, {"DynamicHUD", "Back_Icon"}},
        {ToDoIconNormalHighlighted, {"DynamicHUD", "Back_Icon"}},
        {ToDoIconAlertHighlighted, {"DynamicHUD", "Back_Icon"}},
        {ShopIconNormalHighlighted, {"DynamicHUD", "Back_Icon"}},
        {ShopIconAlertHighlighted, {"DynamicHUD", "Back_Icon"}},
        {LuckyCatIconNormalHighlighted, {"DynamicHUD", "Back_Icon"}},
        {LuckyCatIconAlertHighlighted, {"DynamicHUD", "Back_Icon"}},
        {StationInventoryIconNormalHighlighted, {"DynamicHUD", "Back_Icon"}},
        {StationInventoryIconAlertHighlighted, {"DynamicHUD", "Back_Icon"}},
        {FurnitureInventory, {"DynamicHUD", "Furniture_Icon"}},
        {FurnitureIcon, {"DynamicHUD", "Furniture_Icon"}},
        {FurnitureInventoryIn, {"DynamicHUD", "Furniture_Icon_In"}},
        {DeliveryBasketCommon, {"DynamicHUD", "Basket_Common"}},
        {DeliveryBasketCommonFront, {"DynamicHUD", "Basket_Common_Front"}},
        {DeliveryBasketUncommon, {"DynamicHUD", "Basket_Uncommon"}},
        {DeliveryBasketUncommonFront, {"DynamicHUD", "Basket_Uncommon_Front"}},
        {DeliveryBasketRare, {"DynamicHUD", "Basket_Rare"}},
        {DeliveryBasketRareFront, {"DynamicHUD", "Basket_Rare_Front"}},
        {DeliveryBasketEpic, {"DynamicHUD", "Basket_Epic"}},
        {DeliveryBasketEpicFront, {"DynamicHUD", "Basket_Epic_Front"}},
        {DeliveryBasketLegendary, {"DynamicHUD", "Basket_Legendary"}},
        {DeliveryBasketLegendaryFront, {"DynamicHUD", "Basket_Legendary_Front"}},
        {IconHelp, {"DynamicHUD", "Icon_Help_Dynamic"}},
        {BonusTokenEvent, {"DynamicHUD", "TokenEventIcon"}},
        {BonusFishEvent, {"DynamicHUD", "FishEventIcon"}},
        {CatnipEvent, {"DynamicHUD", "CatnipEventIcon"}},
        {MatatabiEvent, {"DynamicHUD", "MatatabiEventIcon"}},
        {LeavesEvent, {"DynamicHUD", "LeavesEventIcon"}},
        {PaperBallEvent, {"DynamicHUD", "PaperEventIcon"}},
        {GuidanceArrow, {"DynamicHUD", "SoftGuidanceArrow"}},
        {CatNew, {"DynamicHUD", "CatNew"}},
        {VIPNew, {"DynamicHUD", "VIPNew"}},
        {StationNew, {"DynamicHUD", "StationNew"}},
        {CatLoungeNew, {"DynamicHUD", "CatLoungeNew"}},
    };
}

// Shelf art is kept apart from the icon table and names no atlas, as
// ResourceManager::GetShelfSprite supplies "Shelf" itself. An icon left out of this list gets the
// fallback name in GetShelfSpriteName.
constexpr std::pair<IconSpriteType, const char*> ShelfSprites[] = {
    {ReefmoorIcon, "Icon_Reefmoor"},
    {ReefmoorBanner, "FeatureArt_Reefmoor"},
    {NightglenIcon, "Icon_Nightglen"},
    {NightglenBanner, "FeatureArt_Nightglen"},
    {NestholmIcon, "Icon_Nestholm"},
    {NestholmBanner, "FeatureArt_Nestholm"},
    {HearthpalsIcon, "Icon_Hearthpals"},
    {HearthpalsBanner, "FeatureArt_Hearthpals"},
    {WingdaleBanner, "FeatureArt_Wingdale"},
    {PurrlaneBanner, "FeatureArt_Purrlane"},
    {Facebook, "Facebook2"},
    {Twitter, "Twitter2"},
    {Instagram, "Instagram2"},
    {Email, "Icon_Email"},
};

}  // namespace

// The order within each tier list carries meaning: a tier is a place in the list, so the second SC
// entry, ShopFish1, leads through the icon table to Fish_02. Only SC, Tokens and HC have tiers.
// The event manager may be null, but the data manager must be there before a furniture preview is
// asked for.
SpriteResourceManager::SpriteResourceManager(Ref<DataManager> dataManager, Ref<IGEventManager> igEventManager)
    : CurrencyToTieredShopSpriteType{{Currency::SC, {ShopFish0, ShopFish1, ShopFish2, ShopFish3, ShopFish4, ShopFish5}},
                                     {Currency::Tokens,
                                      {ShopTokens0, ShopTokens1, ShopTokens2, ShopTokens3, ShopTokens4, ShopTokens5}},
                                     {Currency::HC, {ShopHC0, ShopHC1, ShopHC2, ShopHC3, ShopHC4, ShopHC5}}},
      SpriteToAtlas(IconTable()),
      _dataManager(dataManager),
      _igEventManager(igEventManager) {}

// These names repeat those in the icon table, so a renamed currency sprite has to be changed in
// both. Hearts has no case of its own and shares the default with the currencies not listed.
std::string SpriteResourceManager::GetCurrencySpriteName(Currency currency) const {
    switch (currency) {
        case Currency::HC: return "VirirOzav";
        case Currency::SC: return "FishCoin";
        case Currency::Tokens: return "Token";
        case Currency::XP: return "LevelStar";
        case Currency::CatHearts: return "CatHeart";
        // This follows the running event, unlike EventCurrencyIcon in the icon table, which is
        // fixed.
        case Currency::EventCurrency: return GetSpriteForCurrentlyActiveEvent();
        default: return "Heart";
    }
}

std::string SpriteResourceManager::GetSpriteForCurrentlyActiveEvent() const {
    // The order of the tests matters: the manager is null where no events are bound, and the event
    // must be known to exist before its picture is read. If any test fails, the resting picture is
    // used.
    if (_igEventManager && _igEventManager->EventIsActive && _igEventManager->ActiveIGEvent &&
        !_igEventManager->ActiveIGEvent->EventImagePath.empty()) {
        return _igEventManager->ActiveIGEvent->EventImagePath;
    }
    return RestingEventSprite;
}

std::string SpriteResourceManager::GetShelfSpriteName(IconSpriteType icon) {
    for (const auto& [type, name] : ShelfSprites) {
        if (type == icon) return name;
    }
    // Reached by every icon that the list lacks, so a forgotten entry shows this picture instead
    // of failing.
    return "Icon_Wingdale";
}

SpritePtr SpriteResourceManager::LoadSprite(std::string_view path) {
    return SpriteStorage(std::string(path)).Sprite();
}

// An id without a row gives null before any load is tried.
SpritePtr SpriteResourceManager::GetPreviewSpriteForFurnitureID(std::string_view furnitureID) const {
    const auto row = _dataManager->FurnitureDB.GetByID(furnitureID);
    return row ? LoadSprite(row->PreviewResourcePath) : nullptr;
}

// Loads by path, so it does not depend on the cached atlases, unlike
// GetSpriteFromGoalHelpSpriteName in ResourceManager, which reads the "Hints" atlas.
SpritePtr SpriteResourceManager::GetSpriteForGoalHelpSpriteName(const std::string& name) {
    return LoadSprite("Sprites/Hints/" + name);
}

// A caller cannot detect a missing sprite by testing for null, since the blank one comes back
// instead; the log line is the only sign.
SpritePtr SpriteResourceManager::LoadSpriteFromBundle(const std::string& bundleName, const std::string& spriteName) {
    if (SpritePtr sprite = SpriteStorage(bundleName, spriteName).Sprite()) return sprite;
    Log::Info("<color=red>Sprite doesn't exist {0}/{1}</color>", bundleName, spriteName);
    return EmptySprite();
}

// Makes a new sprite with its own 1 by 1 texture on each call, so comparing pointers does not tell
// whether a sprite is the blank one.
SpritePtr SpriteResourceManager::EmptySprite() {
    return std::make_shared<Sprite>(Sprite{.Page = Texture::FromBitmap(Bitmap(1, 1))});
}

}  // namespace Purrlane
