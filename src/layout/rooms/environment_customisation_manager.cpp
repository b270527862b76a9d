/*
 * Sprites in the scene are filed by kind, one list for each, and a repaint walks a list and hands
 * each live object a sprite id. The world manager holds the saved id per kind and map, and the
 * furniture table turns that id into a row, whose packed resources dress the companion sprites.
 * The plain and the Async methods follow the same path, except that the Async ones wait for one
 * sprite before starting the next. A preview paints without saving, and a reset paints the saved
 * choice back.
 */
#include "layout/rooms/environment_customisation_manager.h"

#include "foundation/data/data_manager.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "layout/rooms/customisable_environment_object.h"
#include "layout/rooms/environment_customisation_instance.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

namespace {

/// What a new save starts with, which is also what a map shows when its saved choice has left the table.
std::string DefaultID(FurnitureType furnitureType, MapID map) {
    // The member initialisers of the save struct are the source, so changing one there changes
    // this fallback too.
    const EnvironmentCustomisationInstance defaults;
    // Any kind but WorldFloor is answered as a wall, which fits the two kinds in SavedKinds.
    // WorldWall in the lounge gives "FURN_167".
    const bool isFloor = furnitureType == FurnitureType::WorldFloor;
    if (map == MapID::Cafe) return isFloor ? defaults.FloorID : defaults.WallID;
    return isFloor ? defaults.CatLoungeFloorID : defaults.CatLoungeWallID;
}

}  // namespace

void EnvironmentCustomisationManager::OnInjected() {
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, MapSwitchPriority);
}

void EnvironmentCustomisationManager::RegisterEnvironmentObject(Ref<CustomisableEnvironmentObject> environmentObject,
                                                                FurnitureType furnitureType) {
    // A kind without a list is dropped silently. Nothing filters duplicates, so an object
    // registered twice is painted twice.
    if (auto* list = ListOf(furnitureType)) list->push_back(environmentObject);
}

// The pointer leads to the member list itself, so callers can add to it and prune it. It is null
// for kinds that are not part of the room, and both callers test for that.
std::vector<Ref<CustomisableEnvironmentObject>>* EnvironmentCustomisationManager::ListOf(FurnitureType furnitureType) {
    switch (furnitureType) {
        case FurnitureType::WorldFloor: return &_floors;
        case FurnitureType::WorldWall: return &_walls;
        case FurnitureType::WorldDivider: return &_dividers;
        case FurnitureType::WorldEntranceFloor: return &_entranceFloors;
        case FurnitureType::WorldDoor: return &_doors;
        case FurnitureType::WorldWindow: return &_windows;
        default: return nullptr;
    }
}

std::vector<Ref<CustomisableEnvironmentObject>> EnvironmentCustomisationManager::LiveObjectsOf(
    FurnitureType furnitureType) {
    // Doors keep the sprite that the scene gives them.
    auto* list = furnitureType == FurnitureType::WorldDoor ? nullptr : ListOf(furnitureType);
    if (!list) return {};
    // Prunes the member list, not just the result, so destroyed objects do not pile up over many
    // repaints.
    std::erase_if(*list, [](const Ref<CustomisableEnvironmentObject>& object) { return !object; });
    // Returned as a copy: an Async repaint pauses between sprites, and a registration in that time
    // may reallocate the member list under its loop.
    return *list;
}

void EnvironmentCustomisationManager::LoadCustomisations() {
    const MapID map = _mapContextManager->CurrentMapContext();
    for (const FurnitureType kind : SavedKinds) ShowSavedChoice(kind, map);
}

std::shared_ptr<FurnitureInfoData> EnvironmentCustomisationManager::SavedChoiceRow(FurnitureType furnitureType,
                                                                                   MapID map) const {
    const std::string savedID = _worldManager->GetCustomisationID(furnitureType, map);
    if (auto row = _dataManager->FurnitureDB.GetByID(savedID)) return row;
    // For example, a café floor saved under an id that the table lacks comes back as the row of
    // "FURN_018".
    const std::string defaultID = DefaultID(furnitureType, map);
    Log::Warning("The {0} of the {1} is \"{2}\", which the furniture table does not have: showing \"{3}\"",
                 furnitureType, map, savedID, defaultID);
    auto fallback = _dataManager->FurnitureDB.GetByID(defaultID);
    if (!fallback) Log::Warning("The furniture table has no \"{0}\" either", defaultID);
    return fallback;
}

