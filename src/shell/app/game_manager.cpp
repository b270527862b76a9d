/*
 * Brings the café up from a save and keeps it running until its scene is destroyed. `Start`
 * reaches `DoStartUp` directly or through the loading of a local save, and from there one routine,
 * `DeferStartup`, walks the numbered steps. The steps share the world instance: its new-save mark
 * picks the gifts in the middle steps and is cleared near the end, before the save loop starts.
 * After that the periodic routines, the back key and the pause handler carry the game, and
 * `OnDestroy` takes back what would outlive the scene.
 */
#include "shell/app/game_manager.h"

#include "customers/baskets/delivery_manager.h"
#include "customers/visits/customer_manager.h"
#include "layout/lounge/station_manager.h"
#include "services/ads/survery_offer_manager.h"
#include "services/ads/video_player.h"

#include <fmt/format.h>

#include "customers/baskets/delivery_tracker_instances.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/os/preferences.h"
#include "engine/scene/scene.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/schedule_instance.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "layout/rooms/environment_customisation_manager.h"
#include "layout/rooms/expansion_manager.h"
#include "minigames/framework/minigame_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/client/platform_server.h"
#include "progression/goals/goal_manager.h"
#include "services/achievements/achievements_manager.h"
#include "services/help/zendesk_manager.h"
#include "services/mail/mailbox_manager.h"
#include "services/notifications/push_notification_manager.h"
#include "services/reporting/analytics_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/game_pause_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/mark_analytics_data.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/startable_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/screens/ui_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shop/album/cat_inventory_ui.h"
#include "shop/lucky_cat/boost_manager.h"
#include "shop/offers/shop_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/mini_interaction_manager.h"
#include "simulation/cats/picker/cat_selection_ui_controller.h"
#include "simulation/collectibles/collectible_manager.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/sessions/interaction_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(GameManager);

namespace {

constexpr std::int64_t StartingFishCoins = 5;
constexpr const char* FirstCatID = "CAT_003";
constexpr double FreeBasketHeadStartHours = 2.6;
constexpr float WaitingAreaLevel = 5.0f;
constexpr float DailyResetSeconds = 10;
constexpr float ConnectionCheckSeconds = 5;
constexpr float FirstMailCheckSeconds = 2;
constexpr float SettleSeconds = 1;

}  // namespace

// The engine has one pointer and steps at 30 frames a second, so there is no multi-touch to switch off and no frame
// rate to set. Nor is there a collector: what the start-up frees is freed at the end of its frame.

void GameManager::Start() {
    // A local save hands the start-up over as a callback, so that `DoStartUp` and its steps find
    // the world already loaded.
    if (_globalSettings->SaveLocally) {
        _persistenceManager->LoadGame({this, &GameManager::DoStartUp});
    } else {
        DoStartUp();
    }
    _backButtonManager->AddBackButtonAction(QuitTag, this, [this] { return QuitGame(); }, QuitPriority);
}

void GameManager::DoStartUp() {
    // The later steps need the account, as step 14 does for the help menu. Returning before the
    // routine starts leaves the café unbuilt while the login scene loads.
    if (!_playerAccountManager->AccountInformation) {
        Log::Warning("UserID not set when loading game, returning to Login Scene");
        Scenes::Load("LoginScene");
        return;
    }
    _analyticsManager->LogAnalytic(TrackedEvent::LoadGameScene);
    StartRoutine(DeferStartup());
    DecideGraphicsMode();
}

void GameManager::DecideGraphicsMode() {
    // A stored choice stands, whatever its value, so memory is measured only while the key is
    // missing. A device that reports 3999 megabytes stores 1; one that reports 4000 stores 0.
    if (Preferences::HasKey(LowGraphicsModeKey)) return;
    const int megabytes = Application::MemoryMegabytes();
    const bool isLow = megabytes < LowGraphicsMemoryMegabytes;
    Log::Info("{0}", megabytes);
    Log::Info(isLow ? "MemoryIsToLow" : "MemoryIsFine");
    Log::Info(isLow ? "FirstTimePlaying, SetHighraphicsMode off" : "FirstTimePlaying, SetHighraphicsMode on");
    Preferences::SetInt(LowGraphicsModeKey, isLow ? 1 : 0);
    Preferences::Save();
}

