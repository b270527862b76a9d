#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// What the player did, as told to goals, counters, achievements and analytics. Saves hold the numbers.
NAMED_ENUM(TrackedEvent, None, SessionStarted, WelcomePanelShown, CustomerInteraction, PlayerLevelUp, CatLevelUp,
           EarnFurnitureToken, EarnSC, EarnHeart, EarnHC, ShopPurchase, TakeSnapshot, AcquireFurniture, SellFurniture,
           TestAnalytics, Minigame, BasketOpened, BasketEarned, BioOpened, TapCollectable, StartBasket,
           CheckHeartsPanel, AdoptCat, PlaceFurniture, GoalHelpOpened, GoalComplete, EventGoalReached,
           SnapshotSharedTwitter, TopupCatItems, OpenAdCompartment, NewGameCreated, PreGDPR, PostGDPR, LoadGameScene,
           PostLoadGameScene, TieredIAPCreated, EarnCatHeart, MapSwitch, UseLuckyCat, UpgradeStation,
           AssignCatToStation, MouseTap, BoostActivated, OpenedPrivacyPolicy, OpenedTOS, GamePaused,
           NewGameAttemptInOfflineMode, CustomerTapped, CatTapped, CatDragged, CatInventoryOpened, CatInfoOpened,
           VIPTraitDiscovered, PatMinigameCompleted, CoffeeMinigameCompleted, EventCompleted, LegendaryItemsEarned,
           PerfectCustomerInteraction, PerfectMatchUniqueCustomer, CatReenergize, AutoOpenHelpPopup, OpenHelpPopup,
           ShutHelpPopup, OpenBasketPanel, FlipBasket, FurnitureDrag, CatInfoClosed, CloseBasketPanel,
           ClickedReadyBasket, SwipeOpenBasket, ClickRewardInBasket, TapCloseBasketRewardPanel, OpenFuniturePanel,
           CloseFurniturePanel);

}  // namespace Purrlane
