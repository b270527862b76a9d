#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/object.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_type.h"
#include "simulation/entities/map_context_switchable.h"

namespace Purrlane {

class CustomisableEnvironmentObject;
class CustomisablePreview;
struct FurnitureInfoData;

/// The floor and the wall of each map. It repaints every sprite that follows a choice (floor tiles, wall, dividers,
/// entrance floor, windows), previews a choice while its card is dragged over the room, applies and buys it, and
/// repaints the map that a switch is about to show.
class EnvironmentCustomisationManager : public Object, public IMapContextSwitchable {
public:
    void RegisterEnvironmentObject(Ref<CustomisableEnvironmentObject> environmentObject, FurnitureType furnitureType);
    /// Shows the saved floor and wall of the map on screen.
    void LoadCustomisations();
    void SetEnvironmentFurniture(const std::shared_ptr<FurnitureInfoData>& furnitureItemData);
    void UpdateFurniturePackResources(const std::shared_ptr<FurnitureInfoData>& furnitureItemData);
    void UpdateFurnitureResources(FurnitureType furnitureType, const std::string& path);
    void PreviewEnvironmentFurniture(const std::shared_ptr<FurnitureInfoData>& furnitureItemData);
    void ResetEnvironmentFurniture();
    void ApplyEnvironmentPreviewFurniture();
    Ref<CustomisablePreview> CreateCustomisablePreview(const std::shared_ptr<FurnitureInfoData>& furnitureItemData,
                                                       bool purchasePreview);
    void BuyCustomisation(const std::shared_ptr<FurnitureInfoData>& furniture);

    // The map switch, which waits until the target map is repainted.
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    void OnMapContextSwitchCompleted(MapID targetMapID) override {}
    Routine OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID) override;
    bool ShouldWaitForContextSwitch() const override { return true; }
};

}  // namespace Purrlane
