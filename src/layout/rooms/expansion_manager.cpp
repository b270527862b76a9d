/*
 * Works out the open area of the shown map and fits the world bounds, the camera bounds and the
 * lock marker to it. A level-up, a station upgrade and a map switch all take the same path: update
 * the state that the area depends on, recompute the area, then raise OnUpdateWorldArea with the
 * result. The café's area comes from the expansion table and the level in the inventory, the
 * lounge's from one fixed area joined with its stations.
 */
#include "layout/rooms/expansion_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "layout/lounge/station_manager.h"
#include "layout/rooms/expansion_area_data.h"
#include "layout/rooms/expansion_definitions.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/camera/camera_bounds.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/world_bounds.h"

namespace Purrlane {

namespace {

/// The bounding box of all of them; an empty box for none.
Rect CombineRects(const std::vector<Rect>& rects) {
    if (rects.empty()) return {};
    // Starts from the first rectangle, so that the corners of a default one cannot enter the box.
    Rect combined = rects.front();
    for (const Rect& rect : rects) combined = combined.Union(rect);
    return combined;
}

}  // namespace

void ExpansionManager::OnInjected() {
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, MapSwitchPriority);
    _inventoryManager->OnLatePlayerLevelUp.Subscribe(this, &ExpansionManager::HandlePlayerLevelUp);
    if (_stationManager)
        _stationManager->OnAnyStationUpgraded.Subscribe(this, &ExpansionManager::HandleStationUnlocked);
}

std::vector<std::shared_ptr<ExpansionAreaData>> ExpansionManager::CurrentMapRows() const {
    std::vector<std::shared_ptr<ExpansionAreaData>> rows;
    for (const auto& row : _dataManager->ExpansionAreaDB.Items) {
        if (row->MapID == _currentMapID) rows.push_back(row);
    }
    return rows;
}

Rect ExpansionManager::GetTotalUnlockedArea() const {
    const int level = GetNumberOfUnlockedExpansions();
    const Ref<ExpansionDefinitions> definitions = _mapBoundsManager->GetCurrentExpansionDefinitions();
    std::vector<Rect> rects;
    for (const auto& row : CurrentMapRows()) {
        // At level 2 the rows of levels up to 2 count and a row of level 3 does not. An area that
        // the scene lacks is skipped, as it would otherwise join the box as an empty rectangle.
        if (row->ExpansionLevel > level || !definitions->DoesExpansionExistForID(row->ID)) continue;
        rects.push_back(definitions->GetExpansionAreaRectForID(row->ID));
    }
    return CombineRects(rects);
}

bool ExpansionManager::UnlockedAreaContains(Vec2 point) const {
    const Rect& area = _totalUnlockedArea;
    return point.x >= area.Min.x && point.x < area.Max.x && point.y >= area.Min.y && point.y < area.Max.y;
}

int ExpansionManager::GetNumberOfUnlockedExpansions() const {
    // This is the café's level even while the lounge is shown.
    return _inventoryManager->GetExpansionLevelCafe();
}

int ExpansionManager::GetNextUnlockLevel() const {
    // With 2 expansions open, this finds the row of expansion level 3 and returns the player level
    // it requires.
    const int next = GetNumberOfUnlockedExpansions() + 1;
    for (const auto& row : CurrentMapRows()) {
        if (row->ExpansionLevel == next) return row->LevelRequired;
    }
    return -1;
}

int ExpansionManager::GetMaxCustomersForNumUnlockedExpansions(int numExpantions) const {
    // Goes through the whole table instead of CurrentMapRows, so the café's answer also holds
    // while the lounge is on screen.
    for (const auto& row : _dataManager->ExpansionAreaDB.Items) {
        if (row->MapID == MapID::Cafe && row->ExpansionLevel == numExpantions) return row->MaxCustomers;
    }
    return -1;
}