Routine GameManager::DeferStartup() {
    // The counter is a member, so `StartupStep` can report progress while the routine is
    // suspended, and a step that awaits holds the count until its work is done. Keep the order:
    // the data blobs load before anything is built, the expansion bounds before the navigation
    // bounds, the furniture before the stations, and the cats before the station interactions.
    for (_startupStep = 0; _startupStep < StartupSteps; ++_startupStep) {
        switch (_startupStep) {
            case 0:
                _audioManager->Setup();
                _timeManager->LateInitialization();
                _dataManager->LoadDataBlobs();
                break;
            case 1: co_await _assetBundleManager->RegisterBundleManifestFromStreamingAssets(false, {}, false); break;
            case 2: co_await _resourceManager->CacheSpriteAtlases(); break;
            case 3: _minigameManager->InitializeMinigameStates(); break;
            case 4: _furnitureManager->CheckForNewFurniture(); break;
            case 5:
                _inventoryManager->RefreshExpansionLevels();
                _expansionManager->UpdateBoundsFromUnlockedAreas();
                break;
            case 6: _navigationManager->RefreshCurrentBounds(); break;
            case 7: _furnitureManager->CreateLoadedFurnitureInstancesInWorld(); break;
            case 8: co_await StartRoutine(_stationManager->RunLoadStations()); break;
            case 9: _catManager->CreateLoadedCatInstancesInWorld(); break;
            case 10: co_await StartRoutine(_stationManager->RunLoadStationInteractions()); break;
            case 11: co_await StartRoutine(_customerManager->CreateLoadedCustomerInstancesInWorld()); break;
            case 12: _interactionManager->InitializeLoadedCatInteractionInstances(); break;
            case 13: _collectibleManager->InitializeLoadedCollectibleInstances(); break;
            case 14: StartServicesAndGifts(); break;
            case 15: _deliveryManager->DeliveryInitialization(); break;
            case 16:
                if (_worldManager->WorldInstance->IsNewSave()) GiveNewSaveGifts();
                break;
            case 17: StartTheGame(); break;
            // Step 18 runs on into `EndLoading` with no frame between. Setting the counter to 19
            // makes the loop's increment give 20; left at 18, it would give 19 and `EndLoading`
            // would run twice.
            case 18: co_await StartPeriodicRoutines(); [[fallthrough]];
            case 19:
                _startupStep = 19;
                EndLoading();
                break;
            // Holds back the last step until the loads have finished, asking once a frame, and
            // then for one second more. The `continue` still goes through the loop's increment but
            // skips the shared frame wait, as this step has already yielded.
            case 20:
                while (IsStillLoading()) co_await NextFrame();
                _analyticsManager->LogAnalytic(TrackedEvent::PostLoadGameScene);
                co_await Seconds(SettleSeconds);
                continue;
            case 21: LiftTheCover(); break;
            default: break;
        }
        co_await NextFrame();
    }
}

void GameManager::StartServicesAndGifts() {
    if (!_deliveryManager->FreeDeliveries().empty() || _deliveryManager->IsVideoHurryableDeliveryRunning() ||
        _deliveryManager->IsReadyForFreeVideoDelivery())
        _videoPlayer->RequestVideo();
    _environmentCustomisationManager->LoadCustomisations();
    _statisticsManager->SetupEventLists();
    _goalManager->Setup();
    _pushNotificationManager->Setup(false);
    _zendeskManager->InitialiseZendeskMenuActions(_playerAccountManager->UserGameData(),
                                                  _playerAccountManager->AccountInformation,
                                                  _globalSettings->iosBuildNumber, _globalSettings->androidVersionCode);
    _minigameManager->CheckIfPlayerEligibleForMinigames();
    WorldInstance& world = *_worldManager->WorldInstance;
    if (world.IsNewSave()) {
        _furnitureManager->GiveNewGameFurniture(false, false);
        _worldManager->InitializeInventory(_dataManager->UpgradeItemDB.Items);
        // Dating the last arrival back counts 2.6 hours of the wait as already served: a save
        // begun at 12:00 records 09:24.
        world.FreeDeliveryTrackerInstance->LastDeliveryArrivedTime =
            _timeManager->GetTime() - TimeSpan::FromHours(FreeBasketHeadStartHours);
        for (const auto& mark : _dataManager->MarkAnalyticsDB.Items) _worldManager->AddToWaitMarkList(*mark);
    }
    // The exchange reads the flag and clears it in one go, so a later start from the saved world
    // finds nothing owed. The two flags are independent, and a save with both set gets both
    // grants.
    if (std::exchange(world.ShouldGiveWallCustomisations(), false))
        _furnitureManager->GiveNewGameFurniture(true, false);
    if (std::exchange(world.ShouldGiveCatLoungeCustomisations(), false)) {
        _furnitureManager->GiveNewGameFurniture(false, true);
        _furnitureManager->GiveCatLoungeWallAndFloor();
    }
    InventoryInstance& inventory = *world.InventoryInstance;
    if (!std::exchange(inventory.HCHasBeenBalancedToServer, true)) {
        // Once a save, whatever the answer: the ledger starts from what the save holds now.
        _platformServer->InitialiseHCBalance("GameStart",
                                             static_cast<int>(_inventoryManager->GetCurrency(Currency::HC)),
                                             {this, &GameManager::HandleHCBalance});
    }
    _inventoryManager->CheckForUnlockedCats();
}

