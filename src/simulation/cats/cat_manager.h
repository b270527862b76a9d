#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"
#include "shell/app/item_instance_provider.h"
#include "shell/app/startable_manager.h"
#include "shell/economy/item_rarity.h"
#include "shell/economy/upgrade_item_proxy.h"
#include "simulation/entities/map_context_switchable.h"

namespace Purrlane {

class CatBehaviourFactory;
class StationManager;
class CustomerManager;
class CatInventoryUIController;
class DataManager;
class ExpansionManager;
class GamePauseManager;
class InventoryManager;
class LocalizationManager;
class MapBoundsManager;
class MapContextManager;
class MapContextSwitchableManager;
class MenuManager;
class NavigationManager;
class StatisticsManager;
class TimeManager;
class WorldManager;
struct CatInfoData;
struct CatInstance;
struct CatUpgradeData;
struct InventoryInstance;

/// The roster of the player's cats. It makes saved cats walk, keeps the number walking in the shown room at its limit
/// by bringing spare cats in and sending them out, answers who is free, pinned or idle, and reads what a cat's next
/// level costs and pays.
class CatManager : public Object, public IGameStartable, public ITickable, public IMapContextSwitchable {
public:
    using CatList = InstanceList<CatInstance>;
    using CatRows = std::vector<std::shared_ptr<CatInfoData>>;

    static constexpr float TickSeconds = 0.5f;
    static constexpr int ExcessCatArriveCheckInterval = 3;
    static constexpr int MaxExcessCats = 3;
    static constexpr int LowGraphicsMaxExcessCats = 2;
    static constexpr int ExcessCatsPerCatStationUnlocked = 3;
    static constexpr int LowGraphicsExcessCatsPerCatStationUnlocked = 2;
    static constexpr int PinLimit = 2;
    static constexpr int LEVEL_CAT_MATCHING_XP_STARTS = 3;
    static constexpr int MaxCatLevel = 10;

    Event<bool /*anyCatCanBeUpgraded*/> OnCatUpgradeStatusChanged;
    Event<const std::shared_ptr<CatInstance>&> OnNewCatEnteredWorld;
    Event<> OnNewCatAdoptedHandler;

    int CatLimit = 0;

    void GameStarted() override;
    void Tick() override;
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    void OnMapContextSwitchCompleted(MapID targetMapID) override {}
    Routine OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID) override;

    // Making cats.
    /// Into the roster only: no cat walks.
    void CreateCatFromInstance(const std::shared_ptr<CatInstance>& cat);
    std::shared_ptr<CatInstance> CreateCatInWorldFromInstance(const std::shared_ptr<CatInstance>& cat);
    std::shared_ptr<CatInstance> CreateCatInWorldFromData(const std::shared_ptr<CatInfoData>& data);
    std::shared_ptr<CatInstance> CreateCatInWorldFromID(const std::string& id);
    std::shared_ptr<CatInstance> CreateRandomCatInWorld();
    void CreateLoadedCatInstancesInWorld();
    void GiveAllCats();
    void UnlockCatAndDoFeedback(const std::shared_ptr<CatInstance>& cat);
    void UnlockPremiumCatAndDoFeedback(const std::shared_ptr<CatInstance>& cat);

    // Sending cats out.
    void RemoveExcessCat(const std::shared_ptr<CatInstance>& cat);
    void AddExcessCat(const std::shared_ptr<CatInstance>& cat) { CreateCatInWorldFromInstance(cat); }
    void RemoveCat(const std::shared_ptr<CatInstance>& cat);
    void RemoveRandomUnpinnedCatExcept(const std::shared_ptr<CatInstance>& keep);
    /// Every spare cat leaves, and a new random set fills the room up to its limit.
    void ShuffleExcessCats();
    void RecalculateCatLimit();

