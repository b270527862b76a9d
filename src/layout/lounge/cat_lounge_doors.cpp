/*
 * Runs the two doors between the café and the lounge. The entrance takes its look from the station
 * manager, first when the game starts and again on level ups and map switches, while an event from
 * that manager can light its stairs in between. Both doors put a tap through the same filter
 * before they ask the map context manager for a switch. The exit also blocks the cells of its
 * doorway whenever the lounge is being loaded.
 */
#include "layout/lounge/cat_lounge_doors.h"

#include "engine/core/format.h"
#include "foundation/resources/localization_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/lounge/station_manager.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_obstacle.h"

namespace Purrlane {

REGISTER_COMPONENT(CatLoungeEntranceBehaviour);
REGISTER_COMPONENT(CatLoungeExitBehaviour);

namespace {

/// Taps that were drags, or that come while the layout is edited or a picture is framed, are not for a door.
bool IsDoorTap(const PointerEvent& event, const Inject<FurnitureManager>& furniture,
               const Inject<SnapshotModeUIController>& snapshots) {
    if (event.IsDragging) return false;
    if (furniture && furniture->IsFurnitureModeActiveOrUIStillShowing()) return false;
    return !(snapshots && snapshots->IsShowing);
}

void SetShown(const Ref<SpriteRenderer>& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}

}  // namespace

// The entrance

void CatLoungeEntranceBehaviour::Fields(Archive& archive) {
    archive("TargetMapID", TargetMapID);
    archive("renovationSignSprite", _renovationSignSprite);
    archive("openSignSprite", _openSignSprite);
    archive("noHumansSignSprite", _noHumansSignSprite);
    archive("stairsSprite", _stairsSprite);
    archive("stairsDefault", _stairsDefault);
    archive("stairsAlert", _stairsAlert);
}

void CatLoungeEntranceBehaviour::OnInjected() {
    BehaviourBase::OnInjected();
    // Needed for GameStarted to be called, which sets the first look; OnDestroy takes the
    // registration back.
    _startableManager->RegisterForStartup(this);
}

void CatLoungeEntranceBehaviour::Start() {
    BehaviourBase::Start();
    _inventoryManager->OnLatePlayerLevelUp.Subscribe(this, &CatLoungeEntranceBehaviour::HandlePlayerLevelUp);
    _stationManager->OnLoungeActionsAvailable.Subscribe(this,
                                                        &CatLoungeEntranceBehaviour::HandleLoungeActionsAvailable);
}

void CatLoungeEntranceBehaviour::OnDestroy() {
    if (_inventoryManager) _inventoryManager->OnLatePlayerLevelUp.Unsubscribe(this);
    if (_stationManager) _stationManager->OnLoungeActionsAvailable.Unsubscribe(this);
    if (_startableManager) _startableManager->DeregisterForStartup(this);
    BehaviourBase::OnDestroy();
}

void CatLoungeEntranceBehaviour::GameStarted() {
    // Two separate questions: whether the entrance is there at all, and, in ShowForLevel, whether
    // it is open or still under renovation.
    if (!_stationManager->ShouldShowCatLoungeEntrance()) return HideEntrance();
    ShowForLevel();
}

void CatLoungeEntranceBehaviour::HandlePlayerLevelUp(float newLevel) {
    // Nothing is hidden here: while the entrance is not due, it stays as GameStarted left it.
    if (_stationManager->ShouldShowCatLoungeEntrance()) ShowForLevel();
}

void CatLoungeEntranceBehaviour::ShowForLevel() {
    SetCatLoungeOpen(_stationManager->IsCatLoungeUnlocked());
    SetLoungeEntranceAlertState(_stationManager->LoungeActionsAreAvailable());
}

void CatLoungeEntranceBehaviour::HandleOnMapContextSwitchCompleted(MapID targetMapID) {
    // Asked afresh after a switch to any map. This is also how the alert goes out again, since
    // HandleLoungeActionsAvailable can only turn it on.
    SetLoungeEntranceAlertState(_stationManager->LoungeActionsAreAvailable());
}

// The renovation sign and the two signs of an open lounge exclude each other, while the stairs
// show either way.
void CatLoungeEntranceBehaviour::SetCatLoungeOpen(bool open) {
    SetShown(_renovationSignSprite, !open);
    SetShown(_openSignSprite, open);
    SetShown(_noHumansSignSprite, open);
    SetShown(_stairsSprite, true);
    // Parts shown again take the look of the map and mode on screen.
    UpdateRenderersAndColliders();
}

void CatLoungeEntranceBehaviour::HideEntrance() {
    for (const auto* part : {&_renovationSignSprite, &_openSignSprite, &_noHumansSignSprite, &_stairsSprite})
        SetShown(*part, false);
}

void CatLoungeEntranceBehaviour::SetLoungeEntranceAlertState(bool alert) {
    if (_stairsSprite) _stairsSprite->SetSprite(alert ? _stairsAlert : _stairsDefault);
}

bool CatLoungeEntranceBehaviour::IsHidden() const {
    // The stairs stand for the whole entrance, as they are shown in both the open and the closed
    // look and go only with HideEntrance.
    return !_stairsSprite || !_stairsSprite->GetNode().IsActive();
}

bool CatLoungeEntranceBehaviour::IsAlert() const {
    // The check on _stairsAlert keeps a missing alert sprite from matching stairs that have no
    // sprite either.
    return _stairsSprite && _stairsAlert && _stairsSprite->GetSprite() == _stairsAlert;
}

void CatLoungeEntranceBehaviour::OnTapEnd(PointerEvent& event) {
    if (!IsDoorTap(event, _furnitureManager, _snapshotModeUIController)) return;
    if (_stationManager->IsCatLoungeUnlocked()) return _mapContextManager->RequestContextSwitch(TargetMapID);
    ShowOpeningLevel();
}

void CatLoungeEntranceBehaviour::ShowOpeningLevel() {
    // One note at a time, however often the sign is tapped.
    if (_floatyTextBehaviour) return;
    // The two parts are joined with nothing between them, so the localised text has to bring its
    // own space: "Level " and 8 give "Level 8".
    const std::string text = Format("{0}{1}", _localizationManager->GetString(LEVEL_UNLOCKED_KEY),
                                    _stationManager->LevelCatLoungeUnlocked());
    _floatyTextBehaviour =
        _floatyTextFactory->Create(text, GetNode().Position(), FloatyTextSeconds, {}, false, FloatyTextRise);
}

// The exit

void CatLoungeExitBehaviour::Fields(Archive& archive) {
    archive("TargetMapID", TargetMapID);
    archive("spriteTransform", _spriteTransform);
}

void CatLoungeExitBehaviour::OnTapEnd(PointerEvent& event) {
    if (!IsDoorTap(event, _furnitureManager, _snapshotModeUIController)) return;
    // Unlike the entrance, a locked lounge gives no note here; the tap just does nothing.
    if (_catLoungeManager->IsCatLoungeUnlocked()) _mapContextManager->RequestContextSwitch(TargetMapID);
}

// Done while the loading screen is up, so the doorway is already blocked when the lounge appears.
// The renderers are updated for any target map, the obstacle only for the lounge.
void CatLoungeExitBehaviour::HandleOnMapContextSwitchLoadingScreenShown(MapID targetMapID) {
    UpdateRenderersAndColliders();
    if (targetMapID != MapID::Lounge) return;
    // Looked up on the first visit and kept for later ones.
    if (!NavigationObstacle) NavigationObstacle = GetNode().GetComponent<Purrlane::NavigationObstacle>();
    if (!NavigationObstacle || !_spriteTransform) return;
    NavigationObstacle->SetupHitboxInfo(DoorwayCells, DoorwayCells, true);
    const Vec2 door = _spriteTransform->Position();
    // The blocked area is centred on the picture's position moved left by 0.6: a door at x = 10
    // passes 9.4, with y unchanged.
    NavigationObstacle->SetObstacleActiveForLocation({door.x + DoorwayOffsetX, door.y}, true);
}

}  // namespace Purrlane
