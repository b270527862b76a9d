/*
 * Switches every renderer under the tint's node on or off as the snapshot controller's events
 * arrive. Opening the mode and finishing a capture turn them on; closing the mode and the start of
 * a capture turn them off. The node itself stays active throughout.
 */
#include "minigames/snapshots/snapshot_tint.h"

#include "engine/render/renderer.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"

namespace Purrlane {

REGISTER_COMPONENT(SnapshotTint);

void SnapshotTint::OnInjected() {
    _snapshotModeUIController->OnShown.Subscribe(this, &SnapshotTint::HandleShown);
    _snapshotModeUIController->OnHidden.Subscribe(this, &SnapshotTint::HandleHidden);
    _snapshotModeUIController->OnSnapshotReady.Subscribe(this, &SnapshotTint::Hide);
    _snapshotModeUIController->OnSnapshotComplete.Subscribe(this, &SnapshotTint::HandleSnapshotComplete);
}

void SnapshotTint::Awake() {
    // The events report only later changes, so the starting state has to be read from the
    // controller once.
    if (!_snapshotModeUIController->IsShowing) Hide();
}

void SnapshotTint::OnDestroy() {
    _snapshotModeUIController->OnShown.Unsubscribe(this);
    _snapshotModeUIController->OnHidden.Unsubscribe(this);
    _snapshotModeUIController->OnSnapshotReady.Unsubscribe(this);
    _snapshotModeUIController->OnSnapshotComplete.Unsubscribe(this);
}

void SnapshotTint::Show() {
    for (const Ref<Renderer>& picture : GetNode().GetComponentsInChildren<Renderer>(Include::Inactive)) {
        picture->SetEnabled(true);
    }
}

void SnapshotTint::Hide() {
    for (const Ref<Renderer>& picture : GetNode().GetComponentsInChildren<Renderer>(Include::Inactive)) {
        picture->SetEnabled(false);
    }
}

}  // namespace Purrlane
