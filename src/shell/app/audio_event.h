#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The sounds that the game can ask for.
NAMED_ENUM(AudioEvent, NONE, BGM, BasicButtonClick, DeliveryCardCollection, DeliveryIconUpdate, DeliveryOpenBasket,
           StartDeliveryBasket, DeliveryCardFlip, TakeOutCustomisation, DropCustomisation, RemoveCustomisation,
           CustomerEnter, CustomerExit, SlideInLong, SlideOutLong, SlideInShort, SlideOutShort, MatchPerfect,
           MatchNormal, LevelUp, NewCat, UpgradeCat, CollectHearts, CollectCatHearts, SwooshIn, SwooshOut,
           CollectTokens, CollectHC, CollectSC, CollectItem, GoalSuccess, IconMoveToHUD, TakeOutCat, CollectXP,
           Grooming, MakeCoffee, MinigameSuccess, NextDeliveryItem, RecycleFurniture, Scrubbing, StirringSugar, TickUp,
           CatNoise, ItemPurchased, MinigameBlender, MinigameCorrectAction, MinigameIncorrectAction, MinigameSalad,
           CameraSnap, CameraWhirr, Station_001_Selected, Station_002_Selected, Station_003_Selected,
           Station_004_Selected, Station_005_Selected, Station_006_Selected, AssignCatToStation, LuckyCat_ArmMove,
           LuckyCat_Button, Mouse_Appears, Mouse_RewardGiven);

}  // namespace Purrlane
