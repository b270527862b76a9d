/*
 * Turns the scene's click action into an event that carries no size, so a listener that needs one
 * has to take it from the button's `Size`.
 */
#include "minigames/snapshots/snapshot_camera_size_button.h"

namespace Purrlane {

REGISTER_COMPONENT(SnapshotCameraSizeButton);

void SnapshotCameraSizeButton::Fields(Archive& archive) {
    archive("size", Size);
}

void SnapshotCameraSizeButton::Actions(ActionList& actions) {
    actions("SizeButtonClicked", this, &SnapshotCameraSizeButton::ButtonClickedHandler);
}

void SnapshotCameraSizeButton::ButtonClickedHandler() {
    if (OnSnapshotCameraSizeButtonPressed.HasSubscribers()) OnSnapshotCameraSizeButtonPressed.Raise();
}

}  // namespace Purrlane