void GameManager::HandleHCBalance(const Lumaro::HCTransactionData& answer) {
    _worldManager->WorldInstance->InventoryInstance->LastHCTransaction = static_cast<int>(answer.hc_transaction_id);
}

void GameManager::GiveNewSaveGifts() {
    _pushNotificationManager->CancelAllNotifications();
    // Arrivals are switched off while the coins are added, so that no customer is looked for
    // during the change. `EndLoading` switches them on again for new and old saves alike.
    _customerManager->CheckForCustomerArrival = false;
    _inventoryManager->ModifyCurrency(Currency::SC, StartingFishCoins);
    _worldManager->WorldInstance->InventoryInstance->firstTimePlaying = false;
    _customerManager->CheckForCustomerArrival = true;
    // Step 9 has already built the saved cats, so this one has to be put into the world here.
    auto firstCat = std::make_shared<CatInstance>(_dataManager->CatsDB.GetByID(FirstCatID));
    firstCat->Level = 0;
    _catManager->CreateCatFromInstance(firstCat);
}

void GameManager::StartTheGame() {
    _startableManager->GameStarted();
    _customerManager->CheckAllCustomersShouldBeInGame(true);
    _miniInteractionManager->CheckIfPlayerEligibleForMiniInteractions(_inventoryManager->GetPlayerLevel());
    // The reference writes straight into the save's schedule. A default `DateTime` stands for no
    // unique customer so far; starting from now keeps the wait from being measured from the
    // beginning of the calendar, which would make it look long overdue.
    DateTime& lastUniqueCustomer = _worldManager->WorldInstance->ScheduleInstance->LastUniqueCustomerArrivalTime;
    if (lastUniqueCustomer == DateTime()) lastUniqueCustomer = _timeManager->GetTime();
}

Routine GameManager::StartPeriodicRoutines() {
    // These routines loop for ever, so they are started and not awaited; awaiting one would hold
    // the start-up here for good. Filling the waiting area does end, and the start-up waits for
    // it. The level has to exceed 5: a player at level 5 gets no waiting customers here, one at
    // level 6 does.
    StartRoutine(GenericDailyResetRoutine());
    StartRoutine(ConnectionCheckRoutine());
    if (!_globalSettings->SaveLocally) StartRoutine(CheckMailboxRoutine());
    if (_inventoryManager->GetPlayerLevel() > WaitingAreaLevel) {
        _customerManager->SetWaitingCustomerPosition(true);
        co_await StartRoutine(_customerManager->PopulateWaitingArea(true));
    }
    co_return;
}

void GameManager::EndLoading() {
    WorldInstance& world = *_worldManager->WorldInstance;
    // The welcome is queued while the mark still says new. The mark must be cleared before
    // `StartSaveLoop`, so that the loop's saves record a café that has had its gifts; were it
    // still set, the next load would go through the gift steps again.
    if (world.IsNewSave()) {
        _modalDialogueController->AddModalDialogueToQueue(std::make_shared<FirstTimePlayingDialogueBase>(
            "FIRST_TIME_TITLE", "", false, ModalDialogueType::FirstTimeNotification, OnDialogueDismissedHandler(),
            "FIRST_TIME_DESCRIPTION1", "FIRST_TIME_DESCRIPTION2"));
    }
    world.IsNewSave() = false;
    world.SavedGameVersion() = Host::ApplicationVersion();
    _customerManager->CheckForCustomerArrival = true;
    _uiManager->SetManagers(_itemSelectionScrollViewManager);
    _uiManager->ResizeCanvases();
    _persistenceManager->StartSaveLoop();
    _furnitureModeUIController->LoadUIWithoutShowing();
    _catSelectionUIController->LoadUIWithoutShowing();
    _catInventoryUIController->LoadUIWithoutShowing();
    _boostManager->RefreshBoostLevels();
}