    // Who is who. Each is a new list in roster order.
    CatList GetAllAdoptedCats() const;
    CatList GetAllFreeCats() const;
    CatList GetAllFreeCatsInWorld() const;
    CatList GetAllFreeUnpinnedCats() const;
    CatList GetAllInactiveCats() const;
    CatList GetAllActiveCatsInCurrentRoom() const;
    int GetNumberOfPinnedCats() const;
    std::shared_ptr<CatInstance> GetLatestCat() const;
    std::shared_ptr<CatInstance> GetCandidateInactiveCat() const;

    // By the player's level.
    CatRows GetCatsUnlockedAtPlayerLevel() const;
    CatRows GetCatsAvailableAtCurrentLevel() const;
    static CatRows SortCatsForDisplay(const CatRows& rows);

    // Levelling up.
    std::shared_ptr<CatUpgradeData> GetUpgradeDataForLevel(int level) const;
    /// For arriving at `level`.
    std::int64_t GetSCRequiredToUpgradeForRarityToLevel(ItemRarity rarity, int level) const;
    std::int64_t GetXPRewardForUpgradeForRarityToLevel(ItemRarity rarity, int level) const;
    /// While at `level`.
    int GetHeartRequirementsToUpgradeForRarityAndLevel(ItemRarity rarity, int level) const;
    std::int64_t GetItemNumberRequiredForUpgradeForRarityAndLevel(ItemRarity rarity, int level,
                                                                  int firstOrSecond) const;
    std::vector<UpgradeItemProxy> GetItemRequirementsToUpgradeForCatInstance(const CatInstance& cat) const;
    bool HasCatUpgradeItems(const CatInstance& cat) const;
    bool CatCanBeUpgraded(const CatInstance& cat) const;
    bool CatsAreAvailableForUpgrade() const;
    void TriggerOnCatUpgradeStatusChanged();
    /// Still to find: may be zero or below when the player holds more than enough.
    std::int64_t GetNumberOfItemRequiredToUpgradeCat(const CatInstance& cat, const std::string& itemID) const;
    CatList GetAdoptedCatsThatRequireItem(const std::string& itemID) const;
    TimeSpan GetMaxInteractionTimeForCatLevelAndRarity(int level, ItemRarity rarity) const;
    std::int64_t GetMaxHeartsEarnedForCatLevelAndRarity(int level, ItemRarity rarity) const;

    // Match experience.
    bool MatchXPUnlocked() const;
    void RefreshMatchXPForAllCats();
    float CurrentChanceToRefreshMatchXPFromStation() const;
    void ReduceChanceToRefreshMatchXPFromStation();
    void ResetChanceToRefreshMatchXPFromStation();

private:
    void OnInjected() override;
    void HandleNewCatEnteredWorld(const std::shared_ptr<CatInstance>& newCat);
    void AddRandomExcessCat();
    void RemoveRandomExcessCat();
    bool IsFree(const CatInstance& cat, std::vector<std::string>& sessionCats) const;
    bool IsLowGraphics() const;
    std::shared_ptr<CatInfoData> RowOf(const CatInstance& cat) const;

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<TimeManager> _timeManager;
    Inject<StartableManager> _startableManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<MapContextManager> _mapContextManager;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    Inject<NavigationManager> _navigationManager{IfBound};
    Inject<MapBoundsManager> _mapBoundsManager{IfBound};
    Inject<ExpansionManager> _expansionManager{IfBound};
    Inject<StationManager> _stationManager{IfBound};
    /// The café keeps a cat for each customer it can hold, and a few more.
    Inject<CustomerManager> _customerManager{IfBound};
    Inject<CatBehaviourFactory> _catFactory;
    Inject<MenuManager> _menuManager{IfBound};
    Inject<CatInventoryUIController> _catInventoryUIController{IfBound};

    DateTime _lastExcessCatCheckTime;
    float _lastCheckTime = -TickSeconds;
    std::shared_ptr<InventoryInstance> _inventory;
};

}  // namespace Purrlane
