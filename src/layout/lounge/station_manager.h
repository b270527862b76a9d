#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"
#include "simulation/entities/map_context_switchable.h"

namespace Purrlane {

class BoostManager;
class CatManager;
class CatStationBehaviour;
class DataManager;
class FurnitureManager;
class InventoryManager;
class ItemManager;
class MapContextManager;
class MapContextSwitchableManager;
class ModalDialogueController;
class StatisticsManager;
class TimeManager;
class WorldManager;
struct CatStationInstance;

/// The lounge's service. It keeps the stations that stand in the scene, brings back their records at start-up and
/// catches up their queues for the time the game was closed, answers the lounge's rules (is it open, may a station be
/// raised, is there anything to do there), carries out a station's level step once it has been paid for, and shows the
/// lounge's introduction until its first station opens.
class StationManager : public Object, public IGameStartable, public IMapContextSwitchable {
public:
    using OnAnyStationHasUpgradeAvailableHandler = Event<>;
    using OnAnyStationUpgradedHandler = Event<>;
    using OnLoungeActionsAvailableHandler = Event<>;

    /// The player level from which the lounge's door shows in the café.
    static constexpr float CatLoungeEntranceLevel = 5.0f;
    /// The first station's level that opens the boosts.
    static constexpr int BoostsUnlockStationLevel = 2;

    StationManager();

    /// Every station in the scene, as it is injected.
    void RegisterStation(Ref<CatStationBehaviour> catStation);
    /// Binds every station to its record, one a frame; a new save gets a locked record for each.
    Routine RunLoadStations();
    /// Catches every queue up with the clock, one station a frame, once the cats are back.
    Routine RunLoadStationInteractions();

    bool ShouldShowCatLoungeEntrance() const;
    int LevelCatLoungeUnlocked() const;
    bool IsCatLoungeUnlocked() const;
    /// Boosts open with the first station's second level.
    bool AreBoostsUnlocked() const;
    /// The localisation key of the first station's name.
    std::string FirstStationName() const;
    /// 0 for a station that has no record.
    int GetStationLevel(const std::string& stationID) const;
    int GetNumUnlockedStations() const;
    /// A station opens or rises only while every station that opens at a lower player level has reached level 2.
    bool AllStationsBelowUnlockLevelAreAtLeastLevel2(int stationUnlockLevel) const;
    bool CanUnlockStation(const std::string& stationID) const;
    /// Is there anything to do in the lounge: open the first station, draw at the lucky cat, collect hearts, or seat
    /// a free cat at a station with room.
    bool LoungeActionsAreAvailable() const;
    bool AnyStationHasUpgradeAvailable() const;
    /// When the longest queue ends; -1 when no station has a cat.
    int GetSecondsUntilLastStationInteractionEnds() const;
    /// The strip over the open stations and the first locked one, which the lounge's camera may show. Its height is 0.
    Rect GetStationCameraRect() const;
    /// The step that the item service has been paid for.
    void LevelUpStation(const std::string& stationID);

    const std::vector<Ref<CatStationBehaviour>>& CatStations() const { return _catStations; }

    void GameStarted() override {}
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    void OnMapContextSwitchCompleted(MapID targetMapID) override;

    OnAnyStationHasUpgradeAvailableHandler OnAnyStationHasUpgradeAvailable;
    OnAnyStationUpgradedHandler OnAnyStationUpgraded;
    OnLoungeActionsAvailableHandler OnLoungeActionsAvailable;

private:
    static constexpr int MapSwitchPriority = 0;

    void OnInjected() override;
    void LoadStationInteraction(CatStationBehaviour& station);
    void RefreshStationObstacleStatus();
    void CheckIfShouldDisplayIntroductionDialog();
    void HandleOnCatHeartsCollected(Ref<CatStationBehaviour> stationBehaviour);
    void HandleOnCatInteractionEnded(Ref<CatStationBehaviour> stationBehaviour);
    std::shared_ptr<CatStationInstance> FirstStation() const;

    std::vector<Ref<CatStationBehaviour>> _catStations;
    std::string _firstStationID;

    Inject<StartableManager> _startableManager;
    Inject<DataManager> _dataManager;
    Inject<WorldManager> _worldManager;
    Inject<CatManager> _catManager;
    Inject<TimeManager> _timeManager;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    Inject<MapContextManager> _mapContextManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<ItemManager> _itemManager;
    Inject<ModalDialogueController> _modalDialogueController;
    Inject<BoostManager> _boostManager;
    Inject<FurnitureManager> _furnitureManager;
};

}  // namespace Purrlane
