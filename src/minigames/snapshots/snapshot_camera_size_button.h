#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "minigames/snapshots/snapshot_camera_size.h"

namespace Purrlane {

/// One of the three size buttons of snapshot mode. The screen listens to its press.
class SnapshotCameraSizeButton : public Component {
public:
    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void ButtonClickedHandler();

    SnapshotCameraSize Size = SnapshotCameraSize::Medium;
    Event<> OnSnapshotCameraSizeButtonPressed;
};

}  // namespace Purrlane
