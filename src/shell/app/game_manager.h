#pragma once

#include <cstdint>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Lumaro {
class PlatformServer;
struct HCTransactionData;
}  // namespace Lumaro

namespace Quillmoor {
class AssetBundleManager;
}

namespace Purrlane {

class CustomerManager;

class AnalyticsManager;
class AudioManager;
class BoostManager;
class BackButtonManager;
class CatManager;
class ShopManager;
class StationManager;
class DeliveryManager;
class VideoPlayer;
class AchievementsManager;
class CollectibleManager;
class DataManager;
class EnvironmentCustomisationManager;
class ExpansionManager;
class FurnitureManager;
class CatInventoryUIController;
class CatSelectionUIController;
class FurnitureModeUIController;
class GamePauseManager;
class GoalManager;
class GlobalSettings;
class InteractionManager;
class InventoryManager;
class ItemSelectionScrollViewManager;
class ItemManager;
class LoadingScreenUI;
class MailboxManager;
class MiniInteractionManager;
class ModalDialogueController;
class MinigameManager;
class NavigationManager;
class PersistenceManager;
class PlayerAccountManager;
class PushNotificationManager;
class ResourceManager;
class StartableManager;
class StatisticsManager;
class SurveryOfferManager;
class TimeManager;
class UIManager;
class WorldManager;
class ZendeskManager;

/// The root of the café scene. It turns a loaded save into a running café: it makes sure that somebody has logged in,
/// then brings every part of the game up in a fixed order, one step a frame, gives a new save its gifts, starts the
/// game, the daily reset and the save loop, and lifts the loading cover. It also answers the back key, the pause and
/// the quit.
class GameManager : public Component {
public:
    /// The steps of the start-up; `DeferStartup` is done when it reaches the last.
    static constexpr int StartupSteps = 22;
    /// Devices with less memory than this, in megabytes, start in low graphics mode.
    static constexpr int LowGraphicsMemoryMegabytes = 4000;
    static constexpr const char* LowGraphicsModeKey = "LowGraphicsMode";
    static constexpr const char* QuitTag = "QUIT";
    static constexpr int QuitPriority = 1;

    /// The number of the next step of the start-up, from 0 to `StartupSteps`.
    int StartupStep() const { return _startupStep; }
    /// The back action of last resort: the game goes to the background, or on a desktop ends.
    bool QuitGame();
    /// Before the player logs out.
    void SaveFromLogout();
    void UnloadResources();

    /// "2024115" for 15 January 2024: the digits of the year, the month and the day, none padded.
    static std::int64_t DailyResetKey(DateTime localTime);

private:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

    void DoStartUp();
    void DecideGraphicsMode();
    Routine DeferStartup();
    void StartServicesAndGifts();
    void GiveNewSaveGifts();
    void StartTheGame();
    Routine StartPeriodicRoutines();
    void EndLoading();
    bool IsStillLoading() const;
    void LiftTheCover();
    void HandleHCBalance(const Lumaro::HCTransactionData& answer);

    Routine GenericDailyResetRoutine();
    void CheckDailyReset();
    Routine ConnectionCheckRoutine();
    Routine CheckMailboxRoutine();

    Inject<CatManager> _catManager;
    Inject<CustomerManager> _customerManager;
    Inject<FurnitureManager> _furnitureManager;
    Inject<InteractionManager> _interactionManager;
    Inject<DeliveryManager> _deliveryManager;
    Inject<DataManager> _dataManager;
    Inject<WorldManager> _worldManager;
    Inject<TimeManager> _timeManager;
    Inject<ExpansionManager> _expansionManager;
    Inject<MinigameManager> _minigameManager;
    Inject<NavigationManager> _navigationManager;
    Inject<PushNotificationManager> _pushNotificationManager;
    Inject<CollectibleManager> _collectibleManager;
    Inject<StartableManager> _startableManager;
    Inject<AudioManager> _audioManager;
    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<GoalManager> _goalManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<EnvironmentCustomisationManager> _environmentCustomisationManager;
    Inject<MiniInteractionManager> _miniInteractionManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<ModalDialogueController> _modalDialogueController;
    Inject<PersistenceManager> _persistenceManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<ShopManager> _shopManager;
    Inject<UIManager> _uiManager;
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
    Inject<BackButtonManager> _backButtonManager;
    Inject<VideoPlayer> _videoPlayer;
    Inject<AnalyticsManager> _analyticsManager;
    Inject<MailboxManager> _mailboxManager;
    Inject<LoadingScreenUI> _loadingScreenUI;
    Inject<AssetBundleManager> _assetBundleManager;
    Inject<SurveryOfferManager> _surveryOfferManager;
    Inject<ResourceManager> _resourceManager;
    Inject<Lumaro::PlatformServer> _platformServer;
    Inject<FurnitureModeUIController> _furnitureModeUIController;
    Inject<CatSelectionUIController> _catSelectionUIController;
    Inject<CatInventoryUIController> _catInventoryUIController;
    Inject<StationManager> _stationManager;
    Inject<BoostManager> _boostManager;
    Inject<ItemManager> _itemManager;
    Inject<AchievementsManager> _achievementsManager;
    Inject<ZendeskManager> _zendeskManager;

    int _startupStep = 0;
};

}  // namespace Purrlane
