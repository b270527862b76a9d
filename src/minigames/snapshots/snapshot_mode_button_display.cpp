/*
 * Ties the button's visibility to the player's level and passes its click to the snapshot mode
 * controller. The subscription is made on injection, and `Start` applies the present level once.
 */
#include "minigames/snapshots/snapshot_mode_button_display.h"

#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "shell/economy/inventory_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(SnapshotModeButtonDisplay);

void SnapshotModeButtonDisplay::Actions(ActionList& actions) {
    actions("OpenSnapshotMode", this, &SnapshotModeButtonDisplay::OnClick);
}

void SnapshotModeButtonDisplay::OnInjected() {
    _inventoryManager->OnPlayerLevelUp.Subscribe(this, &SnapshotModeButtonDisplay::HandlePlayerLevelUp);
}

void SnapshotModeButtonDisplay::Awake() {
    _badge = GetNode().FindInDepth("Badge");
    _snapshotIcon = GetNode().FindInDepth("SnapshotIcon");
}

void SnapshotModeButtonDisplay::Start() {
    if (_badge) _badge->SetActive(false);
    // The event tells only of level-ups still to come. At level 2 this hides the holder; at 3 it
    // shows it.
    HandlePlayerLevelUp(_inventoryManager->GetPlayerLevel());
}

void SnapshotModeButtonDisplay::HandlePlayerLevelUp(float level) {
    // The parent is switched, not this node, so whatever else it holds hides along with the
    // button.
    const Ref<Node> holder = GetNode().Parent();
    if (!holder) return;
    holder->SetActive(false);
    if (level >= UnlockLevel) holder->SetActive(true);
}

void SnapshotModeButtonDisplay::OnClick() {
    if (_snapshotModeUIController) _snapshotModeUIController->ShowUI();
}

}  // namespace Purrlane
