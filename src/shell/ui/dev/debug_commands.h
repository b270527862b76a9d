/*
 * Declares a component of developer commands with the injected managers they may draw on. Control
 * starts in Actions, which fills a list of named callbacks. DevMenu asks for that list, finds each
 * button's command in it by exact text and attaches the callback to the button. A command's
 * registered name is therefore a contract with the table in dev_menu.cpp, and renaming one side
 * alone leaves the button without effect.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "minigames/framework/minigame_type.h"

namespace Lumaro {
// Forward declarations are enough because the class holds these types only inside Inject members,
// so a file that includes this header, such as dev_menu.cpp, does not pull in the managers' own
// headers.
class KeyChainManager;
class PlatformServer;
}  // namespace Lumaro

namespace Purrlane {

class AchievementsManager;
class CatManager;
class CustomerManager;
class DataManager;
class DeliveryManager;
class FurnitureManager;
class GoalManager;
class InventoryManager;
class MapContextManager;
class MiniInteractionManager;
class MinigameManager;
class PersistenceManager;
class PlayerAccountManager;
class PushNotificationManager;
class RatePromptManager;
class ShareIncentiveManager;
class TimeManager;
class VIPManager;
class VideoPlayer;
class WorldManager;

/// The developers' cheats and checks: currencies, levels, cats, furniture, time, guests, minigames and the outside
/// services, one command each. The developer menu's buttons call them; none is reachable in a build for players.
class DebugCommands : public Component {
public:
    static constexpr const char* CustomerViewerScene = "CustomerViewer";
    // The same text as DevCatLoungeButton::CatLoungeSceneName, kept separately, so a renamed scene
    // has to be changed in both places.
    static constexpr const char* CatLoungeScene = "CatLounge";
    static constexpr const char* UniqueGuestID = "CUST_008";
    static constexpr const char* FreeDeliveryID = "FC01";
    static constexpr std::int64_t XPPerLevel = 100;
    static constexpr std::int64_t SCGift = 50;
    static constexpr std::int64_t HCGift = 50;
    static constexpr std::int64_t TokensGift = 100;
    static constexpr std::int64_t LoungeHeartsGift = 1000;
    static constexpr std::int64_t CatHeartsPerCat = 50;
    static constexpr std::int64_t ItemsGift = 50;
    static constexpr int MaxCatLevel = 10;
    static constexpr double CheatHours = 2;

    /// Every command under its button's name, as the developer menu binds them.
    void Actions(ActionList& actions) override;

    // Saving
    void ResetGameButtonHandler();
    void SaveHandler();

    // Currencies and progress
    void GiveXPButtonHandler();
    void GiveSCButtonHandler();
    void GiveHCButtonHandler();
    void GiveFCHandler();
    void GiveHeartsHandler();
    void GiveCatHearts();
    void GiveItemsHandler();
    void GiveFurnitureButtonHandler();
    void GiveAllCatsHandler();
    void LevelUpAllCats();
    void SkipTimeButtonHandler();
    // Takes an amount, so a button's callback without arguments can reach it only through a
    // wrapper that fixes the number.
    void AddEventCurrencyHandler(std::int32_t amount);

    // Guests and minigames
    void StopMinigamesHandler();
    void GoToCustomerViewerHandler();
    void IntroduceVIPCustomerHandler();
    // The menu's table names commands from IntroduceVIP001Handler to IntroduceVIP012Handler, which
    // are not methods here. Such a name can only come from a registration in Actions that supplies
    // the ID.
    void IntroduceVIP(const std::string& vipID);
    void ArriveUniqueCustomer();
    void ArriveUniqueGuest();
    // The table's minigame commands, such as TriggerBrushMinigameHandler, likewise have no method
    // of their own and need a registration that fixes the type.
    void TriggerCatMinigame(MinigameType type);
    void TriggerCustomerMinigame(MinigameType type);
    void TriggerAdMinigameHandler();
    void StartMiniInteraction();
    void FreeDelivery();

    // Maps
    void SwitchToCatLoungeScene();
    void SwitchBetweenLoungeAndCafe();

    // Outside services
    void ToggleIncentivisedShare();
    void RateGameHandler();
    void RefreshDailyGoals();
    void VideoAnalysis();
    void TestAllNotifications();
    void ViewAchievementsDashboard();
    void ResetAchievements();
    void ForceOfflineMode();
    void ForceNullPointerException();
    void RunKeyChainTests();
    void CheckKeyChainUserID();
    void StoreKeyChainUserID();
    void DeleteKeyChainUserID();

private:
    // None of these is marked IfBound, unlike the settings in DebugShape, so none is declared as
    // optional for a scene that uses this component.
    Inject<WorldManager> _worldManager;
    Inject<PersistenceManager> _persistenceManager;
    Inject<CatManager> _catManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<FurnitureManager> _furnitureManager;
    Inject<TimeManager> _timeManager;
    Inject<MinigameManager> _minigameManager;
    Inject<DataManager> _dataManager;
    Inject<VIPManager> _vipManager;
    Inject<RatePromptManager> _ratePromptManager;
    Inject<DeliveryManager> _deliveryManager;
    Inject<CustomerManager> _customerManager;
    Inject<MiniInteractionManager> _miniInteractionManager;
    Inject<VideoPlayer> _videoPlayer;
    Inject<ShareIncentiveManager> _shareIncentiveManager;
    Inject<Lumaro::PlatformServer> _platformServer;
    Inject<MapContextManager> _mapContextManager;
    Inject<Lumaro::KeyChainManager> _keyChainManager;
    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<AchievementsManager> _achievementsManager;
    Inject<PushNotificationManager> _pushNotificationManager;
    Inject<GoalManager> _goalManager;
};

}  // namespace Purrlane
