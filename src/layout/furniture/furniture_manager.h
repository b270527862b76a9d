#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/object.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_event_args.h"
#include "layout/furniture/furniture_type.h"
#include "layout/furniture/interactive_furniture_behaviour.h"
#include "simulation/entities/map_context_switchable.h"

namespace Purrlane {

class AudioManager;
class DataManager;
class FurnitureBehaviour;
class FurnitureInteraction;
class FurnitureModeUIController;
class InventoryManager;
class LocalizationManager;
class MapContextManager;
class LoungeSetFurnitureManager;
class MapContextSwitchableManager;
class ModalDialogueManager;
class StatisticsManager;
class WorldManager;
struct FurnitureInfoData;
struct FurnitureInstance;
struct FurnitureStorageInstance;
struct NewGameFurnitureData;

/// The café's furniture service: it keeps the stock and the placed pieces of both maps in the save, builds the pieces
/// in the world, takes the tokens for a purchase and gives half back for a recycled piece, switches furniture mode,
/// lists what the furniture panel offers, and finds free seats, beds and scratch posts for the cats and customers.
class FurnitureManager : public Object, public IMapContextSwitchable {
public:
    using OnFurnitureModeSetHandler = Event<bool>;

    FurnitureEventHandler OnFurniturePlaced;
    FurnitureEventHandler OnFurniturePickedUp;
    FurnitureEventHandler OnFurnitureSelected;
    FurnitureEventHandler OnFurnitureDeselected;
    /// Raised by the furniture panel as it opens and as it starts to hide.
    OnFurnitureModeSetHandler OnFurnitureModeSet;

    // Start-up.
    void CheckForNewFurniture();
    void CreateLoadedFurnitureInstancesInWorld();
    void GiveNewGameFurniture(bool onlyWallDecorations, bool onlyCatLounge);
    void GiveCatLoungeWallAndFloor();

    // Furniture mode.
    void SetFurnitureModeActive(bool active);
    bool IsFurnitureModeActive() const { return _furnitureModeActive; }
    bool IsFurnitureModeActiveOrUIStillShowing() const;

    // Pieces in the world.
    std::shared_ptr<FurnitureInstance> CreateFurnitureInWorldFromData(const std::shared_ptr<FurnitureInfoData>& data,
                                                                      bool isPurchasePreview);
    std::shared_ptr<FurnitureInstance> CreateFurnitureInWorldFromID(const std::string& id, bool isPurchasePreview);
    std::shared_ptr<FurnitureInstance> CreateFurnitureInWorldFromInstance(
        const std::shared_ptr<FurnitureInstance>& instance);
    std::shared_ptr<FurnitureInstance> CreateRandomFurnitureInWorld();
    bool CanCreateFurnitureFromData(const std::shared_ptr<FurnitureInfoData>& data) const;
    bool CanCreateFurnitureFromID(const std::string& id) const;
    bool CanAffordFurnitureFromData(const std::shared_ptr<FurnitureInfoData>& data) const;
    bool CanAffordFurnitureFromID(const std::string& id) const;
    std::int64_t GetTokenValueOfFurniture(const std::string& id) const;
    std::int64_t GetRecycleCostForFurniture(const std::string& id) const;
    void BuyFurniture(const std::shared_ptr<FurnitureInstance>& instance);
    void RemoveFurniture(const std::shared_ptr<FurnitureInstance>& instance, bool recycle);
    void ShowRemoveAllFurnitureModal();
    void UnloadFurnitureSprites();

    // Stock.
    void GiveFurniture(const std::string& id, int quantity);
    /// One of every kind into storage: the developer menu's "GiveFurnitureButton".
    void GiveAllFurniture();
    std::vector<std::shared_ptr<FurnitureStorageInstance>> GetValidFurnitureForCustomisation(
        std::optional<std::vector<FurnitureType>> types = std::nullopt) const;
    std::shared_ptr<FurnitureInfoData> GetFurnitureDataByID(const std::string& id) const;
    bool IsFurniturePlushbyID(const std::string& id) const;

    // For the cats and the customers.
    std::vector<Ref<FurnitureInteraction>> UnoccupiedFurnitureInteractionPoints(FurnitureInteractionType type) const;
    std::vector<Ref<FurnitureInteraction>> UnoccupiedFurnitureInteractionPoints(
        const std::vector<FurnitureInteractionType>& types) const;

    void ResetDraggingFurniture();
    void ShowRecycleArea(bool show);
    void UpdateAllFurnitureObstacles();
    void RefreshFurnitureNavigationStatus();

    // The map switch.
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    void OnMapContextSwitchCompleted(MapID targetMapID) override {}
    Routine OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID) override;

private:
    static constexpr int MapSwitchPriority = 6;

    void OnInjected() override;
    /// The panel opens or starts to hide: a drag under way when it hides is called off, previews included.
    void HandleFurnitureModeSet(bool active);
    void HandleLatePlayerLevelUp(float level);
    void GiveNewGameRow(const NewGameFurnitureData& row, bool onlyWallDecorations, bool onlyCatLounge);
    void RelayPlaced(const FurnitureEventArgs& args);
    /// The placed pieces that have a world object.
    std::vector<Ref<FurnitureBehaviour>> PlacedPieces() const;
    /// The row of a saved record, or null with a warning: the table is downloaded and may have lost the kind, and
    /// the record is then kept in the save but left out.
    std::shared_ptr<FurnitureInfoData> RowForRecord(const std::string& id, std::string_view what) const;

    Inject<DataManager> _dataManager;
    Inject<WorldManager> _worldManager;
    Inject<FurnitureBehaviour::Factory> _furnitureFactory;
    Inject<InventoryManager> _inventoryManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    Inject<MapContextManager> _mapContextManager;
    /// For the lounge kinds that its bonus ladder has unlocked.
    Inject<LoungeSetFurnitureManager> _loungeSetFurnitureManager{IfBound};
    Inject<FurnitureModeUIController> _furnitureModeUIController{IfBound};
    Inject<InteractiveFurnitureBehaviour::Factory> _interactiveFurnitureFactory;

    bool _furnitureModeActive = false;
    /// Unpaid pieces out of the panel, which are in no saved list.
    std::vector<std::shared_ptr<FurnitureInstance>> _purchasePreviews;
};

}  // namespace Purrlane
