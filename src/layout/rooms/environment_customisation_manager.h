#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/object.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_type.h"
#include "layout/rooms/customisable_preview.h"
#include "simulation/entities/map_context_switchable.h"

namespace Quillmoor {
class AssetBundleManager;
}

namespace Purrlane {

class CustomisableEnvironmentObject;
class DataManager;
class FurnitureModeUIController;
class InventoryManager;
class MapContextManager;
class MapContextSwitchableManager;
class StatisticsManager;
class WorldManager;
struct FurnitureInfoData;

/// The floor and the wall of each map. It repaints every sprite that follows a choice (floor tiles, wall, dividers,
/// entrance floor, windows), previews a choice while its card is dragged over the room, applies and buys it, and
/// repaints the map that a switch is about to show.
///
/// A floor brings the room's entrance floor and dividers with it, and a wall its windows. Each kind's list holds the
/// sprites of both maps, so a repaint reaches the map that is not on screen too; a switch paints that map's own
/// choice back behind the loading cover.
class EnvironmentCustomisationManager : public Object, public IMapContextSwitchable {
public:
    void RegisterEnvironmentObject(Ref<CustomisableEnvironmentObject> environmentObject, FurnitureType furnitureType);
    /// Shows the saved floor and wall of the map on screen.
    void LoadCustomisations();
    /// Saves the item as the current map's choice of its kind, and shows it.
    void SetEnvironmentFurniture(const std::shared_ptr<FurnitureInfoData>& furnitureItemData);
    void UpdateFurniturePackResources(const std::shared_ptr<FurnitureInfoData>& furnitureItemData);
    void UpdateFurnitureResources(FurnitureType furnitureType, const std::string& path);
    /// Shows the item without saving it, until it is applied or reset.
    void PreviewEnvironmentFurniture(const std::shared_ptr<FurnitureInfoData>& furnitureItemData);
    /// Puts back the saved choice of the previewed item's kind.
    void ResetEnvironmentFurniture();
    /// Saves the previewed item as the current map's choice.
    void ApplyEnvironmentPreviewFurniture();
    Ref<CustomisablePreview> CreateCustomisablePreview(const std::shared_ptr<FurnitureInfoData>& furnitureItemData,
                                                       bool purchasePreview);
    /// One more of the item in storage, paid for in tokens.
    void BuyCustomisation(const std::shared_ptr<FurnitureInfoData>& furniture);

    // Step-wise forms, one sprite at a time, each ending once its sprite has arrived.
    Routine SetEnvironmentFurnitureAsync(std::shared_ptr<FurnitureInfoData> furnitureItemData);
    Routine UpdateFurniturePackResourcesAsync(std::shared_ptr<FurnitureInfoData> furnitureItemData);
    Routine UpdateFurnitureResourcesAsync(FurnitureType furnitureType, std::string path);

    const std::shared_ptr<FurnitureInfoData>& PreviewFurniture() const { return _previewFurniture; }

    // The map switch, which waits until the target map is repainted.
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    void OnMapContextSwitchCompleted(MapID targetMapID) override {}
    Routine OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID) override;
    bool ShouldWaitForContextSwitch() const override { return true; }

private:
    static constexpr int MapSwitchPriority = 0;
    static constexpr FurnitureType SavedKinds[] = {FurnitureType::WorldFloor, FurnitureType::WorldWall};

    void OnInjected() override;
    std::vector<Ref<CustomisableEnvironmentObject>>* ListOf(FurnitureType furnitureType);
    /// The objects of a kind that still exist, in registration order.
    std::vector<Ref<CustomisableEnvironmentObject>> LiveObjectsOf(FurnitureType furnitureType);
    /// The row of the map's saved choice. A saved id that the table no longer has is kept in the save, while the
    /// room shows the map's default in its place; null when the table lacks even that.
    std::shared_ptr<FurnitureInfoData> SavedChoiceRow(FurnitureType furnitureType, MapID map) const;
    void ShowSavedChoice(FurnitureType furnitureType, MapID map);
    Routine ShowSavedChoiceAsync(FurnitureType furnitureType, MapID map);
    void RefreshFurnitureCards();
    void ReleaseUnusedAssets();

    std::vector<Ref<CustomisableEnvironmentObject>> _floors;
    std::vector<Ref<CustomisableEnvironmentObject>> _dividers;
    std::vector<Ref<CustomisableEnvironmentObject>> _entranceFloors;
    std::vector<Ref<CustomisableEnvironmentObject>> _walls;
    std::vector<Ref<CustomisableEnvironmentObject>> _doors;
    std::vector<Ref<CustomisableEnvironmentObject>> _windows;
    std::shared_ptr<FurnitureInfoData> _previewFurniture;

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<CustomisablePreview::Factory> _customisablePreviewFactory;
    Inject<InventoryManager> _inventoryManager;
    Inject<StatisticsManager> _statsManager;
    Inject<FurnitureModeUIController> _furnitureModeUIController;
    Inject<MapContextManager> _mapContextManager;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    Inject<AssetBundleManager> _assetBundleManager;
};

}  // namespace Purrlane