void ExpansionManager::UpdateBoundsFromUnlockedAreas() {
    WorldBounds& worldBounds = *_mapBoundsManager->GetCurrentWorldBounds();
    WorldBounds& cameraBounds = *_mapBoundsManager->GetCurrentCameraBounds();
    if (_currentMapID == MapID::Lounge) {
        // The stations widen the lounge's own area as they open.
        _totalUnlockedArea =
            _mapBoundsManager->GetCurrentExpansionDefinitions()->GetExpansionAreaRectForID(LoungeAreaID);
        // Without stations there is no rectangle to join, and the lounge keeps its own area.
        if (_stationManager && !_stationManager->CatStations().empty()) {
            _totalUnlockedArea = _stationManager->GetStationCameraRect().Union(_totalUnlockedArea);
        }
        SetBoundsToRect(worldBounds, _totalUnlockedArea, NavigationMargin, true);
        SetBoundsToRect(cameraBounds, _totalUnlockedArea, CameraMargin, true);
    } else {
        // Stored before the bounds are set, as the callers hand this same member to the listeners
        // afterwards.
        _totalUnlockedArea = GetTotalUnlockedArea();
        SetBoundsToRect(worldBounds, _totalUnlockedArea, NavigationMargin, true);
        // A new café keeps the camera's extent from the scene.
        if (GetNumberOfUnlockedExpansions() >= 2) SetBoundsToRect(cameraBounds, _totalUnlockedArea, CameraMargin, true);
    }
    UpdateLockIcon();
}

void ExpansionManager::SetBoundsToRect(WorldBounds& bounds, const Rect& rect, float padding, bool onlyHorizontal) {
    Node& node = bounds.GetNode();
    if (onlyHorizontal) {
        // The padding is the total and not per side: a width of 10 with 0.8 becomes 10.8, which is
        // 0.4 more at each end. Height and vertical position stay as they are.
        node.SetSize({rect.Width() + padding, node.Size().y});
        node.SetPosition({rect.Center().x, node.Position().y});
        return;
    }
    node.SetSize(rect.Size() + Vec2(padding));
    node.SetPosition(rect.Center());
}

void ExpansionManager::UpdateLockIcon() {
    const int level = GetNumberOfUnlockedExpansions();
    // Made on first use and then moved about, so one marker serves both maps.
    if (!_currentExpansionLock) _currentExpansionLock = _expansionLockBehaviourFactory->Create();
    const int nextLevel = GetNextUnlockLevel();
    std::shared_ptr<ExpansionAreaData> marked;
    for (const auto& row : CurrentMapRows()) {
        // Picks the closed area with the lowest required level; on a tie the earlier row stays.
        // The label comes from GetNextUnlockLevel instead, so sign and place match as long as
        // required levels rise with the expansion level.
        if (row->ExpansionLevel > level && (!marked || row->LevelRequired < marked->LevelRequired)) marked = row;
    }
    const Ref<ExpansionDefinitions> definitions = _mapBoundsManager->GetCurrentExpansionDefinitions();
    // A downloaded table may name an area that this build does not lay out: no sign then, rather than one astray.
    const bool isMarkable = marked && definitions->DoesExpansionExistForID(marked->ID);
    // At level 1 no sign is shown. The test for -1 keeps that value from being printed as a level.
    if (level == 1 || nextLevel == -1 || !isMarkable) {
        _currentExpansionLock->SetVisible(false);
        return;
    }
    _currentExpansionLock->SetVisible(true);
    _currentExpansionLock->UpdateLabel(Format(_localizationManager->GetString("LEVEL_LOCK_TEXT"), nextLevel));
    const Rect area = definitions->GetExpansionAreaRectForID(marked->ID);
    _currentExpansionLock->GetNode().SetPosition({area.Center().x + LockOffsetX, area.Center().y});
}

void ExpansionManager::HandlePlayerLevelUp(float) {
    // Must come first, because the bounds are computed from the expansion level in the inventory.
    _inventoryManager->RefreshExpansionLevels();
    UpdateBoundsFromUnlockedAreas();
    OnUpdateWorldArea.Raise(_totalUnlockedArea, _currentMapID);
}

void ExpansionManager::HandleStationUnlocked() {
    // Matters for the lounge; the café's area does not depend on stations and comes out the same.
    UpdateBoundsFromUnlockedAreas();
    OnUpdateWorldArea.Raise(_totalUnlockedArea, _currentMapID);
}

void ExpansionManager::OnMapContextSwitchLoadingScreenShown(MapID targetMapID) {
    // Set before the update, which picks its branch and its table rows by this map.
    _currentMapID = targetMapID;
    UpdateBoundsFromUnlockedAreas();
    OnUpdateWorldArea.Raise(_totalUnlockedArea, _currentMapID);
}

}  // namespace Purrlane