void EnvironmentCustomisationManager::ShowSavedChoice(FurnitureType furnitureType, MapID map) {
    const auto row = SavedChoiceRow(furnitureType, map);
    // With neither row to show, the sprites keep what they have.
    if (!row) return;
    // A missing row's stand-in is shown but not saved, so a table that brings the row back finds the choice intact.
    if (row->ID == _worldManager->GetCustomisationID(furnitureType, map))
        SetEnvironmentFurniture(row);
    else
        UpdateFurniturePackResources(row);
}

Routine EnvironmentCustomisationManager::ShowSavedChoiceAsync(FurnitureType furnitureType, MapID map) {
    const auto row = SavedChoiceRow(furnitureType, map);
    if (!row) co_return;
    // Equal ids mean that the row is the real choice and not the default in its place. Only then
    // may the saving form run, since it would otherwise overwrite the missing id in the save.
    if (row->ID == _worldManager->GetCustomisationID(furnitureType, map))
        co_await SetEnvironmentFurnitureAsync(row);
    else
        co_await UpdateFurniturePackResourcesAsync(row);
}

void EnvironmentCustomisationManager::SetEnvironmentFurniture(
    const std::shared_ptr<FurnitureInfoData>& furnitureItemData) {
    // The item must not be null. It is saved under the current map, so ShowSavedChoice relies on
    // its map being the current one whenever it comes through here.
    _worldManager->SetCustomisationID(furnitureItemData->FurnitureType, furnitureItemData->ID,
                                      _mapContextManager->CurrentMapContext());
    UpdateFurniturePackResources(furnitureItemData);
}

void EnvironmentCustomisationManager::UpdateFurniturePackResources(
    const std::shared_ptr<FurnitureInfoData>& furnitureItemData) {
    const FurnitureInfoData& item = *furnitureItemData;
    // The item's own id doubles as the sprite path of its kind; the companions take theirs from
    // the packed resources.
    UpdateFurnitureResources(item.FurnitureType, item.ID);
    // PackedResource1 depends on the kind: the windows for a wall, the entrance floor for a floor.
    // Only a floor uses PackedResource2, for the dividers.
    if (item.FurnitureType == FurnitureType::WorldWall) {
        UpdateFurnitureResources(FurnitureType::WorldWindow, item.PackedResource1);
    } else if (item.FurnitureType == FurnitureType::WorldFloor) {
        UpdateFurnitureResources(FurnitureType::WorldEntranceFloor, item.PackedResource1);
        UpdateFurnitureResources(FurnitureType::WorldDivider, item.PackedResource2);
    }
}

void EnvironmentCustomisationManager::UpdateFurnitureResources(FurnitureType furnitureType, const std::string& path) {
    for (const auto& object : LiveObjectsOf(furnitureType)) object->SetCustomisationSprite(path);
    // Comes after the repaint, because until then the objects may still be using the sprites being
    // replaced.
    ReleaseUnusedAssets();
}

Routine EnvironmentCustomisationManager::SetEnvironmentFurnitureAsync(
    std::shared_ptr<FurnitureInfoData> furnitureItemData) {
    // During a switch the current map is already the one being shown.
    _worldManager->SetCustomisationID(furnitureItemData->FurnitureType, furnitureItemData->ID,
                                      _mapContextManager->CurrentMapContext());
    co_await UpdateFurniturePackResourcesAsync(furnitureItemData);
}

