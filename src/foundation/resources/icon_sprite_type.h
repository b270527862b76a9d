#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The icons that screens ask for. Tables name them and saves hold their numbers.
NAMED_ENUM(IconSpriteType, Attention, Question, Ready, SC, HC, KittenCurrency, Tokens, Hearts, XP, HeartHUD,
           DeliveryReady, DeliveryStartOpening, DeliveryQueueFull, DeliveryQueueEmpty, XIcon, KittenEventActive,
           KittenEventNormal, CatInventoryBarFull, CatInventoryBarGlow, ThoughtBubble1, ThoughtBubble2, ThoughtBubble3,
           BonusHeart, NoteCard, NoteCardFG, GenericFurnitureIcon, WoodenCrate, DeliveryStartOpeningHighlighted,
           DeliveryQueueFullHighlighted, DeliveryQueueEmptyHighlighted, CatInventoryNormal, CatInventoryAlert,
           CatInventoryNormalHighlighted, CatInventoryAlertHighlighted, ToDoIconNormal, ToDoIconAlert,
           ToDoIconNormalHighlighted, ToDoIconAlertHighlighted, ShopIconNormal, ShopIconAlert,
           ShopIconNormalHighlighted, ShopIconAlertHighlighted, FurnitureInventory, FurnitureInventoryIn, Cactus,
           FurnitureIcon, DeliveryBasketCommon, DeliveryBasketUncommon, DeliveryBasketRare, DeliveryBasketEpic,
           DeliveryBasketLegendary, DeliveryBasketCommonFront, DeliveryBasketUncommonFront, DeliveryBasketRareFront,
           DeliveryBasketEpicFront, DeliveryBasketLegendaryFront, WingdaleIcon, ReefmoorIcon, NightglenIcon,
           WingdaleBanner, ReefmoorBanner, NightglenBanner, CatNew, BackIcon, IconHelp, EventCurrencyIcon, Facebook,
           Twitter, Email, PurrlaneBanner, BonusTokenEvent, BonusFishEvent, CatnipEvent, MatatabiEvent, LeavesEvent,
           PaperBallEvent, ShopFish0, ShopFish1, ShopFish2, ShopFish3, ShopFish4, ShopFish5, ShopTokens0, ShopTokens1,
           ShopTokens2, ShopTokens3, ShopTokens4, ShopTokens5, ShopHC0, ShopHC1, ShopHC2, ShopHC3, ShopHC4, ShopHC5,
           Instagram, GuidanceArrow, VIPNew, StationNew, CatLoungeNew, CatHearts, LuckyCatIconNormal, LuckyCatIconAlert,
           LuckyCatIconNormalHighlighted, LuckyCatIconAlertHighlighted, StationInventoryIconNormal,
           StationInventoryIconAlert, StationInventoryIconNormalHighlighted, StationInventoryIconAlertHighlighted,
           AttentionCatStationIcon, CatHeartAttentionIcon, LuckyCatAttentionIcon, NestholmIcon, NestholmBanner,
           HearthpalsIcon, HearthpalsBanner);

}  // namespace Purrlane