bool GameManager::IsStillLoading() const {
    // `EndLoading` has the three panels load without showing, so one that reports `IsShowing`
    // counts as not yet settled. A single true value keeps step 20 waiting.
    return _resourceManager->IsLoadingEnvironment || _furnitureModeUIController->IsShowing ||
           _catSelectionUIController->IsShowing || _catInventoryUIController->IsShowing;
}

void GameManager::LiftTheCover() {
    _loadingScreenUI->ForceLoadingScreen = false;
    _loadingScreenUI->Hide(true, LoadingScreenMode::Normal);
    _surveryOfferManager->DoSetup();
    _achievementsManager->DoSetup();
    _itemManager->ConvertOldItemsToPersonalityItems();
}

Routine GameManager::GenericDailyResetRoutine() {
    // Checks before it waits, so a save opened on a new day is reset during the start-up. After
    // that, a change of day is noticed within about ten seconds.
    while (true) {
        CheckDailyReset();
        co_await Seconds(DailyResetSeconds);
    }
}

std::int64_t GameManager::DailyResetKey(DateTime localTime) {
    return std::stoll(fmt::format("{}{}{}", localTime.Year(), localTime.Month(), localTime.Day()));
}

void GameManager::CheckDailyReset() {
    // The key is compared only for equality, so a café closed for three days gets one reset, not
    // three. The reference points into the saved inventory: once the key is saved, opening the
    // café again on the same day refreshes nothing.
    const std::int64_t key = DailyResetKey(_timeManager->GetLocalisedTime());
    std::int64_t& lastReset = _worldManager->WorldInstance->InventoryInstance->LastDayMidnightRefreshDone;
    if (key == lastReset) return;
    lastReset = key;
    _shopManager->GetNewItems();
    _goalManager->GetNewGoals(false);
    _catManager->RefreshMatchXPForAllCats();
    _catManager->ResetChanceToRefreshMatchXPFromStation();
}

Routine GameManager::ConnectionCheckRoutine() {
    while (true) {
        co_await Seconds(ConnectionCheckSeconds);
        _platformServer->CheckConnectionStatus();
    }
}

Routine GameManager::CheckMailboxRoutine() {
    co_await Seconds(FirstMailCheckSeconds);
    // The frequency is read on each round, so a changed setting counts from the next wait.
    while (true) {
        _mailboxManager->CheckForMail();
        co_await Seconds(_globalSettings->CheckMailFrequency);
    }
}

void GameManager::Update() {
    if (Input::WasPressed(Key::Back)) _backButtonManager->TriggerBackButton();
}

bool GameManager::QuitGame() {
    if (Application::Platform() == RuntimePlatform::Android) {
        Application::MoveToBackground();
    } else {
        Application::Quit();
    }
    return true;
}

void GameManager::SaveFromLogout() {
    _persistenceManager->SaveGame();
}

void GameManager::OnApplicationPause(bool isPaused) {
    // The order matters when pausing. Furniture in the player's hand is put back and the pause
    // listeners run before the save, so that it holds no half-finished drag and includes what the
    // listeners change. Before the game has started there is no save, as the world may be only
    // partly built. On resume the listeners run before the cover is hidden, so the player does not
    // watch them catch up.
    if (isPaused) {
        _loadingScreenUI->Show(false, false, LoadingScreenMode::Normal);
        _furnitureManager->ResetDraggingFurniture();
        _gamePauseManager->TriggerOnGamePaused();
        if (_startableManager->IsGameStarted()) {
            _persistenceManager->SaveGame();
            _analyticsManager->UpdateAllCurrencies();
        }
        _analyticsManager->LogAnalytic(TrackedEvent::GamePaused);
    } else {
        _gamePauseManager->TriggerOnGameResumed();
        _loadingScreenUI->Hide(true, LoadingScreenMode::Normal);
    }
    _videoPlayer->SetGamePauseStatus(isPaused);
}

void GameManager::OnDestroy() {
    // The back action's lambda holds `this`, and the back button manager is bound for the whole
    // project, so an action left behind would call into a destroyed component.
    _backButtonManager->RemoveBackButtonAction(QuitTag);
    _persistenceManager->StopSaveLoop();
    UnloadResources();
}

void GameManager::UnloadResources() {
    _resourceManager->UnloadCachedAssets();
}

}  // namespace Purrlane