Routine EnvironmentCustomisationManager::UpdateFurniturePackResourcesAsync(
    std::shared_ptr<FurnitureInfoData> furnitureItemData) {
    // The pointer is taken by value so that the coroutine owns a share of the row. This reference
    // then stays valid across the waits, even if the caller has let go.
    const FurnitureInfoData& item = *furnitureItemData;
    co_await UpdateFurnitureResourcesAsync(item.FurnitureType, item.ID);
    if (item.FurnitureType == FurnitureType::WorldWall) {
        co_await UpdateFurnitureResourcesAsync(FurnitureType::WorldWindow, item.PackedResource1);
    } else if (item.FurnitureType == FurnitureType::WorldFloor) {
        co_await UpdateFurnitureResourcesAsync(FurnitureType::WorldEntranceFloor, item.PackedResource1);
        co_await UpdateFurnitureResourcesAsync(FurnitureType::WorldDivider, item.PackedResource2);
    }
}

Routine EnvironmentCustomisationManager::UpdateFurnitureResourcesAsync(FurnitureType furnitureType, std::string path) {
    for (const auto& object : LiveObjectsOf(furnitureType)) {
        // The list was pruned before the first wait, but an object may be destroyed during a later
        // one, so each is tested again.
        if (object) co_await object->SetCustomisationSpriteAsync(path);
    }
    ReleaseUnusedAssets();
}

void EnvironmentCustomisationManager::PreviewEnvironmentFurniture(
    const std::shared_ptr<FurnitureInfoData>& furnitureItemData) {
    // Set before the cards refresh, so a card that asks PreviewFurniture() gets the new item.
    _previewFurniture = furnitureItemData;
    UpdateFurniturePackResources(furnitureItemData);
    RefreshFurnitureCards();
}

void EnvironmentCustomisationManager::ResetEnvironmentFurniture() {
    if (!_previewFurniture) return;
    // Needs the previewed item's kind, so the pointer is cleared only afterwards, yet before the
    // cards refresh.
    ShowSavedChoice(_previewFurniture->FurnitureType, _mapContextManager->CurrentMapContext());
    _previewFurniture = nullptr;
    RefreshFurnitureCards();
}

void EnvironmentCustomisationManager::ApplyEnvironmentPreviewFurniture() {
    if (!_previewFurniture) return;
    const FurnitureType kind = _previewFurniture->FurnitureType;
    // No repaint is needed, as the preview has already painted the item. The preview stays set, so
    // a later reset paints this newly saved choice.
    _worldManager->SetCustomisationID(kind, _previewFurniture->ID, _mapContextManager->CurrentMapContext());
    RefreshFurnitureCards();
    // The same parameter as any other piece placed, which placing goals match.
    _statsManager->SendEvent(TrackedEvent::PlaceFurniture, {{"VarString", std::string(EnumName(kind))}});
}

Ref<CustomisablePreview> EnvironmentCustomisationManager::CreateCustomisablePreview(
    const std::shared_ptr<FurnitureInfoData>& furnitureItemData, bool purchasePreview) {
    return _customisablePreviewFactory->Create(furnitureItemData, purchasePreview);
}

void EnvironmentCustomisationManager::BuyCustomisation(const std::shared_ptr<FurnitureInfoData>& furniture) {
    _worldManager->AddFurnitureToStorage(std::make_shared<FurnitureInstance>(furniture));
    // The change is signed: a cost of 30 alters the tokens by -30. Storage and tokens both change
    // before the card is updated.
    _inventoryManager->ModifyCurrency(Currency::Tokens, -furniture->Cost);
    _furnitureModeUIController->UpdateCardForID(furniture->ID);
    _statsManager->SendEvent(TrackedEvent::AcquireFurniture);
}

void EnvironmentCustomisationManager::RefreshFurnitureCards() {
    _furnitureModeUIController->RefreshFurnitureCards();
}

void EnvironmentCustomisationManager::ReleaseUnusedAssets() {
    _assetBundleManager->UnloadUnusedAssets();
}

void EnvironmentCustomisationManager::OnMapContextSwitchLoadingScreenShown(MapID targetMapID) {
    for (const FurnitureType kind : SavedKinds) ShowSavedChoice(kind, targetMapID);
}

Routine EnvironmentCustomisationManager::OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID) {
    // One kind after the other, floor first, so this ends only when the last sprite of the wall's
    // windows is in place.
    for (const FurnitureType kind : SavedKinds) co_await ShowSavedChoiceAsync(kind, targetMapID);
}

}  // namespace Purrlane
